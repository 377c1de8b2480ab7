#pragma once

#include "cashier_plugin_api.h"

#if defined(WEIGHING_BRIDGE_BUILDING)
#define WEIGHING_BRIDGE_EXPORT __attribute__((visibility("default")))
#else
#define WEIGHING_BRIDGE_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Registers the "weighing_bridge" channel with the program's registrar for this plugin.
WEIGHING_BRIDGE_EXPORT void WeighingBridgeCApiRegisterWithRegistrar(CashierPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
