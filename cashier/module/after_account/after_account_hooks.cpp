#include "module/after_account/after_account_hooks.h"

#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"

void AfterAccountHooks::install()
{
    static const bool done = [] {
        ListCashierTableLogic::checkoutTableSource() = []() -> std::shared_ptr<TableInfo> {
            if (!AfterAccountShoppingTrolleyLogic::isRegistered())
                return nullptr;
            return AfterAccountShoppingTrolleyLogic::to()->table();
        };
        OrderMealHooks::instance().resetSplitBillAfterOrder = [](bool resetFlag) {
            AaPayProviders &split = AaPayProviders::instance();
            split.setAaPayGoodsList({});
            if (resetFlag)
                split.setAaPayBillFlag(false);
        };
        // The payments' seams whose owners are not built yet answer "no".
        AfterAccountPayHooks::installDefaults();
        return true;
    }();
    Q_UNUSED(done)
}
