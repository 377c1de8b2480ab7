#include "module/payment_recovery/refund_recovery.h"

#include "intl/messages.h"
#include "module/payment_recovery/money_action_recovery.h"
#include "net/repository/order_record_api.h"
#include "pub/entity/order/order_detail.h"
#include "pub/provider/currency_symbol.h"

QCoro::Task<QString> settleRefund(const MoneyAction &settled)
{
    // Copied before the first suspension (a record is an aggregate: no by-value parameter).
    const MoneyAction action = settled;
    const CurrencySymbol &currency = CurrencySymbol::instance();
    // The order's detail says how much of it the server has refunded.
    const std::optional<QString> orderId = action.target;
    const std::optional<OrderDetail> order = co_await OrderRecordApi::instance().orderDetailH5(orderId, false);
    if (!order || !order->detail) {
        MoneyActionRecovery::logNotAskable(QStringLiteral("退款"), action.target);
        co_return Messages::text("interrupted_refund_unknown", {action.target, currency.getMoneyStr(action.amount)});
    }
    co_await MoneyActionBook::forget(action.actionId);
    co_return Messages::text("interrupted_refund_shown", {action.target, currency.getMoneyStr(action.amount),
                                                          currency.getMoneyStr(order->detail->refundAmount.value_or(0))});
}
