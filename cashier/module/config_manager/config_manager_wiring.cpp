#include "module/config_manager/config_manager_wiring.h"

#include "module/config_manager/print_manager_logic.h"

void ConfigManagerWiring::registerControllers()
{
    PrintManagerLogic::registerType();
}

void ConfigManagerWiring::install()
{
    registerControllers();
}
