#pragma once

// Registers the factories of the app-wide shared controllers (common controller, must-order goods
// and service fees, remark presets, country codes), so that the initial binding makes them.
namespace GetLogicFactories {
void registerAll();
}
