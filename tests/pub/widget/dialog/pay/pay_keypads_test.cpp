// The amount keypads, the whole-order rate and reduction keypads, the points dialog and scan pay,
// key by key: what each key makes of the text, what is refused, and what confirm hands on.

#include "pay_test_fixture.h"

#include "dialog_probe.h"
#include "program_wiring.h"

#include "pub/ext/int_formating.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/pay_keypad_states.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"

using ::testing::_;
using ::testing::Field;
using ::testing::Optional;

namespace {

// One key sequence on a fresh keypad. The keys after a refused one are still pressed, so the text,
// the cash line and the amount describe the state after the whole sequence.
struct KeyCase {
    const char *name;
    PayOrderCrashInputs inputs;
    QStringList keys;
    QString text;           // the amount text after the keys
    int refusedAt;          // index of the first refused key, -1 when none
    QString toast;          // the toast key of the refusal
    QString cashLine;       // the cash line after the keys (cash only)
    // The amount in fen that confirm would hand on, read from the text as it stands, even after a
    // refused key.
    std::optional<qint64> confirmed;
};

// The cash line in Chinese, amounts in the shop's money format.
QString cashText(qint64 remain, const char *word, qint64 rest)
{
    // The last amount is passed without a sign; the word before it tells whether it is change or
    // still lacking. The amounts go through the same formatter as elsewhere, so the expected text
    // does not fix the number of decimals itself.
    return QStringLiteral("应收￥") + IntFormating::currencyFormatWithDef(remain) + QStringLiteral("，")
        + QString::fromUtf8(word) + QStringLiteral("￥") + IntFormating::currencyFormatWithDef(rest);
}

// A null type leaves the payment type empty. The order amount matters only when nothing remains,
// as the prefill case shows.
PayOrderCrashInputs crashInputs(const char *type, qint64 remain, qint64 order = 0)
{
    PayOrderCrashInputs in;
    in.paymentType = type ? QString::fromLatin1(type) : QString();
    in.remainAmount = remain;
    in.orderAmount = order;
    return in;
}

} // namespace

TEST_F(PayDialogTest, cashAndAmountKeypadCases)
{
    // Cash may normally exceed the amount due, but not for a split bill: with 23.50 due, 5 is
    // taken and the 0 that would make 50 is refused.
    PayOrderCrashInputs aa = crashInputs("1", 2350);
    aa.isAaPay = true;
    // An ignored key is not a refused one: a third decimal or a leading point changes nothing, yet
    // counts as accepted. A single 0 is replaced by the next digit, so 0 0 00 7 gives 7, while a
    // leading 00 stays and 5 makes 005. For other methods the limit itself is allowed: with 6.00
    // due, 6.0 stands and the 1 that would make 6.01 is refused. The thirteenth integer digit of
    // cash is refused without a toast.
    const KeyCase cases[] = {
        {"cash change", crashInputs("1", 1880), {"2", "0"}, "20", -1, {}, cashText(1880, "找零", 120), 2000},
        {"cash lacking", crashInputs("1", 1880), {"1", "5"}, "15", -1, {}, cashText(1880, "还需", 380), 1500},
        {"cash 00 first", crashInputs("1", 1880), {"00", "8"}, "008", -1, {}, cashText(1880, "还需", 1080), 800},
        {"non-cash refused at the cent", crashInputs("3", 600), {"6", ".", "0", "1"}, "6.0", 3,
         "inputAmountThanPayTips", {}, 600},
        {"non-cash up to the limit", crashInputs("3", 1000), {"1", "0", "."}, "10.", -1, {}, {}, 1000},
        {"point first", crashInputs("3", 2500), {".", "."}, "", -1, {}, {}, 0},
        {"third decimal ignored", crashInputs(nullptr, 99900), {"1", "2", ".", "3", "4", "5"}, "12.34", -1, {}, {},
         1234},
        {"00 after one decimal", crashInputs(nullptr, 99900), {"1", ".", "5", "00"}, "1.50", -1, {}, {}, 150},
        {"zero kept", crashInputs(nullptr, 99900), {"0", "0", "00", "7"}, "7", -1, {}, {}, 700},
        {"zero point", crashInputs(nullptr, 99900), {"0", "."}, "0.", -1, {}, {}, 0},
        {"00 then 5", crashInputs(nullptr, 99900), {"00", "5"}, "005", -1, {}, {}, 500},
        {"split bill cash is limited", aa, {"5", "0"}, "5", 1, "inputAmountThanPayTips", {}, 500},
        {"cash has at most 12 integer digits", crashInputs("1", 100),
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "3"}, "123456789012", 12, {}, {},
         12345678901200},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives as long as the test, so toasts of the previous row would otherwise be
        // counted for this one.
        toasts.toasts.clear();
        PayOrderCrashDialogState state;
        state.setInputs(c.inputs);
        // Keeps the index of the first refusal only; later refusals do not overwrite it.
        int refused = -1;
        for (int i = 0; i < c.keys.size(); ++i)
            if (!state.pressKey(c.keys.at(i)) && refused < 0)
                refused = i;
        EXPECT_EQ(state.amountText(), c.text);
        EXPECT_EQ(refused, c.refusedAt);
        // The whole list is compared, so a row without a toast key also proves that nothing was
        // shown, and a refusal shows its message exactly once.
        EXPECT_EQ(toasts.messages(), c.toast.isEmpty() ? QStringList() : QStringList{Messages::text(c.toast)});
        if (!c.cashLine.isEmpty()) {
            EXPECT_EQ(state.cashLine(), c.cashLine);
        }
        // Read without pressing confirm: 6.0 gives 600 fen, a trailing point as in 10. gives 1000,
        // and an empty text gives 0.
        EXPECT_EQ(state.confirmedAmount(), c.confirmed);
    }
}

// Another language joins the label to its amount and one clause to the next as it writes them:
// "Forderung ￥18.8, Wechselgeld ￥1.2", never the Chinese comma glued to German words.
TEST_F(PayDialogTest, theCashLineIsJoinedAsTheLanguageWritesIt)
{
    // Both rows use the same amounts and keys, 1880 due and 2000 given, so only the wording and
    // the joining differ.
    const struct {
        const char *language, *country;
        QString expected;
    } lines[] = {
        {"de", "DE", QStringLiteral("Forderung ￥") + IntFormating::currencyFormatWithDef(1880) + QStringLiteral(", Wechselgeld ￥")
                         + IntFormating::currencyFormatWithDef(120)},
        {"zh", "CN", cashText(1880, "找零", 120)},
    };
    for (const auto &line : lines) {
        SCOPED_TRACE(line.language);
        Messages::instance().setLocale(QString::fromLatin1(line.language), QString::fromLatin1(line.country));
        PayOrderCrashDialogState state;
        state.setInputs(crashInputs("1", 1880));
        state.pressKey(QStringLiteral("2"));
        state.pressKey(QStringLiteral("0"));
        EXPECT_EQ(state.cashLine(), line.expected);
    }
}

TEST_F(PayDialogTest, cashKeypadPrefillAndDeleteKeepTheFirstKeyReplacingTheText)
{
    // The amount still due comes first. When it is 0 the order amount takes its place, so 0
    // remaining of an order of 3000 fen starts at 30 yuan.
    const std::tuple<PayOrderCrashInputs, QString> prefills[] = {
        {crashInputs("3", 2500), IntFormating::currencyFormatWithDef(2500)},
        {crashInputs("3", 0, 3000), IntFormating::currencyFormatWithDef(3000)},
        {crashInputs("3", 5), IntFormating::currencyFormatWithDef(5)},
    };
    for (const auto &[inputs, text] : prefills) {
        PayOrderCrashDialogState state;
        state.setInputs(inputs);
        EXPECT_EQ(state.amountText(), text);
    }
    // A method's default amount replaces the amount due; a default of 0 is none (the dialog never
    // starts at 0.00 while something is due).
    const QString tenYuan = IntFormating::currencyFormatWithDef(1000);
    const QString due = IntFormating::currencyFormatWithDef(2500);
    // With 2500 fen due, a default of 1000 wins, while 0 and -5 are passed over and the amount due
    // stays.
    for (const auto &[fallback, text] : {std::pair<qint64, QString>{1000, tenYuan}, {0, due}, {-5, due}}) {
        SCOPED_TRACE(fallback);
        PayOrderCrashInputs inputs = crashInputs("1", 2500);
        inputs.defaultPaymentAmount = fallback;
        PayOrderCrashDialogState state;
        state.setInputs(inputs);
        EXPECT_EQ(state.amountText(), text);
    }
    PayOrderCrashDialogState state;
    state.setInputs(crashInputs("3", 2500));
    // Deleting takes one character off the prefill but does not count as typing: the 8 that
    // follows still replaces the whole text instead of being added to it.
    state.deleteKey();
    EXPECT_EQ(state.amountText(), due.chopped(1));
    state.pressKey("8");
    EXPECT_EQ(state.amountText(), "8");

    // Nothing remains, the order amount is prefilled, and confirm refuses it for a non-cash method.
    PayOrderCrashDialogState overdue;
    overdue.setInputs(crashInputs("3", 0, 3000));
    // The prefill never went through the check made on each key, so confirm has to check the
    // amount itself: 3000 fen against 0 remaining. It shows a different message from the one for a
    // refused key.
    overdue.confirm();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("inputAmountThanPayReset")});
}

TEST_F(PayDialogTest, memberBalanceKeypadPrefillsTheBalanceAndOpensTheRechargeAlert)
{
    // The members' wiring installs the recharge the alert offers.
    addProgramFeatures();
    // The balance of 1200 fen does not cover the 3000 due, so the keypad starts with the balance.
    PayOrderCrashInputs in = crashInputs("6", 3000);
    in.isVip = true;
    in.vipBalanceSum = 1200;
    in.memberId = QStringLiteral("VM3");
    PayOrderCrashDialogState state;
    state.setInputs(in);
    EXPECT_EQ(state.amountText(), IntFormating::currencyFormatWithDef(1200));
    // The quick key stands for 20 yuan, which is within the 30 due but above the balance of 12. It
    // is refused, the text stays, and the recharge is offered instead.
    EXPECT_FALSE(state.pressQuick(20));
    ASSERT_TRUE(untilTopView("CustomAlertDialog"));
    EXPECT_EQ(state.amountText(), IntFormating::currencyFormatWithDef(1200));
    // Taking the offer opens the recharge of the paying member, for the bill (not the back office).
    ASSERT_TRUE(pressDialogButton(QStringLiteral("CustomAlertDialog"), QStringLiteral("confirm")));
    const QVariantMap recharge = argumentsOfOpenDialog(QStringLiteral("MemberRechargeDialog"));
    EXPECT_EQ(recharge.value(QStringLiteral("memberId")).toString(), QStringLiteral("VM3"));
    // A missing argument would also read as false below, so its presence is checked first.
    ASSERT_TRUE(recharge.contains(QStringLiteral("isBackOffice")));
    EXPECT_FALSE(recharge.value(QStringLiteral("isBackOffice")).toBool());
}

TEST_F(PayDialogTest, rateKeypadAppliesThePaidPercentageInEitherLanguage)
{
    MockAfterAccountCashierPort &checkout = openDineIn();
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    Messages::instance().setLocale("en", "US");
    {
        PayOrderDiscountState state;
        // The refused 0 shows no toast: the list checked further down holds only the message for
        // the later one.
        EXPECT_FALSE(state.pressKey("0")) << "a rate of 0 is never taken";
        state.pressKey("2");
        state.pressKey("5");
        // A second 0 would make 250, which is more than a rate can be, so the text stays at 25.
        EXPECT_FALSE(state.pressKey("0"));
        EXPECT_EQ(state.discountText(), "25");
        // The order carries the percentage still to be paid. In English the cashier types the part
        // taken off, so 25 becomes 75.
        EXPECT_CALL(checkout, setDiscount(::testing::AllOf(Field(&OrderDiscount::discountType, Optional(QStringLiteral("8"))),
                                                           Field(&OrderDiscount::orderRate, Optional(qint64(75))))));
        state.determineWith({});
        ::testing::Mock::VerifyAndClearExpectations(&checkout);
        EXPECT_EQ(toasts.messages(), QStringList{Messages::text("discountCannotExceedToast")});
    }
    Messages::instance().setLocale("zh", "CN");
    PayOrderDiscountState state;
    // The presets are counted from 0, so this is the fourth one.
    EXPECT_EQ(state.presets().at(3).toMap().value("label").toString(), "90%");
    state.pressPreset(3);
    EXPECT_EQ(state.discountText(), "90");
    // In Chinese the number typed or chosen already is the percentage paid, so 90 is sent as 90
    // and not as 100 - 90 = 10.
    EXPECT_CALL(checkout, setDiscount(Field(&OrderDiscount::orderRate, Optional(qint64(90)))));
    state.determineWith({});
}

TEST_F(PayDialogTest, reductionKeypadStaysWithinTheRemainingAmount)
{
    MockAfterAccountCashierPort &checkout = openDineIn();
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    PayOrderReductionState state;
    state.setRemainAmount(1260);
    // 12.6 equals the 1260 fen remaining, and reaching the limit is allowed. The next 1 would make
    // 12.61, one fen too much.
    for (const char *k : {"1", "2", ".", "6"})
        EXPECT_TRUE(state.pressKey(k));
    EXPECT_FALSE(state.pressKey("1"));
    EXPECT_EQ(state.amountText(), "12.6");
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("reductionThanPayTips")});
    // The built-in reasons stand in for a shop without its own; the first is chosen.
    EXPECT_EQ(state.reason(), Messages::text("order_cancel_reason0"));
    // The reduction goes out in fen with the chosen reason as its remark. Its discount type is 9,
    // where the rate keypad sends 8.
    EXPECT_CALL(checkout, setDiscount(::testing::AllOf(Field(&OrderDiscount::discountType, Optional(QStringLiteral("9"))),
                                                       Field(&OrderDiscount::orderReduceAmt, Optional(qint64(1260))),
                                                       Field(&OrderDiscount::remark,
                                                             Optional(Messages::text("order_cancel_reason0"))))));
    state.determineWith({});

    PayOrderReductionState small;
    small.setRemainAmount(500);
    // Unlike the rate keypad, this one takes a leading 0. Unlike the cash keypad, it refuses a
    // digit after that 0 instead of replacing it, so only the point can follow.
    EXPECT_TRUE(small.pressKey("0"));
    EXPECT_FALSE(small.pressKey("7"));
    EXPECT_TRUE(small.pressKey("."));
    EXPECT_EQ(small.amountText(), "0.");
}

TEST_F(PayDialogTest, pointsAreCalculatedOnce500MsAfterTheLastKey)
{
    server.setReply("vip/memberMgt/v1/calculateMemberScoreAmt",
                    FakeReply::envelope("00", "ok", {{"data", {{"useScore", 250}, {"scoreToAmt", 200}}}}));
    PayOrderJifenInputs in;
    in.discountBalanceScore = 100;
    in.discountAmount = 100;
    in.maxUseScore = 1000;
    in.memberId = "M1";
    in.remainMoney = 5000;
    PayOrderJifenDialogState state;
    state.setInputs(in);
    EXPECT_EQ(state.pointsText(), "0");
    // The keys fall at 0, 300 and 600 ms and the clock ends at 900. Each key starts the wait anew;
    // a wait counted from the first key would have ended at 500 and asked for 2 only.
    for (const char *k : {"2", "5", "0"}) {
        state.pressKey(k);
        clock.advance(300);
    }
    EXPECT_EQ(state.pointsText(), "250");
    // Lets a request that had already been sent reach the server, so the empty list below means
    // that none was made.
    settle();
    EXPECT_TRUE(server.requestsTo("vip/memberMgt/v1/calculateMemberScoreAmt").isEmpty());
    // 300 ms have passed since the last key, so these 200 complete the half second.
    clock.advance(200);
    ASSERT_TRUE(until([&] { return state.canConfirm(); }));
    ASSERT_EQ(server.requestsTo("vip/memberMgt/v1/calculateMemberScoreAmt").size(), 1);
    // Both figures are expected as strings; reading them with a string default would throw if they
    // were numbers.
    const PayJson body = bodyOf("vip/memberMgt/v1/calculateMemberScoreAmt", 0);
    EXPECT_EQ(body.value("score", ""), "250");
    EXPECT_EQ(body.value("remainPayAmt", ""), "5000");
    // 200 fen are worth 200 points by the level's rule: fewer than the 250 the server allows.
    EXPECT_EQ(state.pointsToUse(), 200);
    // A key that would exceed the most usable points is taken back.
    state.pressKey("0");
    EXPECT_EQ(state.pointsText(), "250");
    EXPECT_EQ(toasts.messages().last(), Messages::text("jifen_max_use_tips", {"1000"}));
}

TEST_F(PayDialogTest, scanPayTakesTheHalfWidthCodeAndTheKeypadsAmount)
{
    Captured<ScanResult> result;
    PayDialogs::ScanInputs inputs;
    inputs.amount = 1880;
    DialogHandle scanHandle;
    DialogPlacement placement;
    // The opening fills in this handle, and the state below needs it: the state is built by hand,
    // not by the dialog's view, and can close the open dialog only through the handle.
    placement.handle = &scanHandle;
    capture(DialogUtils::open(PayDialogs::scanPay, std::move(inputs), placement), &result);
    ASSERT_TRUE(scanHandle.isValid());
    ScanPayDialogState state;
    state.setInputs(1880, 3000, 1880, scanHandle);

    // Four characters between blanks are refused.
    EXPECT_FALSE(state.confirmCode(QStringLiteral("  ab12  ")));
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("switchEnTips")});

    state.editAmount();
    ASSERT_TRUE(untilTopView("PayOrderCrashDialog"));
    EXPECT_EQ(topArguments().value("title").toString(), Messages::text("scanPay"));
    // Of the amounts given to the state, the keypad gets 1880 as its limit and not 3000.
    EXPECT_EQ(topArguments().value("remainAmount").toLongLong(), 1880);
    // The keypad is now the top entry, so this closes it and not the scan dialog below, as if the
    // cashier had confirmed 12.60.
    DialogHandle::route(nav().stack().last().id).close(qint64(1260));
    ASSERT_TRUE(until([&] { return state.amount() == 1260; }));

    // Full-width digits and letters become half-width and the wide blank becomes a plain one,
    // while upper and lower case stay as scanned.
    EXPECT_TRUE(state.confirmCode(QStringLiteral("１２Ａｂ\u3000９８７６")));
    ASSERT_TRUE(until([&] { return result.done; }));
    const std::optional<ScanResult> scan = result.value;
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->payCode, "12Ab 9876");
    // The amount set on the keypad replaces the 1880 the dialog was opened with.
    EXPECT_EQ(scan->payMoney, 1260);
    EXPECT_EQ(scan->toString(), "ScanResult{payCode: 12Ab 9876, payMoney: 1260}");
    // The first and last four characters stay and each one between becomes a star, so 18
    // characters give ten stars and the length is kept.
    EXPECT_EQ(ScanPayDialogState::maskedCode("134567890123456789"), "1345**********6789");
}
