#include "module/config_manager/config_manager_wiring.h"

#include "module/config_manager/print_manager_logic.h"
#include "module/config_manager/print_record_controller.h"

void ConfigManagerWiring::registerControllers()
{
    PrintManagerLogic::registerType();
    PrintRecordController::registerType();
}

void ConfigManagerWiring::install()
{
    registerControllers();
}
