// The pay roads' guards of an open order's pay dialog, through the program's wiring on the fake
// merchant server: a second on-account payment is refused before anything is asked, and the
// deposit tile opens the deposits' own search (installed by the deposits' feature above the order
// records), which binds nothing when it is closed.
#include "module/order_detail/order_pay_dialog_fixture.h"

#include "log_capture.h"

namespace order_pay_road_guards_flow {

using namespace order_pay_dialog_test;

// The pay dialog's fixture on the program's whole wiring, where the deposits fill the dialog's
// deposit seam.
using OrderPayRoadGuardsFlowTest = OnTheProgram<OrderPayDialogTest>;

TEST_F(OrderPayRoadGuardsFlowTest, PayRoadGuards)
{
    load();
    server.setReply(kList, listReply(Json::array({payRow("credit", "d", 300, "2")})));
    open(1000);
    LogCapture log;
    // A second on-account payment is refused before anything is asked.
    tap("orderPayMethod3");
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("credit_creditHasPayTips")); }));
    // The deposit tile opens the deposits' search; closed, it binds nothing.
    tap("orderPayMethod4");
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("earnestMoneyOrderSearch")) != nullptr; }));
    tap("earnestMoneyOrderSearchClose");
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("earnestMoneyOrderSearch")) == nullptr; }));
    harness->processEvents();
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/queryDepositListInPay")).isEmpty());
    EXPECT_TRUE(log.matching(QStringLiteral("OrderDetailDepositHooks.earnestMoneyConsumption")).isEmpty());
    EXPECT_TRUE(logic()->depositList.isEmpty());
    EXPECT_TRUE(server.requestsTo(kPay).isEmpty());
}

} // namespace order_pay_road_guards_flow
