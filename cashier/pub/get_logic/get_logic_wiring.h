#pragma once

// What the app-wide shared controllers (pub/get_logic) provide: the factories of the common
// controller, the must-order goods and service fees, the remark presets and the country codes,
// so that the initial binding makes them. Called once by the composition root.
class GetLogicWiring {
public:
    static void install();
};
