/*
 * Keeps the counter's view flag and passes each change on, first to the shared state and then to
 * QML.
 */
#include "module/advance_payment_home/logic/cashier_state_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "module/config/advance_coupon_provider.h"
#include "module/advance_payment_home/providers/is_dishes_provider.h"

CashierStateLogic::CashierStateLogic(QObject *parent) : QObject(parent) {}

void CashierStateLogic::registerType()
{
    ControllerRegistry::registerOnce<CashierStateLogic>();
}

CashierStateLogic *CashierStateLogic::to() { return findPageController<CashierStateLogic>(); }

void CashierStateLogic::setDishes(bool dishes)
{
    _dishes = dishes;
    // Written before updated is emitted, so a handler that reads the shared state already finds
    // the new value.
    isDishesProvider().setState(dishes);
    Q_EMIT updated();
}

#include "moc_cashier_state_logic.cpp"
