// The payment dialogs' views opened through their dialog rows on a 1920 x 1080 stage: taps reach
// their rules, and each dialog looks like its reference in zh_CN and en_US
// (tests/data/pay/<dialog>_<language>.png).

#include "pay_test_fixture.h"

#include "intl/messages_controller.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/shop_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"
#include "screenshot.h"

using ::testing::Field;
using ::testing::Optional;

namespace {

struct ViewCase {
    const char *entry;
    const char *view;
    QVariantMap values;
};

const ViewCase payViewCases[] = {
    {"showAdvanceWaitPaymentDialog", "AdvanceWaitPaymentDialog",
     {{"amount", 1800}, {"busiOrderId", "B1"}, {"paymentName", "WeChat Pay"}, {"requestPayId", "RQ1"}}},
    {"showAfterWaitPaymentDialog", "AfterWaitPaymentDialog",
     {{"busiOrderId", "D1"}, {"paymentName", "Alipay"}, {"requestPayId", "RQ9"}}},
    {"showPayQueryTimeoutDialog", "PayQueryTimeoutDialog",
     {{"busiOrderId", "B1"}, {"model", "advancePay"}, {"payId", "P1"}, {"paymentName", "WeChat Pay"},
      {"requestPayId", "RQ1"}, {"amount", 1800}}},
    {"showPayFailedDialog", "PayFailedDialog", {{"reason", ""}, {"isRefresh", true}}},
    {"showIKnowDialog", "IKnowDialog", {{"message", "The order has changed."}}},
    {"showScanDialog", "ScanPayByTextFormDialog", {{"amount", 1880}, {"remainMoney", 1880}}},
    {"showPayOrderCrashDialog", "PayOrderCrashDialog",
     {{"title", "Cash"}, {"remainAmount", 1880}, {"paymentType", "1"}}},
    {"showPayDiscountTotal", "PayOrderDiscount", {}},
    {"showPayReductionTotal", "PayOrderReduction", {{"remainAmount", 1260}}},
    {"showPayOrderJFDialog", "PayOrderJifenDialog",
     {{"discountBalanceScore", 100}, {"discountAmount", 100}, {"useScore", 300}, {"maxUseScore", 1000},
      {"scoreToAmt", 300}, {"memberId", "M1"}, {"remainMoney", 5000}}},
};

} // namespace

TEST_F(PayDialogTest, everyPaymentDialogLooksLikeItsReference)
{
    openPayFirst(QString());
    openDineIn();
    MessagesController::instance().addEngine(&harness.engine());
    ScreenScale::instance().setWindowWidth(1920);
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        for (const ViewCase &c : payViewCases) {
            SCOPED_TRACE(c.view);
            DialogArgs args;
            args.values = c.values;
            DialogUtils::openEntry(QString::fromLatin1(c.entry), args);
            ASSERT_TRUE(untilTopView(QString::fromLatin1(c.view)));
            ASSERT_TRUE(harness.settleScene());
            const QString name = QStringLiteral("pay/%1_%2_%3.png").arg(c.view, language, country);
            EXPECT_TRUE(Screenshot::compare(harness.grab(), name, 0.01));
            DialogHandle::route(nav().stack().last().id).close();
            harness.processEvents();
        }
    }
}

TEST_F(PayDialogTest, amountKeypadTapsGiveTheAmountInFen)
{
    Captured<qint64> result;
    DialogArgs args;
    args.values = {{"title", "Cash"}, {"remainAmount", 1880}, {"paymentType", "1"}};
    capture(DialogUtils::showPayOrderCrashDialog(args), &result);
    ASSERT_TRUE(untilTopView("PayOrderCrashDialog"));
    harness.processEvents();
    EXPECT_EQ(harness.find("payOrderCrashAmount")->property("text").toString(), "￥18.8");
    ASSERT_TRUE(harness.click("payOrderCrashKey_2"));
    ASSERT_TRUE(harness.click("payOrderCrashKey_0"));
    harness.processEvents();
    EXPECT_EQ(harness.find("payOrderCrashCashLine")->property("text").toString(),
              QStringLiteral("应收￥") + IntFormating::currencyFormatWithDef(1880) + QStringLiteral("，找零￥")
                  + IntFormating::currencyFormatWithDef(120));
    ASSERT_TRUE(harness.click("payOrderCrashConfirm"));
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return result.done;
    }));
    EXPECT_EQ(result.value, std::optional<qint64>(2000));
}

TEST_F(PayDialogTest, scanPayFieldTakesTheScannedCodeOnEnter)
{
    Captured<QVariant> result;
    DialogArgs args;
    args.values = {{"amount", 1260}};
    capture(DialogUtils::showScanDialog(args), &result);
    ASSERT_TRUE(untilTopView("ScanPayByTextFormDialog"));
    harness.processEvents();
    QQuickItem *field = harness.find("scanPayCodeField");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->hasActiveFocus());
    for (const char *ch : {"1", "3", "4", "5", "6", "7"})
        QTest::keyClick(harness.window(), ch[0]);
    harness.pressKey(Qt::Key_Return);
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return result.done;
    }));
    const std::optional<ScanResult> scan = ScanResult::fromVariant(result.value);
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->payCode, "134567");
    EXPECT_EQ(scan->payMoney, 1260);
}

// Taps on the keypads of the whole-order dialogs reach the open checkout, as the cashier types them.
TEST_F(PayDialogTest, theWholeOrderKeypadsTakeTheCashiersTaps)
{
    MockAfterAccountCashierPort &checkout = openDineIn();
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    Messages::instance().setLocale("en", "US");

    struct TapCase {
        const char *entry;
        const char *view;
        QVariantMap values;
        QStringList taps;
        QString shown; // the display's text before confirming
        ::testing::Matcher<const OrderDiscount &> sent;
    };
    const TapCase cases[] = {
        {"showPayDiscountTotal", "PayOrderDiscount", {}, {"discountKey_2", "discountKey_5"}, "25",
         ::testing::AllOf(Field(&OrderDiscount::discountType, Optional(QStringLiteral("8"))),
                          Field(&OrderDiscount::orderRate, Optional(qint64(75))))},
        {"showPayReductionTotal", "PayOrderReduction", {{"remainAmount", 1260}},
         {"reductionKey_1", "reductionKey_2", "reductionKey_.", "reductionKey_6", "reductionKey_1"}, "12.6",
         ::testing::AllOf(Field(&OrderDiscount::discountType, Optional(QStringLiteral("9"))),
                          Field(&OrderDiscount::orderReduceAmt, Optional(qint64(1260))))},
    };
    for (const TapCase &c : cases) {
        SCOPED_TRACE(c.view);
        DialogArgs args;
        args.values = c.values;
        DialogUtils::openEntry(QString::fromLatin1(c.entry), args);
        ASSERT_TRUE(untilTopView(QString::fromLatin1(c.view)));
        harness.processEvents();
        for (const QString &key : c.taps)
            ASSERT_TRUE(harness.click(key)) << key.toStdString();
        harness.processEvents();
        EXPECT_TRUE(harness.find("orderDiscountDisplay")->property("text").toString().contains(c.shown))
            << harness.find("orderDiscountDisplay")->property("text").toString().toStdString();
        EXPECT_CALL(checkout, setDiscount(c.sent));
        ASSERT_TRUE(harness.click("orderDiscountDetermine"));
        ASSERT_TRUE(untilTopView(QString()));
        ::testing::Mock::VerifyAndClearExpectations(&checkout);
    }

    // Points: one calculation half a second after the last key, then confirm hands back the points.
    server.setReply("vip/memberMgt/v1/calculateMemberScoreAmt",
                    FakeReply::envelope("00", "ok", {{"data", {{"useScore", 250}, {"scoreToAmt", 250}}}}));
    Captured<QString> points;
    DialogArgs args;
    args.values = {{"discountBalanceScore", 100}, {"discountAmount", 100}, {"useScore", 0}, {"maxUseScore", 1000},
                   {"scoreToAmt", 0}, {"memberId", "M1"}, {"remainMoney", 5000}};
    capture(DialogUtils::showPayOrderJFDialog(args), &points);
    ASSERT_TRUE(untilTopView("PayOrderJifenDialog"));
    harness.processEvents();
    for (const char *key : {"confirmPadKey_2", "confirmPadKey_5", "confirmPadKey_0"})
        ASSERT_TRUE(harness.click(key)) << key;
    EXPECT_EQ(harness.find("payOrderJifenPoints")->property("text").toString(), "250");
    clock.advance(500);
    ASSERT_TRUE(until([&] { return server.requestsTo("vip/memberMgt/v1/calculateMemberScoreAmt").size() == 1; }));
    settle();
    ASSERT_TRUE(harness.click("confirmPadKey_queRen"));
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return points.done;
    }));
    EXPECT_EQ(points.value, std::optional<QString>(QStringLiteral("250")));
    EXPECT_EQ(server.requestsTo("vip/memberMgt/v1/calculateMemberScoreAmt").size(), 1);
}
