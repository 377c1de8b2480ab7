// The wait dialog of an open order's payment, opened through its entry on the dialog stage with the
// fake merchant server and the fake clock: how many ticks ask the server, what a final status and
// the end of the wait do, the pay id it asks with, and its pictures.
#include "dialog_stage_fixture.h"
#include "module/order_detail/order_detail_dialogs.h"

#include "module/order_detail/order_pay_logic.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/navigation/controller_registry.h"
#include "shared_process.h"

namespace query_status_dialog_test {

// A reply kept until the test releases it.
FakeReply heldReply()
{
    FakeReply reply;
    reply.action = FakeReply::Action::Hold;
    return reply;
}

using Json = nlohmann::ordered_json;
const QString kStatus = QStringLiteral("shop/tessaryBusi/v1/queryPayStatus");
const QString kList = QStringLiteral("/shop/tessaryBusi/v1/listPayList");
constexpr int kOwner = 9118;

FakeReply status(const char *code)
{
    return FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "PAY1"}, {"payStatus", code}}}});
}

class QueryStatusDialogTest : public FeatureStageTest {
protected:
    QueryStatusDialogTest() : FeatureStageTest("order_detail") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        ControllerRegistry::instance().put(QStringLiteral("OrderPayLogic"), QString(), kOwner);
        OrderPayLogic::to()->busiOrderId = QStringLiteral("BO7");
        server.setReply(kList, FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}}));
    }
    void TearDown() override
    {
        ControllerRegistry::instance().releaseOwner(kOwner);
        FeatureStageTest::TearDown();
    }
    DialogHandle open(std::optional<QString> payId = QStringLiteral("PAY1"))
    {
        OrderDetailDialogs::WaitPaymentInputs inputs;
        inputs.busiOrderId = QStringLiteral("BO7");
        inputs.requestPayId = QStringLiteral("REQ1");
        if (payId)
            inputs.payId = *payId;
        const DialogHandle handle = DialogUtils::present(OrderDetailDialogs::waitPayment, inputs);
        EXPECT_TRUE(shown("queryStatusDialog"));
        return handle;
    }
    // One fake second; the query it is expected to send reaches the server before the next.
    void tick(bool expectQuery = true)
    {
        const qsizetype before = server.requestsTo(kStatus).size();
        clock.advance(1000);
        if (expectQuery) {
            EXPECT_TRUE(until([&] { return server.requestsTo(kStatus).size() > before; }));
        }
        harness->processEvents();
    }
};

TEST_F(QueryStatusDialogTest, AnOpenOutcomeIsAskedOn29TicksAndTheDialogClosesOnThe46th)
{
    load();
    server.setReply(kStatus, status("1"));
    const DialogHandle handle = open();
    // The count goes 44, 43, ... 0: a tick asks while it stays above 15.
    for (int left = 44; left >= 0; --left)
        tick(left > 15);
    EXPECT_EQ(server.requestsTo(kStatus).size(), 29);
    EXPECT_TRUE(handle.isOpen());
    const qsizetype lists = server.requestsTo(kList).size();
    tick(false);
    EXPECT_TRUE(gone("queryStatusDialog"));
    EXPECT_EQ(server.requestsTo(kStatus).size(), 29);
    ASSERT_TRUE(until([&] { return server.requestsTo(kList).size() > lists; }));
    EXPECT_TRUE(toastTexts().contains(Messages::text("payResultUnknownToast")));
    EXPECT_FALSE(toastTexts().contains(Messages::text("paySuccess")));
}

TEST_F(QueryStatusDialogTest, AFinalStatusClosesTheDialogAndReloadsThePayList)
{
    struct Case {
        const char *status;
        bool toastsSuccess;
    };
    for (const Case c : {Case{"2", true}, Case{"3", false}, Case{"6", false}}) {
        SCOPED_TRACE(c.status);
        load();
            toasts.toasts.clear();
        server.setReply(kStatus, status(c.status));
        const qsizetype lists = server.requestsTo(kList).size();
        const DialogHandle handle = open();
        tick();
        EXPECT_TRUE(gone("queryStatusDialog"));
        EXPECT_FALSE(handle.isOpen());
        ASSERT_TRUE(until([&] { return server.requestsTo(kList).size() > lists; }));
        EXPECT_EQ(toastTexts().contains(Messages::text("paySuccess")), c.toastsSuccess);
        const qsizetype queries = server.requestsTo(kStatus).size();
        clock.advance(5000);
        harness->processEvents();
        EXPECT_EQ(server.requestsTo(kStatus).size(), queries) << "the poll stops with the outcome";
    }
}

TEST_F(QueryStatusDialogTest, LateAnswersOnlyReloadAndClosingTheDialogStopsThePoll)
{
    load();
    // Held until the dialog has gone, then answered "paid".
    FakeReply held = status("2");
    held.action = FakeReply::Action::Hold;
    server.setReply(kStatus, held);
    DialogHandle handle = open(std::nullopt);
    clock.advance(1000);
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(Json::parse(server.requestsTo(kStatus).first().body.toStdString()),
              (Json{{"busiOrderId", "BO7"}, {"payId", nullptr}, {"requestPayId", "REQ1"}}));
    // The cashier's own dialog on top is not the wait dialog's to close.
    handle.close();
    ASSERT_TRUE(gone("queryStatusDialog"));
    PayDialogs::PayFailedInputs failedInputs;
    failedInputs.reason = QStringLiteral("x");
    const DialogHandle other = DialogUtils::present(PayDialogs::payFailed, failedInputs);
    ASSERT_TRUE(other.isOpen());
    const qsizetype lists = server.requestsTo(kList).size();
    server.releaseHeld(kStatus);
    ASSERT_TRUE(until([&] { return server.requestsTo(kList).size() > lists; }));
    EXPECT_TRUE(other.isOpen());
    EXPECT_FALSE(toastTexts().contains(Messages::text("paySuccess")));
    const qsizetype queries = server.requestsTo(kStatus).size();
    clock.advance(3000);
    harness->processEvents();
    EXPECT_EQ(server.requestsTo(kStatus).size(), queries);
}

TEST_F(QueryStatusDialogTest, Pictures)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        server.setReply(kStatus, heldReply());
        open();
        snapshotIn("module/order_detail", "query_status_dialog", language, country);
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
}

} // namespace query_status_dialog_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(QueryStatusDialogTest);
