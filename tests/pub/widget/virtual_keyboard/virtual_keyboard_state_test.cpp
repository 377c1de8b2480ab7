/*
 * Drives the keyboard state objects key by key and checks what reaches the text field, the pinyin
 * composition and the shared notifiers. Most cases connect a TextEditingController to a login or
 * search keyboard, send taps through onKeyTap and read the result from the field or from
 * KeyboardProviders::instance(). Shift, mode and composition live in that process-wide instance,
 * so a case starts in English with shift off because the previous case's last keyboard has been
 * destroyed. Cases that expect candidates load the small dictionary before the first letter is
 * tapped.
 */
#include "pub/widget/virtual_keyboard/key_def.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"
#include "pub/widget/virtual_keyboard/pinyin_service.h"
#include "pub/widget/virtual_keyboard/virtual_keyboard_state.h"

#include "recording_toast_presenter.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "shared_process.h"

namespace {

KeyboardProviders &providers() { return KeyboardProviders::instance(); }

// Takes the first UTF-16 unit only, so the string must not be empty and a character outside the
// basic plane can't be built this way.
KeyDef character(const QString &c) { return KeyDef::charKey(c.at(0)); }
// Builds a function key with no label and no value, since these cases expect such keys to act by
// type alone. The flex of 1 is a placeholder: the real confirm key has 2.
KeyDef key(KeyType type) { return {type, QString(), std::nullopt, 1}; }

// A small dictionary for the composition cases.
void loadDictionary(QTemporaryDir &dir)
{
    // The caller owns the directory, which deletes its files when it goes out of scope, so it has
    // to live at least until init() has finished.
    const QString path = dir.filePath(QStringLiteral("dict.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"ni":["你","泥","尼","拟"],"hao":["好","号"]})");
    // Closing flushes the buffered bytes; otherwise init() could find an empty or partial file.
    file.close();
    PinyinService::instance().setAssetPath(path);
    // init() is a coroutine. Waiting here means the first tapped letter already finds its
    // candidates.
    QCoro::waitFor(PinyinService::instance().init());
}

TEST(SharedKeyboardLayout, FourRowsOfFourteenFlexUnitsWithTheFixedLabels)
{
    const QList<KeyboardRow> rows = SharedKeyboardLayout::rows();
    ASSERT_EQ(rows.size(), 4);
    QStringList labels;
    for (const KeyboardRow &row : rows) {
        // The widths must add up in every row for the columns to line up. The top row has 11
        // symbols of width 1, the system keyboard key of width 2 and the collapse key of width 1:
        // 11 + 2 + 1 = 14.
        EXPECT_EQ(row.flexSum(), 14);
        QString line;
        for (const KeyDef &k : row.keys) {
            // Function keys are put in brackets, so the one comparison below checks label, order
            // and kind of key together.
            line += k.type == KeyType::character ? k.label : QLatin1Char('[') + k.label + QLatin1Char(']');
            if (k.type == KeyType::character) {
                EXPECT_EQ(k.value, k.label);
                EXPECT_EQ(k.flex, 1);
            } else {
                // A function key carries no value, so it has nothing that could be typed into the
                // field by mistake.
                EXPECT_FALSE(k.value.has_value());
            }
        }
        labels << line;
    }
    EXPECT_EQ(labels, (QStringList{QStringLiteral("!@#$%&*()<>[系统输入法][收起]"),
                                   QStringLiteral("qwertyuiop[⌫]789"),
                                   QStringLiteral("[小写]asdfghjkl.456"),
                                   QStringLiteral("[英/中]zxcvbnm[确定]0123")}));
    // Only two keys are wider than one unit. Index 11 follows the 11 symbols; in the last row
    // index 8 follows the mode key and seven letters.
    EXPECT_EQ(rows[0].keys[11].flex, 2);
    EXPECT_EQ(rows[3].keys[8].type, KeyType::confirm);
    EXPECT_EQ(rows[3].keys[8].flex, 2);
}

// Insert and delete at the controller's selection, shift one-shot: each case starts from a text
// and a selection (-1 = none) and taps keys in English mode.
struct EditCase {
    const char *name;
    QString text;
    int start;
    int end;
    QList<KeyDef> keys;
    QString expected;
    // Expected start and end alike, because an edit leaves a collapsed selection. It is -1 where
    // nothing was edited and the field never had a cursor.
    int cursor;
    bool shiftAfter = false;
};

TEST(VirtualKeyboardState, InsertDeleteAndShiftTable)
{
    // Delete removes from one unit before the selection start up to its end: "abcd" with 1..3
    // loses indexes 0 to 2 and leaves "d" at cursor 0. A start of 0 or -1 has no unit before it,
    // so the last character goes instead, even when a selection such as 0..2 exists. Positions
    // count UTF-16 units: the emoji takes two, so typing after it moves the cursor from 3 to 4. A
    // cursor of 9 in "ab" is treated as 2 before the insert.
    const QList<EditCase> cases = {
        {"type at the cursor", "abcd", 2, 2, {character("x")}, "abxcd", 3},
        {"type over a selection", "abcd", 1, 3, {character("x")}, "axd", 2},
        {"no valid selection appends", "abcd", -1, -1, {character("x")}, "abcdx", 5},
        {"empty field", "", -1, -1, {character("q"), character("w")}, "qw", 2},
        {"delete before the cursor", "abcd", 2, 2, {key(KeyType::deleteKey)}, "acd", 1},
        {"delete a selection and the character before it", "abcd", 1, 3, {key(KeyType::deleteKey)}, "d", 0},
        {"delete at position 0 takes the last character", "abcd", 0, 0, {key(KeyType::deleteKey)}, "abc", 3},
        {"delete without a selection takes the last character", "abcd", -1, -1, {key(KeyType::deleteKey)}, "abc", 3},
        {"delete on an empty field", "", -1, -1, {key(KeyType::deleteKey)}, "", -1},
        {"delete a selection starting at 0 takes the last character", "abcd", 0, 2, {key(KeyType::deleteKey)}, "abc", 3},
        {"shift upper-cases one letter", "", 0, 0, {key(KeyType::shift), character("a"), character("b")}, "Ab", 2},
        {"shift is used up by a digit", "", 0, 0, {key(KeyType::shift), character("1"), character("a")}, "1a", 2},
        {"shift is used up by a symbol", "x", 1, 1, {key(KeyType::shift), character("@"), character("b")}, "x@b", 3},
        {"shift twice is off", "", 0, 0, {key(KeyType::shift), key(KeyType::shift), character("a")}, "a", 1},
        {"shift stays on over a delete", "ab", 2, 2, {key(KeyType::shift), key(KeyType::deleteKey)}, "a", 1, true},
        {"surrogate pairs count as two units", QStringLiteral("a\U0001F600"), 3, 3, {character("b")},
         QStringLiteral("a\U0001F600b"), 4},
        {"cursor past the end is clamped", "ab", 9, 9, {character("c")}, "abc", 3},
    };
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.name);
        TextEditingController field;
        field.setValue(c.text, c.start, c.end);
        // A new keyboard for each row of the table. Destroying it at the end of the round switches
        // shift off again, so the row that ends with shift on doesn't affect the next. The field
        // is declared first and therefore outlives the keyboard that points to it.
        LoginVirtualKeyboardState keyboard;
        keyboard.setController(&field);
        for (const KeyDef &k : c.keys)
            keyboard.onKeyTap(k);
        EXPECT_EQ(field.text(), c.expected);
        EXPECT_EQ(field.selectionStart(), c.cursor);
        EXPECT_EQ(field.selectionEnd(), c.cursor);
        EXPECT_EQ(providers().shiftState()->state(), c.shiftAfter);
    }
}

TEST(VirtualKeyboardState, ChineseModeComposesLettersAndPassesTheRestThrough)
{
    QTemporaryDir dir;
    loadDictionary(dir);
    TextEditingController field;
    field.setValue(QStringLiteral("x"), 1, 1);
    int confirms = 0;
    // Only the search keyboard composes pinyin; the login keyboard drops letters in Chinese mode,
    // as a later case shows.
    SearchVirtualKeyboardState keyboard;
    keyboard.setController(&field);
    keyboard.setOnConfirm([&] { ++confirms; });
    // The same notifier the keyboard writes to, so it shows the composition without asking the
    // keyboard.
    PinyinInputNotifier &pinyin = *providers().pinyinInput();

    keyboard.onKeyTap(key(KeyType::modeSwitch));
    ASSERT_TRUE(providers().keyboardMode()->isChinese());
    // Shift stays on while letters go into the composition, never upper-cased.
    keyboard.onKeyTap(key(KeyType::shift));
    keyboard.onKeyTap(character("n"));
    keyboard.onKeyTap(character("i"));
    EXPECT_EQ(pinyin.state(), QStringLiteral("ni"));
    EXPECT_TRUE(providers().shiftState()->state());
    EXPECT_EQ(field.text(), QStringLiteral("x"));
    // value(0) gives an empty string when there are no candidates, so a missing dictionary fails
    // the check rather than the process.
    EXPECT_EQ(pinyin.candidates().value(0), QStringLiteral("你"));

    // A digit goes into the field (and uses up shift); the composition stays.
    keyboard.onKeyTap(character("1"));
    EXPECT_EQ(field.text(), QStringLiteral("x1"));
    EXPECT_EQ(pinyin.state(), QStringLiteral("ni"));
    EXPECT_FALSE(providers().shiftState()->state());

    // Delete takes composition letters first, then the field.
    keyboard.onKeyTap(key(KeyType::deleteKey));
    EXPECT_EQ(pinyin.state(), QStringLiteral("n"));
    keyboard.onKeyTap(key(KeyType::deleteKey));
    // The second delete empties the composition without touching the field. Only the third, with
    // nothing left to compose, removes the "1".
    EXPECT_EQ(pinyin.state(), QString());
    EXPECT_EQ(field.text(), QStringLiteral("x1"));
    keyboard.onKeyTap(key(KeyType::deleteKey));
    EXPECT_EQ(field.text(), QStringLiteral("x"));

    // Confirm types the first candidate, empties the composition, then runs the callback.
    keyboard.onKeyTap(character("n"));
    keyboard.onKeyTap(character("i"));
    keyboard.onKeyTap(key(KeyType::confirm));
    EXPECT_EQ(field.text(), QStringLiteral("x你"));
    EXPECT_EQ(pinyin.state(), QString());
    EXPECT_EQ(confirms, 1);

    // A composition without candidates stays; the callback still runs.
    keyboard.onKeyTap(character("q"));
    // The dictionary has no entry for "q", so there is no first candidate to type.
    keyboard.onKeyTap(key(KeyType::confirm));
    EXPECT_EQ(pinyin.state(), QStringLiteral("q"));
    EXPECT_EQ(field.text(), QStringLiteral("x你"));
    EXPECT_EQ(confirms, 2);
    // Clears the leftover "q"; otherwise the next letters would compose "qni" and find nothing.
    keyboard.onKeyTap(key(KeyType::deleteKey));

    // Choosing the third candidate types it and ends the composition.
    keyboard.onKeyTap(character("n"));
    keyboard.onKeyTap(character("i"));
    // Index 2 of "ni" is the third entry in the dictionary, after 你 and 泥.
    keyboard.onCandidateSelected(pinyin.candidates().at(2));
    EXPECT_EQ(field.text(), QStringLiteral("x你尼"));
    EXPECT_EQ(pinyin.state(), QString());

    // The mode switch empties the composition and types nothing.
    keyboard.onKeyTap(character("h"));
    keyboard.onKeyTap(key(KeyType::modeSwitch));
    EXPECT_FALSE(providers().keyboardMode()->isChinese());
    EXPECT_EQ(pinyin.state(), QString());
    EXPECT_EQ(field.text(), QStringLiteral("x你尼"));
}

TEST(VirtualKeyboardState, ConfirmInEnglishAndWithoutACallback)
{
    QTemporaryDir dir;
    loadDictionary(dir);
    TextEditingController field;
    int confirms = 0;
    {
        // The inner scope destroys the login keyboard before the search keyboard exists, so the
        // second half starts from the reset state.
        LoginVirtualKeyboardState keyboard;
        keyboard.setController(&field);
        keyboard.setOnConfirm([&] { ++confirms; });
        keyboard.onKeyTap(key(KeyType::confirm));
        EXPECT_EQ(field.text(), QString());
        EXPECT_EQ(confirms, 1);
    }
    // A search keyboard without a confirm callback still types the first candidate.
    SearchVirtualKeyboardState keyboard;
    keyboard.setController(&field);
    // The mode key toggles, so this single tap gives Chinese only because the keyboard starts in
    // English.
    keyboard.onKeyTap(key(KeyType::modeSwitch));
    keyboard.onKeyTap(character("h"));
    keyboard.onKeyTap(character("a"));
    keyboard.onKeyTap(character("o"));
    keyboard.onKeyTap(key(KeyType::confirm));
    EXPECT_EQ(field.text(), QStringLiteral("好"));
}

TEST(VirtualKeyboardState, TheLoginKeyboardKeepsNoComposition)
{
    QTemporaryDir dir;
    loadDictionary(dir);
    TextEditingController field;
    int confirms = 0;
    LoginVirtualKeyboardState keyboard;
    keyboard.setController(&field);
    keyboard.setOnConfirm([&] { ++confirms; });
    keyboard.onKeyTap(key(KeyType::modeSwitch));
    keyboard.onKeyTap(character("n"));
    keyboard.onKeyTap(character("i"));
    // The two letters are swallowed: they reach neither the composition nor, as the check after
    // confirm shows, the field.
    EXPECT_EQ(providers().pinyinInput()->state(), QString());
    keyboard.onKeyTap(key(KeyType::confirm));
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(confirms, 1);
    // Digits and symbols bypass the mode and are typed even while it is Chinese.
    keyboard.onKeyTap(character("7"));
    keyboard.onKeyTap(character("."));
    keyboard.onKeyTap(character("#"));
    EXPECT_EQ(field.text(), QStringLiteral("7.#"));
}

TEST(VirtualKeyboardState, AKeyboardShownAnewStartsInEnglishWithShiftOff)
{
    {
        LoginVirtualKeyboardState keyboard;
        // No controller is set: the mode and shift keys change shared state only and need no
        // field.
        keyboard.onKeyTap(key(KeyType::modeSwitch));
        keyboard.onKeyTap(key(KeyType::shift));
        EXPECT_TRUE(providers().keyboardMode()->isChinese());
        EXPECT_TRUE(providers().shiftState()->state());
    }
    // The last keyboard is gone here, and with it the mode and shift it had set.
    EXPECT_FALSE(providers().keyboardMode()->isChinese());
    EXPECT_FALSE(providers().shiftState()->state());
    // While another view still watches, the state is kept.
    auto first = std::make_unique<SearchVirtualKeyboardState>();
    // Counts as a watcher from construction on, without a controller or a tap. That is why
    // destroying the first keyboard below leaves the mode and the "n" in place.
    SearchVirtualKeyboardState second;
    first->onKeyTap(key(KeyType::modeSwitch));
    first->onKeyTap(character("n"));
    first.reset();
    EXPECT_TRUE(providers().keyboardMode()->isChinese());
    EXPECT_EQ(providers().pinyinInput()->state(), QStringLiteral("n"));
}

TEST(VirtualKeyboardState, SystemKeyboardKeyOnlyToastsAndCollapseOnlyCollapses)
{
    // Created before the tap so that it catches the toast. Comparing the whole list also proves
    // that there was only one.
    RecordingToastPresenter toasts;
    TextEditingController field;
    field.setValue(QStringLiteral("ab"), 1, 1);
    int collapses = 0;
    int confirms = 0;
    SearchVirtualKeyboardState keyboard;
    keyboard.setController(&field);
    keyboard.setOnCollapse([&] { ++collapses; });
    keyboard.setOnConfirm([&] { ++confirms; });
    // Shift is on beforehand to show that, unlike a digit or symbol, the system keyboard key does
    // not use it up.
    keyboard.onKeyTap(key(KeyType::shift));
    keyboard.onKeyTap(key(KeyType::systemKeyboard));
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("请插键盘输入")});
    EXPECT_TRUE(providers().shiftState()->state());
    EXPECT_FALSE(providers().useSystemKeyboard()->state());
    keyboard.onKeyTap(key(KeyType::collapse));
    EXPECT_EQ(collapses, 1);
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
    EXPECT_EQ(field.selectionStart(), 1);
}

TEST(KeyboardProviders, VisibilityAndBindingAreReplacedWhole)
{
    VirtualKeyboardVisibleNotifier &visible = *providers().visibility();
    EXPECT_FALSE(visible.isVisible());
    visible.show();
    EXPECT_TRUE(visible.isVisible());
    visible.hide();
    EXPECT_FALSE(visible.isVisible());

    SearchKeyboardBindingNotifier &binding = *providers().searchBinding();
    EXPECT_EQ(binding.controller(), nullptr);
    TextEditingController a;
    QObject focus;
    int confirms = 0;
    binding.bind(&focus, std::function<void()>([&] { ++confirms; }), &a);
    EXPECT_EQ(binding.controller(), &a);
    EXPECT_EQ(binding.focusNode(), &focus);
    binding.confirm();
    EXPECT_EQ(confirms, 1);
    TextEditingController b;
    // Binding again replaces all three parts: the null focus node and empty callback overwrite the
    // old ones instead of leaving them in force.
    binding.bind(nullptr, std::function<void()>(), &b);
    EXPECT_EQ(binding.controller(), &b);
    EXPECT_EQ(binding.focusNode(), nullptr);
    EXPECT_FALSE(binding.hasConfirm());
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VirtualKeyboardState);
