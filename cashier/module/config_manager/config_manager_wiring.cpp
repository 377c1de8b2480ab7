/*
 * Registers what the print settings pages need: the controller types, the dialogs and four routes
 * with their controller bindings. install() is the way in and does nothing beyond
 * registerControllers().
 */
#include "module/config_manager/config_manager_wiring.h"

#include "module/config_manager/booth/booth_cashier_edit_logic.h"
#include "module/config_manager/booth/booth_cashier_logic.h"
#include "module/config_manager/booth/booth_edit_menu_detail_logic.h"
#include "module/config_manager/booth/booth_kitchen_logic.h"
#include "module/config_manager/booth/booth_tag_logic.h"
#include "module/config_manager/booth/booth_title_selected_dialog_logic.h"
#include "module/config_manager/config_manager_dialogs.h"
#include "module/config_manager/print_manager_logic.h"
#include "module/config_manager/print_record_controller.h"
#include "module/ticket_template/ticket_manager_logic.h"
#include "pub/widget/navigation/routers.h"

void ConfigManagerWiring::registerControllers()
{
    // Controllers are looked up by type name, so a new one needs its registration here as well as
    // an entry in the binding of each route that uses it.
    PrintManagerLogic::registerType();
    PrintRecordController::registerType();
    BoothEditMenuDetailLogic::registerType();
    BoothCashierLogic::registerType();
    BoothKitchenLogic::registerType();
    BoothTagLogic::registerType();
    BoothCashierEditLogic::registerType();
    BoothTitleSelectedDialogLogic::registerType();
    ConfigManagerDialogs::add();
    // This route's binding names the option dialog's controller, which
    // BoothTitleSelectedDialogLogic::choose() looks for; the three edit routes below do not name
    // it.
    Routers::add(Routes::route(
        "/configManager", "ConfigManager",
        Routes::binding("ConfigManagerBinding",
                        {Routes::lazy<BoothCashierLogic>(), Routes::lazy<BoothKitchenLogic>(), Routes::lazy<BoothTagLogic>(),
                         Routes::c<BoothCashierEditLogic>(), Routes::c<TicketManagerLogic>(), Routes::c<PrintManagerLogic>(),
                         Routes::c<PrintRecordController>(), Routes::c<BoothEditMenuDetailLogic>(),
                         Routes::c<BoothTitleSelectedDialogLogic>()})));
    // The edit routes list only the controllers they use and name them again, although the main
    // route already binds them. The tag route takes two, its own and BoothCashierEditLogic, so
    // changing the latter touches three routes.
    Routers::add(Routes::route("/boothCashierEdit", "BoothCashierEdit",
                               Routes::binding("BoothCashierEditBinding", {Routes::c<BoothCashierEditLogic>()})));
    Routers::add(Routes::route("/boothKitchenEdit", "BoothKitchenEdit",
                               Routes::binding("BoothKitchenBinding", {Routes::c<BoothKitchenLogic>()})));
    Routers::add(Routes::route("/boothTagEdit", "BoothTagEdit",
                               Routes::binding("TagBinding", {Routes::c<BoothTagLogic>(), Routes::c<BoothCashierEditLogic>()})));
}

void ConfigManagerWiring::install()
{
    registerControllers();
}
