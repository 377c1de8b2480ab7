#pragma once

// What the features of the program add at start, for tests that need it beyond their own feature:
// the program's whole wiring (every controller factory, dialog, route and seam), or the calls of one
// feature another one reaches.

#include "global/app_service_hooks.h"
#include "module/cart_dialogs/cart_dialogs_wiring.h"

inline void addProgramFeatures() { AppServiceHooks::install(); }

// The cart-line dialogs the selling core's calls open, for a feature's test whose screens reach
// them through those calls.
inline void addCartDialogCalls() { CartDialogsWiring::install(); }
