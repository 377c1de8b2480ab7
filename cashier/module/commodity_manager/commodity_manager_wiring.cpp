/*
 * Registers the page's controller type, then the dialog kinds, and last the route, whose binding
 * refers to that same controller type, so that navigation can reach the page.
 */
#include "module/commodity_manager/commodity_manager_wiring.h"

#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "pub/widget/navigation/routers.h"

void CommodityManagerWiring::install()
{
    CommodityManagerMainLogic::registerType();
    CommodityManagerDialogs::add();
    Routers::add(Routes::route("/commodityManagerMainPage", "CommodityManagerMainPage",
                               Routes::binding("CommodityManagerMainBinding", {Routes::c<CommodityManagerMainLogic>()})));
}
