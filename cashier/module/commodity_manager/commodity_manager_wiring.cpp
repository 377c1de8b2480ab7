#include "module/commodity_manager/commodity_manager_wiring.h"

#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"

void CommodityManagerWiring::install()
{
    CommodityManagerMainLogic::registerType();
    AddCommodityLogic::registerType();
}
