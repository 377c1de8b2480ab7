// The deposits at the checkouts through the program's start wiring, with only the merchant server
// faked: the fast-food checkout's "cheXiao" on a deposit row takes the deposit off the order at
// the server, and the deposit seams of the four checkouts are the deposits' own.
#include "bound_deposit.h"

#include "global/app_start.h"
#include "global/seam_manifest.h"
#include "intl/messages.h"
#include "module/config/bill/advance_deposit_services.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/checkout_rows/checkout_deposit_hooks.h"
#include "module/order_detail/order_detail_deposit_hooks.h"
#include "module/quick_meal/quick_meal_deposit_hooks.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/quick_meal/view/quick_meal_checkout_pay_state.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/manager/shop_manager.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "utils/app_toast.h"

#include <QCoro/QCoroTask>

namespace earnest_money_checkout_flow_test {

using Json = nlohmann::ordered_json;

const QString unbindPath = QStringLiteral("shop/tessaryBusi/v1/orderUnBindDeposit");

struct EarnestMoneyCheckoutFlowTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;

    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        AppStart::installServices();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        AppToast::setPresenter(&toasts);
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    }
    void TearDown() override
    {
        checkout().changeDepositPayList({});
        checkout().setBusiOrderId(std::nullopt);
        AppToast::setPresenter(nullptr);
        PipelineTest::TearDown();
    }
    static QuickMealCheckoutState &checkout() { return QuickMealCheckoutState::instance(); }
};

// The wiring fills every deposit seam it builds; the seam manifest agrees with what is installed.
TEST_F(EarnestMoneyCheckoutFlowTest, theStartInstallsTheDepositSeams)
{
    EXPECT_TRUE(AfterAccountPayHooks::instance().earnestMoneyConsumptionCancel);
    EXPECT_TRUE(QuickMealDepositHooks::instance().earnestMoneyConsumptionCancel);
    EXPECT_TRUE(OrderDetailDepositHooks::instance().earnestMoneyConsumptionCancel);
    QStringList installed;
    for (const SeamEntry &entry : AdvanceDepositServices::seamEntries())
        if (entry.set)
            installed << entry.name;
    EXPECT_EQ(installed.size(), 7) << installed.join(' ').toStdString();
    EXPECT_TRUE(CheckoutDepositHooks::instance().showEarnestMoneyConsumptionOrderInfoDialog);
    EXPECT_TRUE(AfterAccountPayHooks::instance().earnestMoneyConsumption);
    EXPECT_TRUE(AfterAccountPayHooks::instance().earnestMoneyConsumptionRefund);
    EXPECT_TRUE(AfterAccountPayHooks::instance().showEarnestMoneyOrderRefundAlert);
    EXPECT_TRUE(OrderDetailDepositHooks::instance().earnestMoneyConsumption);
    EXPECT_TRUE(OrderDetailDepositHooks::instance().earnestMoneyConsumptionRefund);
    EXPECT_TRUE(OrderDetailDepositHooks::instance().showOrderRefundAlert);
}

// "cheXiao" on the fast-food bill's deposit row: a refused unbinding keeps the row and shows no
// success; a release toasts and drops that row only.
TEST_F(EarnestMoneyCheckoutFlowTest, fastFoodCheXiaoUnbindsTheDepositAndDropsItsRow)
{
    checkout().setBusiOrderId(QStringLiteral("B7"));
    checkout().changeDepositPayList({boundDeposit("D1", 3000, 3000), boundDeposit("D2", 5000, 1000)});
    server.enqueueReply(unbindPath, FakeReply::envelope("99", "deposit is locked"));
    server.setReply(unbindPath, FakeReply::envelope("00", "ok"));
    const QString success = Messages::text("earnest_money_consumption_cancel_deposit_order_success");

    QuickMealCheckoutPayState bill;
    QCoro::waitFor(bill.revokeDepositTask(1));
    ASSERT_EQ(server.requestsTo(unbindPath).size(), 1);
    EXPECT_EQ(Json::parse(server.requestsTo(unbindPath).first().body.toStdString()),
              (Json{{"busiOrderId", "B7"}, {"depositId", "D2"}}));
    EXPECT_EQ(checkout().depositPayList().size(), 2);
    EXPECT_FALSE(toasts.messages().contains(success));

    QCoro::waitFor(bill.revokeDepositTask(1));
    ASSERT_EQ(server.requestsTo(unbindPath).size(), 2);
    EXPECT_TRUE(toasts.messages().contains(success)) << toasts.messages().join('|').toStdString();
    ASSERT_EQ(checkout().depositPayList().size(), 1);
    EXPECT_EQ(checkout().depositPayList().first().depositId, QStringLiteral("D1"));
}

} // namespace earnest_money_checkout_flow_test
