#pragma once

#include "global/app_service_hooks.h"

// A fixture of a feature's stage put on the whole program's wiring: a flow through the program
// (under tests/global) takes the feature's fixture as it is, with every feature installed around it.
// The fixture installs its wiring through a virtual installWiring().
template <class Fixture>
class OnTheProgram : public Fixture {
protected:
    void installWiring() override { AppServiceHooks::install(); }
};
