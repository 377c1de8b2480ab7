#include "module/call_food_pick_up/call_food_pick_up_wiring.h"

#include "module/app_bar/selling_shell_hooks.h"
#include "module/call_food_pick_up/call_food_pick_up_alert_dialog_utils.h"
#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "module/call_food_pick_up/call_food_pick_up_dialogs.h"
#include "module/call_food_pick_up/call_food_pick_up_history_order_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_main_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_number_search_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_setup_main_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_setup_voice_play_number_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"
#include "pub/widget/navigation/routers.h"

void CallFoodPickUpWiring::install()
{
    registerControllers();
    SellingShellHooks::current().callNumberFlag = [] { return CallFoodPickUpConfigManager::_manager().callNumberFlag(); };
    SellingShellHooks::current().showCallPickUpAlertDialog = [] { CallFoodPickUpAlertDialogUtils::showCallPickUpAlertDialog(); };
}

// The page's five controllers, the pop-up (whose controllers are its own, made for each opening),
// the settings panel's, and the TV-screen link (the permanent app controller "LargeScreenSocketLogic").
void CallFoodPickUpWiring::registerControllers()
{
    Routers::add(Routes::route(
        "/callFoodPickUpMain", "CallFoodPickUpMain",
        Routes::binding("CallFoodPickUpBinding",
                        {Routes::lazy<CallFoodPickUpMainLogic>(), Routes::lazy<CallFoodPickUpListViewLogic>(),
                         Routes::lazy<CallFoodPickUpNumberSearchLogic>(), Routes::lazy<CallFoodPickUpHistoryOrderListViewLogic>(),
                         Routes::lazy<CallFoodPickUpHistoryOrderNumberSearchLogic>()})));
    CallFoodPickUpSetupMainLogic::registerType();
    CallFoodPickUpSetupVoicePlayNumberLogic::registerType();
    CallFoodPickUpMainLogic::registerType();
    CallFoodPickUpListViewLogic::registerType();
    CallFoodPickUpNumberSearchLogic::registerType();
    CallFoodPickUpHistoryOrderListViewLogic::registerType();
    LargeScreenSocketLogic::registerType();
    CallFoodPickUpDialogs::add();
}
