// A deposit used at the dine-in checkout through the program's start wiring and root view at 1920 x
// 1080, with only the merchant server faked: the cashier taps the shop's deposit method, searches,
// confirms; a binding the server refuses keeps the confirmation open, the second press binds and
// the bill read again shows what is still owed.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "intl/messages.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/app_bar/progress_dialog_logic.h"
#include "pub/ext/int_formating.h"
#include "post_order_paths.h"

namespace earnest_money_dine_in_flow_test {

using Json = nlohmann::ordered_json;

const QString searchPath = QStringLiteral("shop/tessaryBusi/v1/queryDepositListInPay");
const QString bindPath = QStringLiteral("shop/tessaryBusi/v1/orderBindDeposit");

// Builds the bill the preview request answers with: three lines of 3000 each, one piece apiece, so
// the totals are 9000. Top-level keys in `extra` are added to it.
Json dineInBill(Json extra = Json::object())
{
    Json lines = Json::array();
    for (const char *name : {"宫保鸡丁 Kung Pao", "扬州炒饭 Fried rice", "清蒸鲈鱼 Sea bass"})
        lines.push_back({{"itemId", std::string("i-") + name}, {"skuName", name}, {"price", 3000}, {"num", 1},
                         {"spuType", "0"}, {"uuid", std::string("u-") + name}});
    Json bill = {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 9000},
                 {"goodsAmount", 9000}, {"totalAmount", 9000}};
    // Assigning by key means an extra with a name already in the bill replaces that value instead
    // of adding a second one.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        bill[it.key()] = it.value();
    return bill;
}

// The same shape serves as a search hit and as an entry of the bill's `tessaryDepositList`. Total
// and remaining amount are equal, so the deposit is one nothing has been taken from yet.
Json depositHit(const char *id, qint64 remain)
{
    return {{"depositId", id}, {"depositNo", std::string("DJ-") + id}, {"customerName", "王芳"},
            {"customerPhoneNo", "13912345678"}, {"totalAmount", remain}, {"remainAmount", remain},
            {"depositPayType", "2"}, {"depositPaymentName", "微信 WeChat"}};
}

struct EarnestMoneyDineInFlowTest : TableRootViewTest {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"payDeposit"});
        // The shop also takes deposits: its method list as a login loads it.
        Json methods = shopPaymentRows();
        // The test finds the tile by this `paymentName`, so the two texts must stay the same.
        methods.push_back({{"id", "dep1"}, {"paymentType", "12"}, {"paymentName", "定金"}, {"cashierShow", "1"},
                           {"source", "3"}, {"status", "1"}, {"cashBoxOpen", "0"}});
        server.setReply("shop/shopManage/v1/shopPaymentList", FakeReply::envelope("00", "ok", {{"rows", methods}}));
        // The reply above has to be in place before this query, and the wait ends only when the
        // query has finished, so the list is loaded before the root view is.
        QCoro::waitFor(ProgressDialogLogic::queryPaymentList());
        server.setReply(previewPath, FakeReply::envelope("00", "ok", dineInBill()));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                        FakeReply::envelope("00", "ok", {{"payList", Json::array()}}));
    }
    void TearDown() override
    {
        closeRoot();
        MoneyUnit::setAutoMoneyUnitProvider({});
        TableRootViewTest::TearDown();
    }
    // Null until the checkout page has registered its logic, so polling conditions test the
    // pointer first; the test body dereferences it only after `openCheckout()`.
    static AfterAccountCashierLogic *checkout()
    {
        return AfterAccountCashierLogic::isRegistered() ? AfterAccountCashierLogic::to() : nullptr;
    }
    void openCheckout()
    {
        // The order id B12 is the one in `dineInBill()` and the one the binding request is
        // expected to carry.
        const auto table = std::make_shared<TableInfo>(QStringLiteral("A1"), QStringLiteral("B12"), QStringLiteral("C12"),
                                                       3, 4, QStringLiteral("T12"), QStringLiteral("2"));
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                      {{QStringLiteral("tableKey"), QVariant::fromValue(table)}});
        // A total above zero shows that the bill's answer has arrived, not merely that the page
        // exists.
        ASSERT_TRUE(until([&] { return checkout() && checkout()->totalAmount > 0; }));
        // A tap lands only once the page has slid in and no request's loading overlay covers it.
        ASSERT_TRUE(harness->waitFor([&] {
            clock.advance(100);
            return !pageSliding(QStringLiteral("afterAccountCashier")) && !RequestLoading::isShown();
        }));
        settle();
    }
    bool shows(const char *name)
    {
        // Each poll moves the test's clock on by 50, so whatever waits on that clock can progress
        // while the item is looked for.
        return until([&] {
            clock.advance(50);
            return onScreen(QString::fromLatin1(name)) != nullptr;
        });
    }
    QString settleText() const
    {
        const QQuickItem *text = onScreen(QStringLiteral("billSettleText"));
        // The placeholder makes a missing item fail the text comparison readably instead of
        // dereferencing null.
        return text ? text->property("text").toString() : QStringLiteral("<missing>");
    }
};

TEST_F(EarnestMoneyDineInFlowTest, aRefusedBindingKeepsTheConfirmationAndTheSecondPressBindsAndRefreshesTheBill)
{
    server.setReply(searchPath, FakeReply::envelope("00", "ok", {{"rows", {depositHit("D1", 9900), depositHit("D2", 3000)}}}));
    // The queued refusal answers the first press only; the standing reply below it answers the
    // second.
    server.enqueueReply(bindPath, FakeReply::envelope("99", "deposit is used"));
    server.setReply(bindPath, FakeReply::envelope("00", "ok"));
    loadRoot();
    openCheckout();
    const QString owedBefore = settleText();
    EXPECT_TRUE(owedBefore.endsWith(IntFormating::currencyFormatWithDef(9000))) << owedBefore.toStdString();

    QQuickItem *tile = payTile(QStringLiteral("定金"));
    ASSERT_TRUE(tile);
    ASSERT_TRUE(harness->click(tile));
    ASSERT_TRUE(shows("earnestMoneyOrderSearch"));
    for (const char *key : {"1", "3", "9", "1", "queRen"})
        ASSERT_TRUE(tap(QStringLiteral("confirmPadKey_") + QLatin1String(key)));
    ASSERT_TRUE(shows("earnestMoneyOrderListCard1"));
    EXPECT_EQ(Json::parse(server.requestsTo(searchPath).first().body.toStdString()), (Json{{"searchParam", "1391"}}));
    // Cards count from 0, so this is D2 with 3000. Picking the second hit shows that the tapped
    // deposit is bound, not simply the first one.
    ASSERT_TRUE(tap(QStringLiteral("earnestMoneyOrderListCard1")));
    ASSERT_TRUE(shows("earnestMoneyConsumptionConfirm"));

    // Baseline for both presses: the count must stay equal after the refusal and rise after the
    // binding.
    const int previews = int(server.requestsTo(previewPath).size());
    ASSERT_TRUE(tap(QStringLiteral("earnestMoneyConsumptionConfirm")));
    ASSERT_TRUE(until([&] { return server.requestsTo(bindPath).size() == 1; }));
    // The request count rises before its answer is handled; settling first lets the refusal take
    // effect before the checks below.
    settle();
    EXPECT_NE(onScreen(QStringLiteral("earnestMoneyConsumption")), nullptr) << "a refused binding keeps it open";
    EXPECT_EQ(int(server.requestsTo(previewPath).size()), previews) << "nothing was bound, the bill stays";
    EXPECT_TRUE(checkout()->depositList.isEmpty());

    // The server now lists the bound deposit on the bill: 30.00 of the 90.00 is covered.
    server.setReply(previewPath,
                    FakeReply::envelope("00", "ok", dineInBill({{"tessaryDepositList", {depositHit("D2", 3000)}}})));
    // The second tap has to wait until the button is enabled again after the refused request.
    ASSERT_TRUE(until([&] {
        clock.advance(50);
        const QQuickItem *confirm = onScreen(QStringLiteral("earnestMoneyConsumptionConfirm"));
        return confirm && confirm->isEnabled();
    }));
    ASSERT_TRUE(tap(QStringLiteral("earnestMoneyConsumptionConfirm")));
    ASSERT_TRUE(until([&] { return int(server.requestsTo(previewPath).size()) > previews; }));
    ASSERT_EQ(server.requestsTo(bindPath).size(), 2);
    EXPECT_EQ(Json::parse(server.requestsTo(bindPath).last().body.toStdString()),
              (Json{{"busiOrderId", "B12"}, {"depositId", "D2"}}));
    EXPECT_TRUE(until([&] {
        clock.advance(50);
        return onScreen(QStringLiteral("earnestMoneyConsumption")) == nullptr;
    }));
    // The repeated preview request was only seen as sent above; the list fills once its answer has
    // been applied.
    ASSERT_TRUE(until([&] { return checkout()->depositList.size() == 1; }));
    EXPECT_EQ(checkout()->depositDeductAmount, 3000);
    // 9000 less the deposit's 3000 leaves 6000. The text is polled because it may follow the
    // logic's values a little later.
    EXPECT_TRUE(until([&] {
        settle();
        return settleText().endsWith(IntFormating::currencyFormatWithDef(6000));
    })) << settleText().toStdString();
    noWarnings();
}

} // namespace earnest_money_dine_in_flow_test
