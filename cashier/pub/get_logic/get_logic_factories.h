#pragma once

// Registers the factories of the app-wide shared controllers (common controller, must-order goods
// and service fees, remark presets, country codes), so that the initial binding makes them, and of
// the ticket template controller that the print settings route puts.
namespace GetLogicFactories {
void registerAll();
}
