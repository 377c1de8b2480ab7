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
    // The detail is asked for by the order's number; the answer counts only when it is about the
    // order that was reopened (its id).
    const QString number = action.label.isEmpty() ? action.target : action.label;
    const std::optional<QString> orderNo = number;
    const std::optional<OrderDetail> order = co_await OrderRecordApi::instance().orderDetailH5(orderNo, false);
    const bool aboutIt = order && order->detail && order->detail->busiOrderId == action.target;
    if (!aboutIt || !order->detail->status) {
        MoneyActionRecovery::logNotAskable(QStringLiteral("反结账"), action.target);
        co_return Messages::text("interrupted_reverse_unknown", {number});
    }
    co_await MoneyActionBook::forget(action.actionId);
    // A reopened order waits to be paid again.
    const bool reopened = OrderStatusCodes::lookOf(order->detail->status) == OrderStatusLook::unpaid;
    co_return Messages::text(reopened ? "interrupted_reverse_reopened" : "interrupted_reverse_not_reopened", {number});
}
