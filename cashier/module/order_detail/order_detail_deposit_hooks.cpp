#include "module/order_detail/order_detail_deposit_hooks.h"

#include "pub/log/unset_seam_log.h"

OrderDetailDepositHooks &OrderDetailDepositHooks::instance()
{
    static OrderDetailDepositHooks hooks;
    return hooks;
}

namespace {
bool isSet(bool set, const char *entry)
{
    if (!set)
        UnsetSeamLog::once(QStringLiteral("OrderDetailDepositHooks.") + QString::fromLatin1(entry));
    return set;
}
} // namespace

SeamEntries OrderDetailDepositHooks::entries() const
{
    return {{QStringLiteral("OrderDetailDepositHooks.earnestMoneyConsumption"), bool(earnestMoneyConsumption)},
            {QStringLiteral("OrderDetailDepositHooks.earnestMoneyConsumptionCancel"), bool(earnestMoneyConsumptionCancel)},
            {QStringLiteral("OrderDetailDepositHooks.earnestMoneyConsumptionRefund"), bool(earnestMoneyConsumptionRefund)},
            {QStringLiteral("OrderDetailDepositHooks.showOrderRefundAlert"), bool(showOrderRefundAlert)}};
}

QCoro::Task<std::optional<TessaryDepositList>> OrderDetailDepositHooks::consume(qint64 remain, QString busiOrderId,
                                                                              QStringList boundDepositIds)
{
    const auto hook = instance().earnestMoneyConsumption;
    if (!isSet(bool(hook), "earnestMoneyConsumption"))
        co_return std::nullopt;
    co_return co_await hook(remain, std::move(busiOrderId), std::move(boundDepositIds));
}

QCoro::Task<bool> OrderDetailDepositHooks::cancel(QString busiOrderId, QString depositId)
{
    const auto hook = instance().earnestMoneyConsumptionCancel;
    if (!isSet(bool(hook), "earnestMoneyConsumptionCancel"))
        co_return false;
    co_return co_await hook(std::move(busiOrderId), std::move(depositId));
}

QCoro::Task<std::optional<OrderDetailDepositHooks::DepositRefund>>
OrderDetailDepositHooks::refund(QList<TessaryDepositList> deposits)
{
    const auto hook = instance().earnestMoneyConsumptionRefund;
    if (!isSet(bool(hook), "earnestMoneyConsumptionRefund"))
        co_return std::nullopt;
    co_return co_await hook(std::move(deposits));
}

QCoro::Task<bool> OrderDetailDepositHooks::confirmRefund(QString title, QString text, QString heading)
{
    const auto hook = instance().showOrderRefundAlert;
    if (!isSet(bool(hook), "showOrderRefundAlert"))
        co_return false;
    co_return co_await hook(std::move(title), std::move(text), std::move(heading));
}
