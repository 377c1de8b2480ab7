// The payment dialogs' views opened through their dialog kinds on a 1920 x 1080 stage: taps reach
// their rules, and each dialog looks like its reference in zh_CN and en_US
// (tests/data/pay/<dialog>_<language>.png).

#include "pay_test_fixture.h"

#include "intl/messages_controller.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/shop_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"
#include "screenshot.h"

using ::testing::Field;
using ::testing::Optional;

namespace {

// One dialog of the screenshot case. The view name serves twice: as the name awaited on top of the
// navigator and as the start of the reference picture's name. Opening is a stored function because
// each dialog is opened once per language.
struct ViewCase {
    const char *view;
    std::function<void()> open;
};

// Opens a dialog kind with these inputs.
template <class Inputs, class Result> std::function<void()> kind(const DialogKind<Inputs, Result> &k, Inputs inputs)
{
    // The kind is captured by reference and must outlive the function, so a temporary kind would
    // dangle. The inputs are captured by value, so a second opening starts from the same inputs as
    // the first.
    return [&k, inputs] { DialogUtils::present(k, inputs); };
}

PayDialogs::AdvanceWaitInputs shownPayFirstWait()
{
    PayDialogs::AdvanceWaitInputs in;
    in.amount = 1800;
    in.busiOrderId = QStringLiteral("B1");
    in.paymentName = QStringLiteral("WeChat Pay");
    in.requestPayId = QStringLiteral("RQ1");
    return in;
}

PayDialogs::AfterWaitInputs shownDineInWait()
{
    PayDialogs::AfterWaitInputs in;
    in.busiOrderId = QStringLiteral("D1");
    in.paymentName = QStringLiteral("Alipay");
    in.requestPayId = QStringLiteral("RQ9");
    return in;
}

PayDialogs::QueryTimeoutInputs shownPayFirstTimeout()
{
    PayDialogs::QueryTimeoutInputs in;
    in.busiOrderId = QStringLiteral("B1");
    in.model = QStringLiteral("advancePay");
    in.payId = QStringLiteral("P1");
    in.paymentName = QStringLiteral("WeChat Pay");
    in.requestPayId = QStringLiteral("RQ1");
    in.amount = qint64(1800);
    return in;
}

PayDialogs::ScanInputs scanOf(qint64 amount, qint64 remain)
{
    PayDialogs::ScanInputs in;
    in.amount = amount;
    in.remainMoney = remain;
    return in;
}

// The cash keypad of 18.80 still due.
PayOrderCrashInputs cashOf(qint64 remain)
{
    // Payment type 1 makes this the cash keypad: it shows the line with the amount due and the
    // change, and it takes more than is due.
    PayOrderCrashInputs in;
    in.title = QStringLiteral("Cash");
    in.remainAmount = remain;
    in.paymentType = QStringLiteral("1");
    return in;
}

// A member's points: 100 points take off 100 fen, at most 1000 points, 50.00 still due.
PayOrderJifenInputs pointsOf(qint64 useScore, qint64 scoreToAmt)
{
    PayOrderJifenInputs in;
    in.discountBalanceScore = 100;
    in.discountAmount = 100;
    in.useScore = useScore;
    in.maxUseScore = 1000;
    in.scoreToAmt = scoreToAmt;
    in.memberId = QStringLiteral("M1");
    in.remainMoney = 5000;
    return in;
}

PayDialogs::PayFailedInputs failedRefreshing()
{
    PayDialogs::PayFailedInputs in;
    in.isRefresh = true;
    return in;
}

PayDialogs::MessageInputs orderChanged()
{
    PayDialogs::MessageInputs in;
    in.message = QStringLiteral("The order has changed.");
    return in;
}

PayDialogs::ReductionInputs dueFen(qint64 fen)
{
    PayDialogs::ReductionInputs in;
    in.remainAmount = fen;
    return in;
}

// The table is filled during static initialisation, before a fixture exists, so its inputs hold
// plain values only and nothing that depends on a language or a running stage. A kind is first
// used when its case is opened.
const ViewCase payViewCases[] = {
    {"AdvanceWaitPaymentDialog", kind(PayDialogs::advanceWait, shownPayFirstWait())},
    {"AfterWaitPaymentDialog", kind(PayDialogs::afterWait, shownDineInWait())},
    {"PayQueryTimeoutDialog", kind(PayDialogs::queryTimeout, shownPayFirstTimeout())},
    {"PayFailedDialog", kind(PayDialogs::payFailed, failedRefreshing())},
    {"IKnowDialog", kind(PayDialogs::iKnow, orderChanged())},
    {"ScanPayByTextFormDialog", kind(PayDialogs::scanPay, scanOf(1880, 1880))},
    {"PayOrderCrashDialog", kind(PayDialogs::payOrderCrash, cashOf(1880))},
    {"PayOrderDiscount", kind(PayDialogs::discountTotal, PayDialogs::DiscountInputs{})},
    {"PayOrderReduction", kind(PayDialogs::reductionTotal, dueFen(1260))},
    {"PayOrderJifenDialog", kind(PayDialogs::payPoints, pointsOf(300, 300))},
};

} // namespace

TEST_F(PayDialogTest, everyPaymentDialogLooksLikeItsReference)
{
    // Both checkouts are registered before the loop because the table mixes dialogs of the
    // pay-first and the dine-in counter. The pay-first port answers with an empty order id here.
    openPayFirst(QString());
    openDineIn();
    MessagesController::instance().addEngine(&harness.engine());
    ScreenScale::instance().setWindowWidth(1920);
    // Only the first pair names its type; the bare braces after it are converted to that type. The
    // language is the outer loop, so all ten dialogs are shown in Chinese first and then all ten
    // in English on the same stage, which makes twenty comparisons.
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        for (const ViewCase &c : payViewCases) {
            SCOPED_TRACE(c.view);
            c.open();
            // Opening is not finished when the call returns. Going on without the right view on
            // top would compare the picture of the page below or of another dialog, so a failure
            // here ends the case.
            ASSERT_TRUE(untilTopView(QString::fromLatin1(c.view)));
            ASSERT_TRUE(harness.settleScene());
            const QString name = QStringLiteral("pay/%1_%2_%3.png").arg(c.view, language, country);
            // A mismatch does not end the case, so the remaining dialogs are still compared. For
            // the failed payment in Chinese the name is pay/PayFailedDialog_zh_CN.png.
            EXPECT_TRUE(Screenshot::compare(harness.grab(), name, 0.01));
            // Closed through the navigator entry and not by a tap, since several of these dialogs
            // stay open on a tap outside. The events are processed so the closing is handled
            // before the next dialog opens.
            DialogHandle::route(nav().stack().last().id).close();
            harness.processEvents();
        }
    }
}

TEST_F(PayDialogTest, amountKeypadTapsGiveTheAmountInFen)
{
    Captured<qint64> result;
    PayOrderCrashInputs inputs = cashOf(1880);
    capture(DialogUtils::open(PayDialogs::payOrderCrash, std::move(inputs)), &result);
    ASSERT_TRUE(untilTopView("PayOrderCrashDialog"));
    harness.processEvents();
    // The keypad starts with the amount due, 1880 fen, written without the trailing zero. The
    // first digit tapped replaces this text, so 2 and 0 make 20 and not 18.820.
    EXPECT_EQ(harness.find("payOrderCrashAmount")->property("text").toString(), "￥18.8");
    ASSERT_TRUE(harness.click("payOrderCrashKey_2"));
    ASSERT_TRUE(harness.click("payOrderCrashKey_0"));
    harness.processEvents();
    // This case sets no language itself and expects the Chinese line. 20 yuan are 2000 fen, and
    // 2000 less the 1880 due leaves 120 fen of change.
    EXPECT_EQ(harness.find("payOrderCrashCashLine")->property("text").toString(),
              QStringLiteral("应收￥") + IntFormating::currencyFormatWithDef(1880) + QStringLiteral("，找零￥")
                  + IntFormating::currencyFormatWithDef(120));
    ASSERT_TRUE(harness.click("payOrderCrashConfirm"));
    // The result comes back through the awaited opening, not from the tap itself, so events are
    // processed until it is there.
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return result.done;
    }));
    // Confirm hands back what the customer gave, 2000 fen, and not the 1880 due; the change is not
    // taken off.
    EXPECT_EQ(result.value, std::optional<qint64>(2000));
}

TEST_F(PayDialogTest, scanPayFieldTakesTheScannedCodeOnEnter)
{
    Captured<ScanResult> result;
    PayDialogs::ScanInputs inputs;
    inputs.amount = 1260;
    capture(DialogUtils::open(PayDialogs::scanPay, std::move(inputs)), &result);
    ASSERT_TRUE(untilTopView("ScanPayByTextFormDialog"));
    harness.processEvents();
    QQuickItem *field = harness.find("scanPayCodeField");
    ASSERT_NE(field, nullptr);
    // The keys below go to the window and not to the field, so they arrive only if the field has
    // the focus from the start, without a tap.
    EXPECT_TRUE(field->hasActiveFocus());
    for (const char *ch : {"1", "3", "4", "5", "6", "7"})
        QTest::keyClick(harness.window(), ch[0]);
    harness.pressKey(Qt::Key_Return);
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return result.done;
    }));
    const std::optional<ScanResult> scan = result.value;
    // The optional is empty when the dialog closes without a code, so it is checked before it is
    // read.
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->payCode, "134567");
    EXPECT_EQ(scan->payMoney, 1260);
}

// Taps on the keypads of the whole-order dialogs reach the open checkout, as the cashier types them.
TEST_F(PayDialogTest, theWholeOrderKeypadsTakeTheCashiersTaps)
{
    MockAfterAccountCashierPort &checkout = openDineIn();
    // The business mode is set on the shared ShopManager before the first dialog opens.
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    Messages::instance().setLocale("en", "US");

    struct TapCase {
        const char *view;
        std::function<void()> open;
        QStringList taps;
        QString shown; // the display's text before confirming
        ::testing::Matcher<const OrderDiscount &> sent;
    };
    // In English the typed rate is the part taken off: 25 is sent as a paid rate of 100 - 25 = 75.
    // In the reduction row the keys 1 2 . 6 reach 12.6, which is all of the 1260 fen due, so the
    // last 1 would make 12.61 and leaves the text as it was.
    const TapCase cases[] = {
        {"PayOrderDiscount", kind(PayDialogs::discountTotal, PayDialogs::DiscountInputs{}), {"discountKey_2", "discountKey_5"}, "25",
         ::testing::AllOf(Field(&OrderDiscount::discountType, Optional(QStringLiteral("8"))),
                          Field(&OrderDiscount::orderRate, Optional(qint64(75))))},
        {"PayOrderReduction", kind(PayDialogs::reductionTotal, dueFen(1260)),
         {"reductionKey_1", "reductionKey_2", "reductionKey_.", "reductionKey_6", "reductionKey_1"}, "12.6",
         ::testing::AllOf(Field(&OrderDiscount::discountType, Optional(QStringLiteral("9"))),
                          Field(&OrderDiscount::orderReduceAmt, Optional(qint64(1260))))},
    };
    for (const TapCase &c : cases) {
        SCOPED_TRACE(c.view);
        c.open();
        ASSERT_TRUE(untilTopView(QString::fromLatin1(c.view)));
        harness.processEvents();
        // A successful click only says that the key was found and tapped. Whether the keypad
        // accepted it shows in the display text below.
        for (const QString &key : c.taps)
            ASSERT_TRUE(harness.click(key)) << key.toStdString();
        harness.processEvents();
        EXPECT_TRUE(harness.find("orderDiscountDisplay")->property("text").toString().contains(c.shown))
            << harness.find("orderDiscountDisplay")->property("text").toString().toStdString();
        // The expectation has to stand before the confirming tap, which triggers the call. It is
        // verified and cleared in each round, so the matcher of one dialog does not answer for the
        // next.
        EXPECT_CALL(checkout, setDiscount(c.sent));
        ASSERT_TRUE(harness.click("orderDiscountDetermine"));
        // An empty view name means the page is on top again, so confirming has closed the dialog.
        ASSERT_TRUE(untilTopView(QString()));
        ::testing::Mock::VerifyAndClearExpectations(&checkout);
    }

    // Points: one calculation half a second after the last key, then confirm hands back the points.
    server.setReply("vip/memberMgt/v1/calculateMemberScoreAmt",
                    FakeReply::envelope("00", "ok", {{"data", {{"useScore", 250}, {"scoreToAmt", 250}}}}));
    Captured<QString> points;
    PayOrderJifenInputs pointsInputs = pointsOf(0, 0);
    capture(DialogUtils::open(PayDialogs::payPoints, std::move(pointsInputs)), &points);
    ASSERT_TRUE(untilTopView("PayOrderJifenDialog"));
    harness.processEvents();
    for (const char *key : {"confirmPadKey_2", "confirmPadKey_5", "confirmPadKey_0"})
        ASSERT_TRUE(harness.click(key)) << key;
    // The typed points show at once; the server is asked only later.
    EXPECT_EQ(harness.find("payOrderJifenPoints")->property("text").toString(), "250");
    // Only the fake clock moves, so the half second costs no real time and the request cannot go
    // out earlier.
    clock.advance(500);
    ASSERT_TRUE(until([&] { return server.requestsTo("vip/memberMgt/v1/calculateMemberScoreAmt").size() == 1; }));
    // The request has arrived, but its answer may still be on the way. Confirm is tapped only
    // after the answer has been handled.
    settle();
    ASSERT_TRUE(harness.click("confirmPadKey_queRen"));
    ASSERT_TRUE(until([&] {
        harness.processEvents();
        return points.done;
    }));
    EXPECT_EQ(points.value, std::optional<QString>(QStringLiteral("250")));
    // Three keys and the confirmation still make one request in all.
    EXPECT_EQ(server.requestsTo("vip/memberMgt/v1/calculateMemberScoreAmt").size(), 1);
}

// How each payment dialog is shown, as the checkouts rely on it: which close on a tap outside,
// which the opener waits for, the route names the log shows, scan pay opened for the caller's view
// holding the blind scan, and the amount of scan pay changeable unless the caller says otherwise.
TEST(PayDialogKinds, eachIsShownAsItsCheckoutsExpect)
{
    struct Row {
        // The kinds differ in their input and result types, so the table holds them through their
        // common base.
        const DialogKindBase *kind;
        DialogMechanism mechanism;
        bool tapOutsideCloses;
        bool waits;
        const char *routeName;
        const char *pausesBlindScan;
    };
    const Row rows[] = {
        {&PayDialogs::iKnow, DialogMechanism::modalRoute, false, true, "", ""},
        {&PayDialogs::payFailed, DialogMechanism::modalRoute, false, false, "", ""},
        {&PayDialogs::advanceWait, DialogMechanism::modalRoute, false, false, "", ""},
        {&PayDialogs::afterWait, DialogMechanism::modalRoute, false, false, "", ""},
        {&PayDialogs::queryTimeout, DialogMechanism::modalRoute, false, false, "", ""},
        {&PayDialogs::scanPay, DialogMechanism::contextDialog, false, true, "", "scanPayDialog"},
        {&PayDialogs::payOrderCrash, DialogMechanism::modalRoute, true, true, "showPayOrderCrashDialog", ""},
        {&PayDialogs::payPoints, DialogMechanism::modalRoute, false, true, "showPayOrderJFDialog", ""},
        {&PayDialogs::reductionTotal, DialogMechanism::modalRoute, true, false, "", ""},
        {&PayDialogs::discountTotal, DialogMechanism::modalRoute, true, false, "", ""},
    };
    // Only the constants of the kinds are read, so this case needs neither the stage nor the
    // fixture.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.kind->name().toStdString());
        const DialogOptions &o = r.kind->options();
        EXPECT_EQ(o.mechanism, r.mechanism);
        EXPECT_EQ(o.tapOutsideCloses, r.tapOutsideCloses);
        EXPECT_EQ(o.waits, r.waits);
        EXPECT_EQ(o.routeName.toStdString(), r.routeName);
        EXPECT_EQ(o.pausesBlindScan.toStdString(), r.pausesBlindScan);
    }
    // These defaults hold when the caller passes nothing for the property.
    EXPECT_TRUE(PayDialogs::scanPay.defaultProperties().value(QStringLiteral("editPrice")).toBool());
    EXPECT_FALSE(PayDialogs::payFailed.defaultProperties().value(QStringLiteral("isRefresh")).toBool());
    EXPECT_FALSE(PayDialogs::payOrderCrash.defaultProperties().value(QStringLiteral("isVip")).toBool());
    EXPECT_FALSE(PayDialogs::payOrderCrash.defaultProperties().value(QStringLiteral("isAaPay")).toBool());
}
