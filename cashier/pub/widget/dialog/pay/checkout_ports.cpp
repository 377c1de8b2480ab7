/*
 * Finds the checkout that is open and hands it out as its port, or null. Three checkouts are
 * looked up in the controller registry on each call, while the fast-food port and the pay-first
 * dialog calls are plain pointers that others install. Calls a checkout has not implemented end in
 * the notWired() functions, which log them.
 */
#include "pub/widget/dialog/pay/checkout_ports.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/log/unset_seam_log.h"
#include "pub/log/log_work.h"

#include <QSet>

namespace {

template <class Port>
Port *registeredPort(const char *typeName)
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(typeName);
    // A lazily put controller that nobody has asked for yet is not an open checkout.
    if (!registry.isCreated(type))
        return nullptr;
    // A controller that does not implement the port gives null here, as does a failed find().
    return dynamic_cast<Port *>(registry.find(type));
}

// Neither pointer is owned here; whoever installs an object must unset it before destroying it.
QuickMealCheckoutPort *installedQuickMeal = nullptr;
CheckoutDialogCalls *installedPayFirstDialogs = nullptr;

} // namespace

namespace CheckoutPorts {

void notWired(const char *call) { UnsetSeamLog::once(QStringLiteral("CheckoutPorts.") + QString::fromLatin1(call)); }

AfterAccountCashierPort *afterAccountCashier() { return registeredPort<AfterAccountCashierPort>("AfterAccountCashierLogic"); }
AdvanceBillPort *advanceBill() { return registeredPort<AdvanceBillPort>("AdvanceBillLogic"); }
QuickMealCheckoutPort *quickMealCheckout() { return installedQuickMeal; }
void setQuickMealCheckout(QuickMealCheckoutPort *port) { installedQuickMeal = port; }
void clearQuickMealCheckout(QuickMealCheckoutPort *port)
{
    // If a new screen B installs itself before the old screen A clears, A's call leaves B in
    // place.
    if (installedQuickMeal == port)
        installedQuickMeal = nullptr;
}
OrderPayPort *orderPay() { return registeredPort<OrderPayPort>("OrderPayLogic"); }
CheckoutDialogCalls *payFirstDialogs()
{
    // Logged because these calls are installed at start; quickMealCheckout() stays silent, since
    // having no fast-food screen open is normal.
    if (!installedPayFirstDialogs)
        UnsetSeamLog::once(QStringLiteral("CheckoutPorts.payFirstDialogs"));
    return installedPayFirstDialogs;
}
void setPayFirstDialogs(CheckoutDialogCalls *calls) { installedPayFirstDialogs = calls; }
SeamEntries seamEntries()
{
    return {{QStringLiteral("CheckoutPorts.quickMealCheckout"), installedQuickMeal != nullptr},
            {QStringLiteral("CheckoutPorts.payFirstDialogs"), installedPayFirstDialogs != nullptr}};
}

} // namespace CheckoutPorts

void MemberSaleCalls::notWired(const char *call)
{
    // Shared by all checkouts and keyed by call name alone, so the same call missing in two of
    // them is logged once.
    static QSet<QString> logged;
    const QString name = QString::fromLatin1(call);
    if (logged.contains(name))
        return;
    logged.insert(name);
    LogWork::writeLog(QStringLiteral("checkout member call %1 is not wired yet").arg(name), LogErrorType::logic);
    UnsetSeamLog::once(QStringLiteral("MemberSaleCalls.") + name);
}
