#include "module/payment_recovery/reverse_recovery.h"

#include "intl/messages.h"
#include "module/payment_recovery/money_action_recovery.h"
#include "net/repository/order_record_api.h"
#include "pub/entity/codes/order_status_code.h"
#include "pub/entity/order/order_detail.h"

QCoro::Task<QString> settleReverse(const MoneyAction &settled)
{
    // Copied before the first suspension (a record is an aggregate: no by-value parameter).
    const MoneyAction action = settled;
    const std::optional<QString> orderId = action.target;
    const std::optional<OrderDetail> order = co_await OrderRecordApi::instance().orderDetailH5(orderId, false);
    if (!order || !order->detail || !order->detail->status) {
        MoneyActionRecovery::logNotAskable(QStringLiteral("反结账"), action.target);
        co_return Messages::text("interrupted_reverse_unknown", {action.target});
    }
    co_await MoneyActionBook::forget(action.actionId);
    // A reopened order waits to be paid again.
    const bool reopened = OrderStatusCodes::lookOf(order->detail->status) == OrderStatusLook::unpaid;
    co_return Messages::text(reopened ? "interrupted_reverse_reopened" : "interrupted_reverse_not_reopened",
                             {action.target});
}
