#include "module/after_account/after_account_cashier_state.h"

#include "module/after_account/after_account_cashier_logic.h"
#include "module/config/order_meal_hooks.h"

AfterAccountCashierState::AfterAccountCashierState(QObject *parent)
    : QObject(parent)
{
}

AfterAccountCashierState::~AfterAccountCashierState()
{
    if (_registered)
        order_meal_out::unregisterBlindScan(this);
}

void AfterAccountCashierState::registerBlindScan()
{
    if (_registered)
        return;
    _registered = true;
    order_meal_out::registerBlindScan(this, QString::fromLatin1(pageType), false,
                                      [](const QString &code, const QString &kind, const QString &platform) {
                                          if (AfterAccountCashierLogic::isRegistered())
                                              AfterAccountCashierLogic::to()->handleBlindScanResult(code, kind, platform);
                                      });
}

bool AfterAccountCashierState::popRequested()
{
    if (AfterAccountCashierLogic::isRegistered())
        AfterAccountCashierLogic::to()->backTapped();
    return false;
}

#include "moc_after_account_cashier_state.cpp"
