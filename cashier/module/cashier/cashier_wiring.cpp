#include "module/cashier/cashier_wiring.h"

#include "module/cashier/label_selector_logic.h"
#include "module/cashier/list_goods_spu_controller.h"

void CashierWiring::install()
{
    ListGoodsSpuController::registerType();
    LabelSelectorLogic::registerType();
}
