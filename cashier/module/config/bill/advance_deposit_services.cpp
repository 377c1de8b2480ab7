/*
 * Gives the checkouts one access point to the customer deposits, with a fallback that refuses.
 * current() returns the installed object or a shared base-class instance, and it is the base-class
 * bodies here that form the fallback. Their answers of false or none tell the caller that nothing
 * was confirmed, bound, refunded or released.
 */
#include "module/config/bill/advance_deposit_services.h"

#include "pub/log/unset_seam_log.h"


namespace {

void depositNotOwned(const char *call)
{
    UnsetSeamLog::once(QStringLiteral("AdvanceDepositServices.") + QString::fromLatin1(call));
}

// Hands out the pointer by reference for install to overwrite. Nothing here deletes the object, so
// it must outlive its installation.
AdvanceDepositServices *&installedDeposits()
{
    static AdvanceDepositServices *services = nullptr;
    return services;
}

} // namespace

AdvanceDepositServices &AdvanceDepositServices::current()
{
    // Built once on first use and stateless, so all callers can share it.
    static AdvanceDepositServices unowned;
    return installedDeposits() ? *installedDeposits() : unowned;
}

void AdvanceDepositServices::install(AdvanceDepositServices *services) { installedDeposits() = services; }

QCoro::Task<bool> AdvanceDepositServices::earnestMoneyConsumption(qint64 remain, bool isQuickMeal)
{
    (void)remain, (void)isQuickMeal;
    depositNotOwned("earnestMoneyConsumption");
    co_return false;
}

std::optional<TessaryDepositList> AdvanceDepositServices::chosenDeposit()
{
    depositNotOwned("chosenDeposit");
    return std::nullopt;
}

QCoro::Task<bool> AdvanceDepositServices::orderBindDeposit(QString busiOrderId, QString depositId)
{
    (void)busiOrderId, (void)depositId;
    depositNotOwned("orderBindDeposit");
    co_return false;
}

QCoro::Task<bool> AdvanceDepositServices::earnestMoneyConsumptionRefund(QList<TessaryDepositList> deposits)
{
    (void)deposits;
    depositNotOwned("earnestMoneyConsumptionRefund");
    co_return false;
}

// These two answer none without logging, unlike the other fallbacks.
std::optional<QString> AdvanceDepositServices::depositRefundMethod() { return std::nullopt; }
std::optional<bool> AdvanceDepositServices::printEarnestRefundTicket() { return std::nullopt; }

QCoro::Task<bool> AdvanceDepositServices::earnestMoneyConsumptionCancel(QString busiOrderId, QString depositId)
{
    (void)busiOrderId, (void)depositId;
    depositNotOwned("earnestMoneyConsumptionCancel");
    co_return false;
}

SeamEntries AdvanceDepositServices::seamEntries()
{
    const bool owned = installedDeposits() != nullptr;
    SeamEntries out;
    // Installation is all or nothing, so one flag serves every entry, even if the installed class
    // overrides only some calls. A new virtual call needs its name added here to appear in the
    // manifest.
    for (const char *call : {"earnestMoneyConsumption", "chosenDeposit", "orderBindDeposit", "earnestMoneyConsumptionRefund",
                             "depositRefundMethod", "printEarnestRefundTicket", "earnestMoneyConsumptionCancel"})
        out.append({QStringLiteral("AdvanceDepositServices.") + QLatin1String(call), owned});
    return out;
}
