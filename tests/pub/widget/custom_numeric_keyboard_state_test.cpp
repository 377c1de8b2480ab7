/*
 * Types key strings into two numeric keyboard states and checks what is left in the text and how
 * often the overLimit signal fired. Pad and ConfirmPad each tie a controller, a state and counters
 * together: keys go into the state, which edits the controller's text, and refusals come back as
 * signals. On-screen keys go in as grid positions for the plain keyboard and as key names for the
 * one with a confirm key, while physical keys take a path of their own with a return value. The
 * last test checks the comparison with a maximum by itself.
 */
#include "pub/widget/custom_numeric_keyboard_state.h"
#include "pub/widget/numeric_keypad_rules.h"

#include "recording_toast_presenter.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Grid positions of the digit keypad.
int pos(QChar c)
{
    // Cells count from 0 in rows of three: 1 to 9 fill cells 0 to 8, so '7' gives 7 - 1 = 6. The
    // bottom row does not follow that formula, so its three keys are picked out first.
    if (c == QLatin1Char('.'))
        return 9;
    if (c == QLatin1Char('0'))
        return 10;
    if (c == QLatin1Char('<'))
        return 11; // delete
    return c.digitValue() - 1;
}

// One keyboard with its text and a count of refusals. The state keeps a pointer to the text, so
// the text is declared first and is destroyed last.
struct Pad {
    TextEditingController text;
    CustomNumericKeyboardState state;
    int overLimits = 0;
    explicit Pad(std::optional<int> maxLength = {}, bool decimal = false, QVariant maxValue = {},
                 bool hardwarePoint = false)
    {
        state.setTextController(&text);
        // A missing length is passed as -1, which sets no limit; in the same way an invalid
        // QVariant as maxValue sets no maximum.
        state.setMaxLength(maxLength.value_or(-1));
        state.setDecimal(decimal);
        state.setMaxValue(maxValue);
        state.setAcceptHardwarePoint(hardwarePoint);
        // The lambda holds this Pad's address. That stays valid because the state that sends the
        // signal is a member and goes away with the Pad.
        QObject::connect(&state, &CustomNumericKeyboardState::overLimit, [this] { ++overLimits; });
    }
    // Presses the cells in turn and gives the text after the last one. A refused key does not stop
    // the run: later keys work on the text as it then stands.
    QString tap(const QString &keys)
    {
        for (QChar c : keys)
            state.onKeyTap(pos(c));
        return text.text();
    }
    QString type(const QString &keys)
    {
        // A digit or point is sent with key code 0, so only its text can identify it; Backspace is
        // the reverse, a key code with an empty text. The final false says that the key is not an
        // auto-repeat.
        for (QChar c : keys)
            state.onHardwareKey(c == QLatin1Char('<') ? Qt::Key_Backspace : 0,
                                c == QLatin1Char('<') ? QString() : QString(c), false);
        return text.text();
    }
};

// One row of the table. The start text is put straight into the controller, not typed, and
// overLimits is the number of signals over the whole run of keys.
struct PadCase {
    const char *name;
    std::optional<int> maxLength;
    bool decimal;
    QVariant maxValue;
    QString start;
    QString keys; // '<' is delete
    QString expected;
    int overLimits;
};

TEST(CustomNumericKeyboard, OnScreenKeysFollowTheLimits)
{
    // A refusal by maximum or length signals, while keys that make no sense at that place are
    // dropped silently. With "100.5" and a maximum of 100, "100." still equals 100 and stays, then
    // 100.5 is over it and signals once. With "12.5" and length 4, the 0 is a fifth character and
    // signals, but the second point does not, so the count is 1.
    const QList<PadCase> cases = {
        {"point on an empty text is ignored", {}, true, {}, "", ".", "", 0},
        {"0 then 5 stays 0", {}, true, {}, "", "05", "0", 0},
        {"0, point, 5", {}, true, {}, "", "0.5", "0.5", 0},
        {"a third decimal is dropped without a callback", {}, true, {}, "1.23", "4", "1.23", 0},
        {"a second point is ignored", {}, true, {}, "1.2", ".3", "1.23", 0},
        {"max 100: 10 then 1 is refused", {}, true, 100, "", "101", "10", 1},
        {"max 100: 100 is accepted", {}, true, 100, "", "100", "100", 0},
        {"max 100: 99.99 is accepted", {}, true, 100, "", "99.99", "99.99", 0},
        {"max 100: 100.5 stops at 100.", {}, true, 100, "", "100.5", "100.", 1},
        {"max 999999.99 holds its own value exactly", {}, true, 999999.99, "", "999999.99", "999999.99", 0},
        {"max 999999.99 refuses a seventh whole digit", {}, true, 999999.99, "999999", "9", "999999", 1},
        {"max 0.3 refuses 0.31", {}, true, 0.3, "0.3", "1", "0.3", 1},
        {"max length 11 refuses the twelfth digit", 11, false, {}, "13800138000", "1", "13800138000", 1},
        {"max length: delete still works", 11, false, {}, "13800138000", "<<", "138001380", 0},
        {"phone number: 0 then 0", 11, false, {}, "", "00", "00", 0},
        {"phone number: the point cell is blank", 11, false, {}, "12", ".", "12", 0},
        {"delete on an empty text", {}, true, {}, "", "<", "", 0},
        {"max length counts in decimal mode too", 4, true, {}, "12.5", "0.", "12.5", 1},
    };
    for (const PadCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new Pad for each row starts the count at 0 and carries no limit over from the row
        // before.
        Pad pad(c.maxLength, c.decimal, c.maxValue);
        pad.text.setText(c.start);
        EXPECT_EQ(pad.tap(c.keys), c.expected);
        EXPECT_EQ(pad.overLimits, c.overLimits);
    }
}

TEST(CustomNumericKeyboard, LabelsShowThePointOnlyInDecimalMode)
{
    // Cell 9 is where pos() puts the point and cell 11 is delete, so these labels have to agree
    // with the positions that the other tests tap.
    Pad phone(11);
    EXPECT_EQ(phone.state.labels().at(9), QString());
    EXPECT_EQ(phone.state.labels().at(11), QStringLiteral("delete"));
    Pad amount({}, true);
    EXPECT_EQ(amount.state.labels().at(9), QStringLiteral("."));
    EXPECT_EQ(amount.state.labels().mid(0, 3), (QStringList{"1", "2", "3"}));
}

TEST(CustomNumericKeyboard, PhysicalKeys)
{
    // Digits and Backspace; the point only when accepted.
    Pad refund({}, true, 50, false);
    // The point is not taken, so the 5 makes 125 > 50 and is refused.
    EXPECT_EQ(refund.type("12.5"), QStringLiteral("12"));
    EXPECT_EQ(refund.overLimits, 1);
    // Backspace takes the 2 of "12", which shows that the refused 5 was never left in the text.
    EXPECT_EQ(refund.type("<"), QStringLiteral("1"));

    Pad deposit({}, true, 999999.99, true);
    // The 5 would be a third decimal and is dropped without a signal, as on the screen. The two
    // points that follow are second points and are silent too, so the count is still 0.
    EXPECT_EQ(deposit.type("12.345"), QStringLiteral("12.34"));
    EXPECT_EQ(deposit.type(".."), QStringLiteral("12.34"));
    EXPECT_EQ(deposit.overLimits, 0);

    // A full text refuses a physical point with the callback; the on-screen point is silent.
    Pad full(3, true, {}, true);
    // Three characters fill the length of 3, and the text has no point yet, so it is the length
    // that refuses this one.
    full.text.setText(QStringLiteral("123"));
    full.type(".");
    EXPECT_EQ(full.overLimits, 1);
    Pad fullPoint(3, true, {}, true);
    fullPoint.text.setText(QStringLiteral("1.2"));
    fullPoint.tap(".");
    EXPECT_EQ(fullPoint.overLimits, 0);

    // Held Backspace: repeats are ignored; other keys are not taken.
    Pad held;
    held.text.setText(QStringLiteral("1234"));
    // The result tells whether the key was taken. Only the first Backspace and the Delete count
    // here, so "1234" becomes "123" and then "12".
    EXPECT_TRUE(held.state.onHardwareKey(Qt::Key_Backspace, QString(), false));
    EXPECT_FALSE(held.state.onHardwareKey(Qt::Key_Backspace, QString(), true));
    EXPECT_FALSE(held.state.onHardwareKey(Qt::Key_Backspace, QString(), true));
    EXPECT_TRUE(held.state.onHardwareKey(Qt::Key_Delete, QString(), false));
    EXPECT_FALSE(held.state.onHardwareKey(Qt::Key_A, QStringLiteral("a"), false));
    EXPECT_FALSE(held.state.onHardwareKey(Qt::Key_Period, QStringLiteral("."), false));
    EXPECT_EQ(held.text.text(), QStringLiteral("12"));
}

// The same arrangement for the keyboard with a confirm key, whose keys are named by strings. It
// counts confirmations apart from refusals.
struct ConfirmPad {
    TextEditingController text;
    CustomNumericConfirmKeyboardState state;
    int overLimits = 0;
    int confirms = 0;
    ConfirmPad(QVariant maxValue, QString hint = {}, bool enabled = true)
    {
        state.setTextController(&text);
        state.setMaxValue(maxValue);
        state.setEmptyHint(hint);
        state.setConfirmEnabled(enabled);
        QObject::connect(&state, &CustomNumericConfirmKeyboardState::overLimit, [this] { ++overLimits; });
        QObject::connect(&state, &CustomNumericConfirmKeyboardState::confirmed, [this] { ++confirms; });
    }
};

TEST(CustomNumericConfirmKeyboard, DoubleZeroIsTakenBackWholeOverTheMaximum)
{
    ConfirmPad pad(500);
    pad.text.setText(QStringLiteral("60"));
    // The pair would make 6000, over 500. Neither zero stays and the key signals once, not once
    // for each zero; from "5" the result is exactly 500, which is allowed.
    pad.state.onKeyTap(QStringLiteral("00"));
    EXPECT_EQ(pad.text.text(), QStringLiteral("60"));
    EXPECT_EQ(pad.overLimits, 1);
    pad.text.setText(QStringLiteral("5"));
    pad.state.onKeyTap(QStringLiteral("00"));
    EXPECT_EQ(pad.text.text(), QStringLiteral("500"));
    EXPECT_EQ(pad.overLimits, 1);

    // Zeros are typed as they come, also at the start; blank does nothing.
    ConfirmPad plain({});
    for (const char *k : {"0", "0", "", "7", "00"})
        plain.state.onKeyTap(QString::fromLatin1(k));
    EXPECT_EQ(plain.text.text(), QStringLiteral("00700"));
    // Delete removes one character, even when the last two came from a single press of "00".
    plain.state.onKeyTap(QStringLiteral("delete"));
    EXPECT_EQ(plain.text.text(), QStringLiteral("0070"));
    plain.state.onKeyTap(QStringLiteral("clear"));
    EXPECT_EQ(plain.text.text(), QString());
    plain.state.onKeyTap(QStringLiteral("delete"));
    EXPECT_EQ(plain.text.text(), QString());
}

TEST(CustomNumericConfirmKeyboard, ConfirmHintAndDisabledKey)
{
    RecordingToastPresenter toasts;
    ConfirmPad hinted({}, QStringLiteral("please enter"));
    // With an empty text and a hint set, confirm shows the hint as a centred toast in place of the
    // confirmed signal.
    hinted.state.onKeyTap(QStringLiteral("queRen"));
    EXPECT_EQ(hinted.confirms, 0);
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_TRUE(toasts.toasts[0].center);
    EXPECT_EQ(toasts.toasts[0].message, QStringLiteral("please enter"));
    hinted.state.onKeyTap(QStringLiteral("1"));
    hinted.state.onKeyTap(QStringLiteral("queRen"));
    EXPECT_EQ(hinted.confirms, 1);

    ConfirmPad noHint({});
    noHint.state.onKeyTap(QStringLiteral("queRen"));
    EXPECT_EQ(noHint.confirms, 1);

    // A disabled confirm key does nothing at all: it neither confirms nor shows the hint, so the
    // toast count is still the 1 from the first pad.
    ConfirmPad disabled({}, QStringLiteral("please enter"), false);
    disabled.state.onKeyTap(QStringLiteral("queRen"));
    EXPECT_EQ(disabled.confirms, 0);
    EXPECT_EQ(toasts.toasts.size(), 1u);
}

TEST(CustomNumericConfirmKeyboard, PhysicalKeysAreDigitsAndBackspaceOnly)
{
    ConfirmPad pad(500);
    EXPECT_TRUE(pad.state.onHardwareKey(Qt::Key_4, QStringLiteral("4"), false));
    EXPECT_TRUE(pad.state.onHardwareKey(Qt::Key_9, QStringLiteral("9"), false));
    EXPECT_TRUE(pad.state.onHardwareKey(Qt::Key_9, QStringLiteral("9"), false)); // 499
    // A digit over the maximum still returns true: the key was handled, though the text did not
    // change. False is for keys that this keyboard does not take, such as the point and Return
    // below.
    EXPECT_TRUE(pad.state.onHardwareKey(Qt::Key_1, QStringLiteral("1"), false)); // 4991 refused
    EXPECT_EQ(pad.text.text(), QStringLiteral("499"));
    EXPECT_EQ(pad.overLimits, 1);
    EXPECT_FALSE(pad.state.onHardwareKey(Qt::Key_Period, QStringLiteral("."), false));
    EXPECT_FALSE(pad.state.onHardwareKey(Qt::Key_Return, QStringLiteral("\r"), false));
    EXPECT_EQ(pad.confirms, 0);
    EXPECT_TRUE(pad.state.onHardwareKey(Qt::Key_Backspace, QString(), false));
    EXPECT_EQ(pad.text.text(), QStringLiteral("49"));
}

TEST(NumericKeypadRules, ComparesTypedTextsExactly)
{
    // The result is the sign of text minus limit, and equal values count as equal however they are
    // written: a bare point, leading zeros and trailing zeros change nothing.
    EXPECT_EQ(NumericKeypadRules::compareToLimit(QStringLiteral("100."), 100), 0);
    EXPECT_EQ(NumericKeypadRules::compareToLimit(QStringLiteral("0100.00"), 100), 0);
    EXPECT_EQ(NumericKeypadRules::compareToLimit(QStringLiteral("100.01"), 100), 1);
    EXPECT_EQ(NumericKeypadRules::compareToLimit(QStringLiteral("99.99"), 100), -1);
    // 0.1 has no exact binary form, yet the typed "0.1" must equal it, or a maximum could refuse
    // its own value.
    EXPECT_EQ(NumericKeypadRules::compareToLimit(QStringLiteral("0.1"), 0.1), 0);
    // Comparing character by character would put "1000" below "999.5"; the number of whole digits
    // has to count first.
    EXPECT_EQ(NumericKeypadRules::compareToLimit(QStringLiteral("1000"), 999.5), 1);
    EXPECT_EQ(NumericKeypadRules::compareToLimit(QStringLiteral("12.34"), 12.35), -1);
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CustomNumericKeyboard);
CASHIER_CASES_SHARE_A_PROCESS(CustomNumericConfirmKeyboard);
