#pragma once

// What the shared selling controllers (pub/get_logic) provide: the factories of the must-order
// goods and service fees and of the remark presets, so that the initial binding makes them, and
// the payment dialogs every checkout shares.
// Called once by the composition root.
class GetLogicWiring {
public:
    static void install();
};
