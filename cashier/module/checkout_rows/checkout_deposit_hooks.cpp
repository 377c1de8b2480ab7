/*
 * Holds one process-wide slot for the function that opens a deposit's information dialog, and
 * carries a tap from a QML row through CheckoutDepositInfo to that slot.
 */
#include "module/checkout_rows/checkout_deposit_hooks.h"

#include "pub/log/unset_seam_log.h"

CheckoutDepositHooks &CheckoutDepositHooks::instance()
{
    static CheckoutDepositHooks hooks;
    return hooks;
}

SeamEntries CheckoutDepositHooks::entries() const
{
    return {{QStringLiteral("CheckoutDepositHooks.showEarnestMoneyConsumptionOrderInfoDialog"),
             bool(showEarnestMoneyConsumptionOrderInfoDialog)}};
}

void CheckoutDepositHooks::showInfo(const TessaryDepositList &deposit)
{
    // The call runs on a copy, so it stays valid even if the slot is reassigned while the dialog
    // function is running.
    const auto show = instance().showEarnestMoneyConsumptionOrderInfoDialog;
    if (!show) {
        UnsetSeamLog::once(QStringLiteral("CheckoutDepositHooks.showEarnestMoneyConsumptionOrderInfoDialog"));
        return;
    }
    show(deposit);
}

CheckoutDepositInfo::CheckoutDepositInfo(QObject *parent)
    : QObject(parent)
{
}

void CheckoutDepositInfo::show(const QVariant &deposit) const
{
    if (!deposit.canConvert<TessaryDepositList>())
        return;
    CheckoutDepositHooks::showInfo(deposit.value<TessaryDepositList>());
}

#include "moc_checkout_deposit_hooks.cpp"
