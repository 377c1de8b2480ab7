#include "module/order_detail/order_detail_wiring.h"

#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/order_detail/order_pay_logic.h"
#include "module/order_detail/refund_dialog_logic.h"

void OrderDetailWiring::install() { registerControllers(); }

void OrderDetailWiring::registerControllers()
{
    OrderDetailMainLogic::registerType();
    OrderDetailGoodsLogic::registerType();
    RefundDialogLogic::registerType();
    // paying an open order: the pay dialog puts its controller while it is open
    OrderPayLogic::registerType();
}
