#include "module/advance_payment_home/logic/advance_bill_services.h"

#include "module/ems_pay/quenvi_utils.h"
#include "pub/log/unset_seam_log.h"

namespace {

void notOwned(const char *call)
{
    UnsetSeamLog::once(QStringLiteral("AdvanceBillServices.") + QString::fromLatin1(call));
}

AdvanceBillServices *&installed()
{
    static AdvanceBillServices *services = nullptr;
    return services;
}

} // namespace

AdvanceBillServices &AdvanceBillServices::current()
{
    static ProgramAdvanceBillServices program;
    return installed() ? *installed() : program;
}

void AdvanceBillServices::install(AdvanceBillServices *services) { installed() = services; }

QCoro::Task<bool> AdvanceBillServices::earnestMoneyConsumption(qint64 remain, bool isQuickMeal)
{
    (void)remain, (void)isQuickMeal;
    notOwned("earnestMoneyConsumption");
    co_return false;
}

std::optional<TessaryDepositList> AdvanceBillServices::chosenDeposit()
{
    notOwned("chosenDeposit");
    return std::nullopt;
}

QCoro::Task<bool> AdvanceBillServices::orderBindDeposit(QString busiOrderId, QString depositId)
{
    (void)busiOrderId, (void)depositId;
    notOwned("orderBindDeposit");
    co_return false;
}

QCoro::Task<bool> AdvanceBillServices::earnestMoneyConsumptionRefund(QList<TessaryDepositList> deposits)
{
    (void)deposits;
    notOwned("earnestMoneyConsumptionRefund");
    co_return false;
}

std::optional<QString> AdvanceBillServices::depositRefundMethod() { return std::nullopt; }
std::optional<bool> AdvanceBillServices::printEarnestRefundTicket() { return std::nullopt; }

void AdvanceBillServices::cardTerminalPay(const QString &amount)
{
    (void)amount;
    notOwned("cardTerminalPay");
}

void ProgramAdvanceBillServices::cardTerminalPay(const QString &amount) { quenviUtils().startPay(amount); }

void ProgramAdvanceBillServices::cardTerminalClean() { quenviUtils().clean(); }

SeamEntries AdvanceBillServices::seamEntries()
{
    const bool owned = installed() != nullptr;
    SeamEntries out;
    for (const char *call : {"earnestMoneyConsumption", "chosenDeposit", "orderBindDeposit", "earnestMoneyConsumptionRefund",
                             "depositRefundMethod", "printEarnestRefundTicket"})
        out.append({QStringLiteral("AdvanceBillServices.") + QLatin1String(call), owned});
    out.append({QStringLiteral("AdvanceBillServices.cardTerminalPay"), true});
    out.append({QStringLiteral("AdvanceBillServices.cardTerminalClean"), true});
    return out;
}
