#pragma once

// What the features of the program add at start, for tests that need it beyond their own feature:
// the program's whole wiring (every controller factory, dialog, route and seam).

#include "global/app_service_hooks.h"

inline void addProgramFeatures() { AppServiceHooks::install(); }
