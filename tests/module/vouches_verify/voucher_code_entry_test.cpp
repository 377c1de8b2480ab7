// The voucher code fields as a keyboard-wedge scanner and the keypad drive them, on the fake
// clock; and the voucher pay-type state the data sync fills.
#include "module/vouches_verify/voucher_code_entry_state.h"

#include "fake_clock.h"
#include "intl/messages.h"
#include "pub/provider/coupon_providers.h"
#include "recording_toast_presenter.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Drives the scan field, the keypad and the scan/input switch directly, without a window, and then
// the coupon providers that the data sync fills. Time passes only when a test advances the fake
// clock, so a handover that depends on a pause can be checked to the millisecond. Codes leave the
// two fields through their handedOver signal, which the tests count with a spy, while hints arrive
// in the recording presenter. The coupon providers are reached through static accessors, so what
// one fill leaves behind is the starting point of the next.
struct VoucherEntryTest : ::testing::Test {
    FakeClock clock;
    RecordingToastPresenter toasts;
    void SetUp() override { AppClock::setSource(&clock); }
    // Detaches the clock before the fixture that owns it is destroyed; otherwise AppClock would
    // keep a pointer to a dead object.
    void TearDown() override { AppClock::setSource(nullptr); }
};

// What one scan-field script leaves: the field's texts after each edit and the code answered.
struct ScanStep {
    const char *edit;    // nullptr: the "clear" button
    const char *shows;   // the field afterwards
    qint64 waitMs;       // then the clock moves on
};

} // namespace

TEST_F(VoucherEntryTest, theScanFieldUndoesOneEmptyingConvertsFullWidthAndHandsOverAfterASecond)
{
    struct Case {
        const char *name;
        std::vector<ScanStep> steps;
        std::optional<QString> answer; // none: nothing handed over
        // Whether the switchEnTips toast is expected; a case that sets it must also end with an
        // empty field.
        bool switchTip;
    };
    // In the first case the emptying edit brings back 1234567890, and the full second after it
    // hands that code over. The 12345 case waits 999 ms, edits, then waits another 999 ms: 1998 ms
    // in total, yet never 1000 after one edit, so nothing is handed over.
    const Case cases[] = {
        {"an emptying edit is undone once",
         {{"1234567890", "1234567890", 200}, {"", "1234567890", 1000}},
         QStringLiteral("1234567890"), false},
        {"a second emptying edit stays",
         {{"123456", "123456", 100}, {"", "123456", 100}, {"", "", 1000}}, std::nullopt, false},
        {"full-width digits come out half-width", {{"１２３４５６", "123456", 1000}}, QStringLiteral("123456"), false},
        {"typing within a second keeps waiting", {{"12345", "12345", 999}, {"123456", "123456", 999}}, std::nullopt, false},
        {"four characters ask to switch the input method", {{"1234", "1234", 1000}}, std::nullopt, true},
        {"five characters are taken", {{"12345", "12345", 1000}}, QStringLiteral("12345"), false},
        {"clear empties for good", {{"123456", "123456", 100}, {nullptr, "", 1000}}, std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        // A new field per case, so an undo used up by one case cannot affect the next.
        VoucherScanFieldState field;
        QSignalSpy handed(&field, &VoucherScanFieldState::handedOver);
        for (const ScanStep &step : c.steps) {
            // The pointer is tested, not the text: an empty string is an edit that may be undone,
            // nullptr is the button that empties at once.
            if (step.edit)
                EXPECT_EQ(field.edit(QString::fromUtf8(step.edit)), QString::fromUtf8(step.shows));
            else
                field.clear();
            // Read before the clock moves, because the timeout itself can empty the field, as it
            // does after four characters.
            EXPECT_EQ(field.text(), QString::fromUtf8(step.shows));
            clock.advance(step.waitMs);
        }
        if (c.answer) {
            ASSERT_EQ(handed.size(), 1);
            EXPECT_EQ(handed.first().first().toString(), *c.answer);
        } else {
            EXPECT_TRUE(handed.isEmpty());
        }
        // Compared with the flag in both directions, so a tip shown for five characters or after a
        // clear fails as well.
        EXPECT_EQ(toasts.messages().contains(Messages::text(QStringLiteral("switchEnTips"))), c.switchTip);
        if (c.switchTip) {
            EXPECT_TRUE(field.text().isEmpty());
        }
    }
}

TEST_F(VoucherEntryTest, theKeypadRestoresOnceClearsAtOnceAndRefusesAnEmptyCode)
{
    VouchesVerifyInputState pad;
    QSignalSpy handed(&pad, &VouchesVerifyInputState::handedOver);
    pad.confirm();
    // The refused confirm must also hand nothing over; the count of one at the end of the keypad
    // steps covers that.
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("vouchers_input_hint"))});
    pad.key(QStringLiteral("7"));
    pad.key(QStringLiteral("backSpace"));
    EXPECT_EQ(pad.text(), QStringLiteral("7")) << "the emptying edit is undone once";
    pad.key(QStringLiteral("backSpace"));
    EXPECT_EQ(pad.text(), QString());
    pad.key(QStringLiteral("9"));
    pad.key(QStringLiteral("00"));
    // The edit replaces the whole text rather than appending to the keys pressed before it, and
    // returns the half-width form.
    EXPECT_EQ(pad.edit(QStringLiteral("９００１")), QStringLiteral("9001"));
    pad.key(QStringLiteral("clear"));
    EXPECT_EQ(pad.text(), QString());
    pad.key(QStringLiteral("3"));
    pad.confirm();
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().first().toString(), QStringLiteral("3")) << "the keypad has no minimum length";
    SwitchScanOrInput mode;
    EXPECT_TRUE(mode.scan());
    mode.changeVerifyType();
    EXPECT_FALSE(mode.scan());
    // A new object scans again although the one above was just switched to input, so the mode is
    // not shared between instances.
    EXPECT_TRUE(SwitchScanOrInput().scan()) << "every dialog starts scanning";
}

TEST_F(VoucherEntryTest, theDataSyncFillsTheVoucherStateOrderedByPaymentType)
{
    struct FlagCase {
        std::optional<QString> flag;
        bool on;
    };
    // Only a missing flag and "0" switch coupons off; another text such as "yes" counts as on.
    for (const FlagCase &c : {FlagCase{std::nullopt, false}, {QStringLiteral("0"), false}, {QStringLiteral("1"), true},
                              {QStringLiteral("yes"), true}}) {
        CouponEnable::couponEnableProvider().updateCouponEnable(c.flag);
        EXPECT_EQ(CouponEnable::couponEnableProvider().state(), c.on) << c.flag.value_or(QStringLiteral("none")).toStdString();
    }
    auto method = [](const char *type, const char *name) {
        PayTypeInfo p;
        p.paymentType = QString::fromLatin1(type);
        p.paymentName = QString::fromLatin1(name);
        return p;
    };
    SelectedCoupon &selected = SelectedCoupon::selectedCouponProvider();
    EXPECT_EQ(selected.state().couponSource, QStringLiteral("1"));
    // Cash is left out, and type 5 comes before 14: the order is numeric, since a text comparison
    // would put "14" first.
    coupon_providers::fill(QStringLiteral("1"), {method("14", "Alipay"), method("1", "Cash"), method("5", "Meituan")});
    EXPECT_EQ(CouponTypeList::couponTypeListProvider().names(), (QStringList{QStringLiteral("Meituan"), QStringLiteral("Alipay")}));
    EXPECT_EQ(selected.index(), 0);
    EXPECT_EQ(selected.couponSource(), QStringLiteral("1"));
    coupon_providers::fill(QStringLiteral("1"), {method("13", "Taobao"), method("6", "Douyin")});
    // The new fill moves the choice to the first method of the new list, type 6 before 13, instead
    // of keeping Meituan.
    EXPECT_EQ(selected.state().payTypeInfo.paymentName, QStringLiteral("Douyin"));
    EXPECT_EQ(selected.couponSource(), QStringLiteral("2"));
    CouponTypeList::couponTypeListProvider().select(1);
    EXPECT_EQ(selected.couponSource(), QStringLiteral("6"));
    // An empty list empties the methods and keeps the choice.
    coupon_providers::fill(QStringLiteral("0"), {});
    EXPECT_EQ(CouponTypeList::couponTypeListProvider().count(), 0);
    EXPECT_EQ(selected.couponSource(), QStringLiteral("6"));
    EXPECT_FALSE(CouponEnable::couponEnableProvider().state());
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VoucherEntryTest);
