#pragma once

// The controllers' factories, dialogs and routes every feature of the program adds at start, for a
// test of the kit that looks over all of them.

#include "global/app_service_hooks.h"

inline void addProgramFeatures() { AppServiceHooks::registerControllers(); }
