#include "module/call_food_pick_up/call_food_pick_up_wiring.h"

#include "module/app_bar/selling_shell_hooks.h"
#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_number_search_logic.h"

void CallFoodPickUpWiring::install()
{
    registerControllers();
    SellingShellHooks::current().callNumberFlag = [] { return CallFoodPickUpConfigManager::_manager().callNumberFlag(); };
}

void CallFoodPickUpWiring::registerControllers()
{
    CallFoodPickUpListViewLogic::registerType();
    CallFoodPickUpNumberSearchLogic::registerType();
}
