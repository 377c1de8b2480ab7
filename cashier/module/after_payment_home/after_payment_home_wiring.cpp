#include "module/after_payment_home/after_payment_home_wiring.h"

#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/after_payment_home/table/change_combine_table_logic.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/after_payment_home/table/table_search_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/checkout_dialogs/cancel_order_hooks.h"
#include "module/config/order_meal_hooks.h"
#include "module/member/member_information_logic.h"
#include "module/config/order_list_settle_port.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/operation_panel_widget/order_meal_operation_panel_logic.h"
#include "pub/widget/navigation/routers.h"

namespace {

// The data-sync dialog sees the table screen exactly while its route holds the controller.
void dineInShell()
{
    SellingShellHooks &hooks = SellingShellHooks::current();
    hooks.tableScreenRegistered = [] {
        return ControllerRegistry::instance().contains(QStringLiteral("ListCashierTableLogic"));
    };
    hooks.refreshTables = []() -> QCoro::Task<bool> { co_return co_await ListCashierTableLogic::to()->refreshApi(); };
}

// A table's order cancelled in its dialog: the customer screen and the price display as the
// ordering page leaves them.
void dineInCancelOrder()
{
    CancelOrderHooks &hooks = CancelOrderHooks::instance();
    hooks.showCustomerBanner = [] { order_meal_out::showSubBannerPage(); };
    hooks.resetPriceDisplay = [] { order_meal_out::resetPriceDisplay(); };
}

// The order records settle a dine-in order on its table, or hand a reopened one to it.
void dineInOrderList()
{
    OrderListSettlePort &port = OrderListSettlePort::instance();
    port.openTables = [] { ListCashierTableLogic::to(); };
    port.settleTableOrder = [](const DetailMainEntity &order, bool changeMode) {
        if (ListCashierTableLogic *table = ListCashierTableLogic::to())
            table->toSettleAccountsFromOrderList(order, changeMode);
    };
    port.reopenTableOrder = [](const ReopenedTableOrder &order, bool changeMode) {
        if (ListCashierTableLogic *table = ListCashierTableLogic::to())
            table->reverseCheckout(order.areaId, order.busiOrderId, order.tableName, order.guests, order.tableId,
                                   changeMode);
    };
}

} // namespace

void AfterPaymentHomeWiring::registerControllers()
{
    // The table page and the dine-in ordering page.
    Routers::add(Routes::route("/table", "AfterPaymentHome",
                               Routes::binding("AfterPaymentHomeBinding",
                                               {Routes::c<ListCashierTableLogic>(), Routes::c<ChangeCombineTableLogic>(),
                                                Routes::c<TableSearchBoxLogic>(), Routes::c<TableSearchLogic>()}),
                               RouteTransition::none));
    Routers::add(Routes::route("/afterOrderMeal", "AfterOrderMeal",
                               Routes::binding("AfterOrderMealBinding",
                                               {Routes::c<AfterShoppingTrolleyLogic>(), Routes::c<OrderMealOperationPanelLogic>(),
                                                Routes::c<ListGoodsSpuController>("after")})));
    AfterShoppingTrolleyLogic::registerType();
    // Also answers the repository's table-screen questions (RepositoryHooks.tableScreenRegistered
    // and singleTableCalculateSettleAmount).
    ListCashierTableLogic::registerType();
    // The members' changes of a table reach its amount while the table screen is open.
    MemberInformationLogic::tableRecompute() = [](const QString &tableId) {
        if (!ListCashierTableLogic::isRegistered())
            return;
        if (ListCashierTableLogic *tables = ListCashierTableLogic::to())
            tables->singleTableCalculateSettleAmount(std::nullopt, tableId);
    };
    ChangeCombineTableLogic::registerType();
    TableSearchBoxLogic::registerType();
    TableSearchLogic::registerType();
}

void AfterPaymentHomeWiring::install()
{
    registerControllers();
    dineInShell();
    dineInCancelOrder();
    dineInOrderList();
}
