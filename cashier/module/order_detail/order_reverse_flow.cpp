/*
 * Guides a settled order back into an unsettled one through a chain of coroutine steps, each of
 * which can end the flow early. Control enters at run, which asks for permission and an open
 * shift, then branches on the order's checkout type. The counter branch ends in the pay dialog,
 * while the table branch passes the dialog's answer on to reopenTable. That step reads the shop's
 * mode from the shared ShopManager and, for a mixed shop in fast-food mode, changes it before the
 * table is opened. No state is kept here between two calls.
 */
#include "module/order_detail/order_reverse_flow.h"

#include "intl/messages.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/config/order_list_settle_port.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "module/order_detail/order_detail_dialog_utils.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/entity/codes/order_checkout_type.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace OrderReverseFlow {

// Sets the mode without checking the shop's kind; reopenTable calls it only for a mixed shop that
// is in fast-food mode.
void switchToDinnerMode()
{
    ShopManager &shop = ShopManager::instance();
    shop._shopBusinessModeType = ShopBusinessModeType::dinner;
    SellingShellHooks::current().resetFastFoodGroupPage();
    shop.isSwitchBusinessMode = true;
}

// The answer is taken by value, so the coroutine owns its copy across the wait below.
QCoro::Task<> reopenTable(ReversePostOrderModel answer)
{
    const ShopManager &shop = ShopManager::instance();
    // Both flags are fixed here because switchToDinnerMode later changes the very mode they are
    // read from.
    const bool dinnerNow = shop.isAfterPayShop()
                           || (shop.isMixedPayShop() && shop._shopBusinessModeType == ShopBusinessModeType::dinner);
    const bool fastFoodNow = shop.isMixedPayShop() && shop._shopBusinessModeType == ShopBusinessModeType::fastFood;
    // A shop that matches neither case leaves before any table or mode is touched.
    if (!dinnerNow && !fastFoodNow)
        co_return;
    ReopenedTableOrder reopened;
    reopened.areaId = answer.areaId.value_or(QString());
    reopened.busiOrderId = answer.busiOrderId.value_or(QString());
    reopened.tableName = answer.codeDesc.value_or(QString());
    // An answer without a guest count opens the table for one guest.
    reopened.guests = answer.guestNum.value_or(1);
    reopened.tableId = answer.tableId.value_or(QString());
    // The table controller is registered (made when none is) before anything else changes.
    order_list_settle::openTables();
    if (dinnerNow) {
        order_list_settle::reopenTableOrder(reopened, false);
        co_return;
    }
    switchToDinnerMode();
    // The wait gives the switch time to settle before the table order is handed over, this time
    // with true for the second argument.
    co_await AppClock::sleep(OrderDetailGoodsLogic::settleDelayMs);
    order_list_settle::reopenTableOrder(reopened, true);
}

QCoro::Task<> run(std::optional<OrderDetail> order)
{
    // An absent order becomes an absent detail, so the checks below need no separate case for it.
    const std::optional<OrderDetail::Detail> detail = order ? order->detail : std::nullopt;
    const QString title = Messages::text("account_authorization_orderOrderFinishOrderReverse");
    const bool allowed =
        co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::orderOrderFinishOrderReverse);
    if (!allowed)
        co_return;
    // Asked only after the permission is granted; a closed shift ends the flow with no toast from
    // here.
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!shiftOpen)
        co_return;
    const QString type = detail ? detail->checkoutType.value_or(QString()) : QString();
    const QString busiOrderId = detail ? detail->busiOrderId.value_or(QString()) : QString();
    // A missing order, detail or checkout type all arrive here as an empty string and share one
    // toast.
    if (type.isEmpty()) {
        AppToast::showToast(Messages::text("hc_ding_order_ption"));
        co_return;
    }
    const ShopManager &shop = ShopManager::instance();
    if (type == OrderCheckoutType::counter) {
        // The shop's kind is checked before the dialog opens, so a mismatched shop never gets as
        // far as giving a reason.
        if (shop.isAfterPayShop()) {
            AppToast::showToast(Messages::text("reverse_please_change_fast_food_mode_settle_tips"));
            co_return;
        }
        const std::optional<FastFoodReverseOrderModel> answer =
            co_await OrderDetailDialogUtils::showFastFoodOrderReverseDialog(busiOrderId, type);
        // No answer means the dialog gave no result, and the pay dialog stays shut.
        if (!answer)
            co_return;
        // The empty fallback is not reached in practice: without an order the type is empty and
        // the flow has ended above.
        const OrderDetail reopened = order ? *order : OrderDetail();
        OrderDetailDialogs::OrderPayInputs inputs = OrderDetailDialogArgs::orderPayDialog(reopened, true);
        co_await DialogUtils::open(OrderDetailDialogs::orderPay, std::move(inputs));
    } else if (type == OrderCheckoutType::table) {
        // The mirror of the counter branch. A type that is neither counter nor table falls through
        // both and ends without a message.
        if (shop.isAdvancePayShop()) {
            AppToast::showToast(Messages::text("reverse_please_change_table_mode_settle_tips"));
            co_return;
        }
        const std::optional<ReversePostOrderModel> answer =
            co_await OrderDetailDialogUtils::showDinnerOrderReverseDialog(busiOrderId, type);
        if (!answer)
            co_return;
        co_await reopenTable(*answer);
    }
}

} // namespace OrderReverseFlow
