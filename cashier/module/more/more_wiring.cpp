#include "module/more/more_wiring.h"

#include "module/more/peripheral_manager_logic.h"
#include "module/more/set_up_main_logic.h"
#include "module/more/store_operation_setup_logic.h"
#include "module/peripheral/scale/physics_devices_logic.h"
#include "pub/widget/navigation/routers.h"

void MoreWiring::registerControllers()
{
    Routers::add(Routes::route("/moreView", "MoreView"));
    Routers::add(Routes::route("/setUpMain", "SetUpMain",
                               Routes::binding("SetUpMainMainBinding",
                                               {Routes::c<PhysicsDevicesLogic>(), Routes::c<SetUpMainLogic>()})));
    Routers::add(Routes::route("/custonPaySetUpDetailView", "CustonPaySetUpDetailView"));
    SetUpMainLogic::registerType();
    StoreOperationSetupLogic::registerType();
    PeripheralManagerLogic::registerType();
}

void MoreWiring::install()
{
    registerControllers();
}
