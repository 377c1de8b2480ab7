#pragma once

// What the toolbox and debug feature provides: the factories of its pages' controllers (the debug
// page's only when the build has the debug pages). Called once by the composition root.
class DebugWiring {
public:
    static void install();
};
