#pragma once

// What the core layer provides to its own seams: the log header's device information, which
// reads the system information itself until the device identity has been collected. Called once
// by the composition root (AppServiceHooks::install).
class CoreWiring {
public:
    static void install();
};
