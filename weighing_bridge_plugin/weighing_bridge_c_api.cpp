#include "weighing_bridge/weighing_bridge_c_api.h"

#include "weighing_bridge/weighing_bridge.h"

void WeighingBridgeCApiRegisterWithRegistrar(CashierPluginRegistrarRef registrar)
{
    if (!registrar || !registrar->api || registrar->api->version < CASHIER_PLUGIN_API_VERSION)
        return;
    weighing_bridge::WeighingBridge::RegisterWithRegistrar(
        plugin_client::PluginRegistrarManager::GetInstance().GetRegistrar(registrar));
}
