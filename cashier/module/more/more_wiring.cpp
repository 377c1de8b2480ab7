#include "module/more/more_wiring.h"

#include "module/more/set_up_main_logic.h"

void MoreWiring::registerControllers()
{
    SetUpMainLogic::registerType();
}

void MoreWiring::install()
{
    registerControllers();
}
