#pragma once

// Connects the selling screens to the serial devices: the ordering cart's price-display amounts
// and resets go to SerialUtil (only while "digitalDisplaySwitch" is on), its continuous-weighing
// anchor to ContinuousWeighProvider, and the scale provider is created. Installing touches no
// singleton that reads the settings file: SerialUtil is prepared on its first amount.
class PeripheralHooks {
public:
    // Calling it again changes nothing.
    static void install();
};
