#include "module/after_account/after_account_wiring.h"

#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_dialogs.h"
#include "module/after_account/after_account_operation_panel_logic.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/after_payment_home/order_meal/dine_in_checkout_hooks.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/on_account/search_on_account_logic.h"
#include "pub/widget/navigation/routers.h"

void AfterAccountWiring::installDineInJoins()
{
    // The table screen shows the checkout's table.
    ListCashierTableLogic::checkoutTableSource() = []() -> std::shared_ptr<TableInfo> {
        if (!AfterAccountShoppingTrolleyLogic::isRegistered())
            return nullptr;
        return AfterAccountShoppingTrolleyLogic::to()->table();
    };
    DineInCheckoutHooks &dineIn = DineInCheckoutHooks::instance();
    // A new order empties the split bill's goods (and, when asked, turns the split bill off).
    dineIn.resetSplitBillAfterOrder = [](bool resetFlag) {
        AaPayProviders &split = AaPayProviders::instance();
        split.setAaPayGoodsList({});
        if (resetFlag)
            split.setAaPayBillFlag(false);
    };
    // An order cancelled while the checkout is open logs its member out of the checkout, as the
    // member card's logout does: a points payment is revoked first, then the member leaves the
    // table, the bill's voucher goes and the bill is read again without member.
    dineIn.logoutCheckoutMember = [] {
        if (AfterAccountCashierLogic::isRegistered())
            AfterAccountCashierLogic::to()->loginOrOutMemberTask(true);
    };
}

void AfterAccountWiring::registerControllers()
{
    // The dine-in checkout, the split bill and the split bill's checkout share one binding.
    const auto cashier = [] {
        return Routes::binding("AfterAccountCashierBinding",
                               {Routes::c<AfterAccountShoppingTrolleyLogic>(), Routes::c<AfterAccountCashierLogic>(),
                                Routes::c<AccountOperationPanelLogic>(), Routes::c<SearchOnAccountLogic>()});
    };
    Routers::add(Routes::route("/afterAccountCashier", "AfterAccountCashier", cashier()));
    Routers::add(Routes::route("/splitGoodsView", "SplitGoodsView"));
    Routers::add(Routes::route("/aaPayAccountView", "AaPayAccountView", cashier()));
    // The dine-in checkout: its cart, the checkout itself and its operation panel.
    AfterAccountShoppingTrolleyLogic::registerType();
    AfterAccountCashierLogic::registerType();
    AccountOperationPanelLogic::registerType();
    AfterAccountDialogs::add();
}

void AfterAccountWiring::install()
{
    registerControllers();
    installDineInJoins();
    // The deposits' entries are the deposit feature's (earnest_money wiring).
}
