/*
 * Registers the controllers and dialogs of the order records page and adds its route, so install()
 * has to run before anything navigates to /orderDetailMain.
 */
#include "module/order_detail/order_detail_wiring.h"

#include "module/order_detail/order_detail_dialogs.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/order_detail/order_pay_logic.h"
#include "pub/widget/dialog/date_select_logic.h"
#include "pub/widget/navigation/routers.h"

void OrderDetailWiring::install()
{
    OrderDetailMainLogic::registerType();
    OrderDetailGoodsLogic::registerType();
    OrderDetailDialogs::add();
    // The main controller is uncreatable from QML, so the page gets it through this binding, along
    // with the goods and date-selection controllers.
    Routers::add(Routes::route("/orderDetailMain", "OrderDetailMain",
                               Routes::binding("OrderDetailMainBinding",
                                               {Routes::c<OrderDetailGoodsLogic>(), Routes::c<OrderDetailMainLogic>(),
                                                Routes::c<DateSelectLogic>()})));
    // paying an open order: the pay dialog puts its controller while it is open
    OrderPayLogic::registerType();
}
