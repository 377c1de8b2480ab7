/*
 * Registers the controller's type before looking it up and creates the app-owned instance only
 * when the registry has none, so callers share one object and its updated signal.
 */
#include "module/config/cashier_order_way_logic.h"

#include "pub/widget/navigation/controller_registry.h"

void CashierOrderWayLogic::registerType()
{
    ControllerRegistry::registerOnce<CashierOrderWayLogic>();
}

CashierOrderWayLogic *CashierOrderWayLogic::to()
{
    registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(typeName);
    if (!registry.contains(type))
        registry.put(type, QString(), ControllerRegistry::appOwner);
    return qobject_cast<CashierOrderWayLogic *>(registry.find(type));
}

#include "moc_cashier_order_way_logic.cpp"
