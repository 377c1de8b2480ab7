/*
 * Chooses the first view of the "/home" page, answers its back requests and closes the operation
 * panel's options when the page ends. initState starts the goods pushes in _pushes and hands the
 * chosen view to CashierStateLogic; popRequested shows its prompt through the same _pushes. The
 * destructor calls pageEnded as well, so _ended lets just the first call through.
 */
#include "module/advance_payment_home/view/advance_payment_home_state.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/advance_payment_home/logic/advance_operation_panel_main_logic.h"
#include "module/advance_payment_home/logic/cashier_state_logic.h"
#include "pub/manager/shop_manager.h"

AdvancePaymentHomeState::AdvancePaymentHomeState(QObject *parent) : QObject(parent) {}

AdvancePaymentHomeState::~AdvancePaymentHomeState() { pageEnded(); }

void AdvancePaymentHomeState::initState()
{
    _pushes.initState();
    bool dishes = true;
    AppNavigator &nav = AppNavigator::instance();
    // Rows are searched from the last one down, so with two "/home" rows the later one decides. If
    // that row has no argument, dishes stays true.
    for (int row = nav.rowCount() - 1; row >= 0; --row) {
        const QModelIndex index = nav.index(row);
        if (nav.data(index, AppNavigator::NameRole).toString() != QLatin1String("/home"))
            continue;
        const QVariant value = nav.data(index, AppNavigator::ArgumentsRole).toMap().value(QString::fromLatin1(dishesArgument));
        if (value.isValid())
            dishes = value.toBool();
        break;
    }
    CashierStateLogic::to()->setDishes(dishes);
}

bool AdvancePaymentHomeState::popRequested()
{
    if (ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood) {
        _pushes.showTips();
        return false;
    }
    return true;
}

void AdvancePaymentHomeState::pageEnded()
{
    if (_ended)
        return;
    _ended = true;
    const QString type = QString::fromLatin1(AdvanceOperationPanelMainLogic::typeName);
    if (ControllerRegistry::instance().contains(type))
        if (auto *panel = qobject_cast<AdvanceOperationPanelMainLogic *>(ControllerRegistry::instance().find(type)))
            panel->closeAllOptions();
}

#include "moc_advance_payment_home_state.cpp"
