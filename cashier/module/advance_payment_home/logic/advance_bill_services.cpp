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

void AdvanceBillServices::cardTerminalPay(const QString &amount)
{
    (void)amount;
    notOwned("cardTerminalPay");
}

void ProgramAdvanceBillServices::cardTerminalPay(const QString &amount) { quenviUtils().startPay(amount); }

void ProgramAdvanceBillServices::cardTerminalClean() { quenviUtils().clean(); }

SeamEntries AdvanceBillServices::seamEntries()
{
    SeamEntries out;
    out.append({QStringLiteral("AdvanceBillServices.cardTerminalPay"), true});
    out.append({QStringLiteral("AdvanceBillServices.cardTerminalClean"), true});
    return out;
}
