/*
 * Routes card terminal calls to the installed object, or to a base-class object whose payment call
 * only logs.
 */
#include "module/config/bill/advance_bill_services.h"

#include "pub/log/unset_seam_log.h"

namespace {

void billServiceNotOwned(const char *call)
{
    UnsetSeamLog::once(QStringLiteral("AdvanceBillServices.") + QString::fromLatin1(call));
}

// Returns a reference to the pointer, so install can assign through it. The object is not owned:
// whoever installs it keeps it alive until another or nullptr is installed.
AdvanceBillServices *&installedBillServices()
{
    static AdvanceBillServices *services = nullptr;
    return services;
}

} // namespace

AdvanceBillServices &AdvanceBillServices::current()
{
    static AdvanceBillServices unowned;
    return installedBillServices() ? *installedBillServices() : unowned;
}

void AdvanceBillServices::install(AdvanceBillServices *services) { installedBillServices() = services; }

void AdvanceBillServices::cardTerminalPay(const QString &amount)
{
    (void)amount;
    billServiceNotOwned("cardTerminalPay");
}

SeamEntries AdvanceBillServices::seamEntries()
{
    const bool owned = installedBillServices() != nullptr;
    SeamEntries out;
    out.append({QStringLiteral("AdvanceBillServices.cardTerminalPay"), owned});
    // Both entries report the same flag, because the terminal is installed as one object.
    out.append({QStringLiteral("AdvanceBillServices.cardTerminalClean"), owned});
    return out;
}
