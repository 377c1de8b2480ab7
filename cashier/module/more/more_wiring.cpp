#include "module/more/more_wiring.h"

#include "module/more/peripheral_manager_logic.h"
#include "module/more/set_up_main_logic.h"
#include "module/more/store_operation_setup_logic.h"

void MoreWiring::registerControllers()
{
    SetUpMainLogic::registerType();
    StoreOperationSetupLogic::registerType();
    PeripheralManagerLogic::registerType();
}

void MoreWiring::install()
{
    registerControllers();
}
