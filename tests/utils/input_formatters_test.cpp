/*
 * Checks what two field formatters do with an edit: each is given the value before it and the
 * value after it, and answers with the value the field is to hold. An accepted edit comes back as
 * the new value, a refused one as the old value. The number cases build most edits by inserting a
 * string at a position; the others write the edited value out.
 */
#include "qt_gtest_printers.h"
#include "utils/chinese_text_input_formatter.h"
#include "utils/number_input_limit.h"

#include <gtest/gtest.h>

namespace {

// Inserts `what` at `at` in `text`, as typing or pasting does.
TextEditValue typed(const QString &text, int at, const QString &what)
{
    // The cursor ends up behind the inserted text: "5" at 1 in "1.23" gives "15.23" with the
    // cursor at 2.
    return {text.left(at) + what + text.mid(at), at + static_cast<int>(what.size())};
}

} // namespace

TEST(NumberInputLimit, InsertionsAnywhereInTheNumber)
{
    struct Case {
        const char *old;
        int at;
        const char *insert;
        bool accepted;
    };
    const Case cases[] = {
        {"1.23", 1, "5", true},   // 15.23
        {"1.23", 3, "4", false},  // 1.243: three decimals
        {"1.23", 4, "4", false},  // typed at the end: still three decimals
        {"12.5", 2, ".", false},  // second point inside
        {"12.5", 4, ".", false},  // second point at the end
        {"0.5", 1, "0", false},   // 00.5
        {"0", 1, "5", false},     // 05
        {"0", 0, "0", false},     // 00
        {"0", 1, ".", true},      // 0.
        {"", 0, "5", true},
        {"", 0, ".", true},
        {".5", 2, "5", true},
        {"12", 2, "a", false},
        {"12", 0, "-", false},    // "-" is never allowed in
        {"1.5", 0, "0", false},   // 01.5
        {"12", 2, "34", true},    // a paste of digits
        {"2.3", 3, "1.5", false}, // a paste with a second point
        {"12", 1, "0", true},
        {"-1", 2, "5", true},     // a negative set by the program keeps taking digits
        {"-1.5", 4, ".", false},
        {"-0", 2, "0", false},    // -00
        {"-0", 2, "5", false},    // -05
    };
    for (const auto &c : cases) {
        // A new limit for each row, so that no row can depend on the ones before it.
        NumberInputLimit limit;
        const TextEditValue old{QString::fromUtf8(c.old), c.at};
        const TextEditValue edit = typed(old.text, c.at, QString::fromUtf8(c.insert));
        const TextEditValue result = limit.formatEditUpdate(old, edit);
        if (c.accepted)
            EXPECT_EQ(result, edit) << c.old << " + " << c.insert << " @" << c.at;
        else
            EXPECT_EQ(result, old) << c.old << " + " << c.insert << " @" << c.at;
    }
}

TEST(NumberInputLimit, EditsThatDoNotLengthenAlwaysPass)
{
    // The first edit shrinks four characters to three, the second swaps four for four; neither
    // makes the text longer.
    NumberInputLimit limit;
    const TextEditValue deleted{QStringLiteral("1.2"), 3};
    EXPECT_EQ(limit.formatEditUpdate({QStringLiteral("1.23"), 4}, deleted), deleted);
    const TextEditValue replaced{QStringLiteral("9.99"), 1};
    EXPECT_EQ(limit.formatEditUpdate({QStringLiteral("1.23"), 1}, replaced), replaced);
}

TEST(NumberInputLimit, DecimalPlaces)
{
    EXPECT_EQ(NumberInputLimit::getDecimalAfterLength(QStringLiteral("12")), 0);
    EXPECT_EQ(NumberInputLimit::getDecimalAfterLength(QStringLiteral("12.")), 0);
    EXPECT_EQ(NumberInputLimit::getDecimalAfterLength(QStringLiteral("12.345")), 3);
    // Decimals are counted from the first point up to the second: 2 for "23", where counting to
    // the end would give 4.
    EXPECT_EQ(NumberInputLimit::getDecimalAfterLength(QStringLiteral("1.23.4")), 2);
}

TEST(ChineseTextInputFormatter, ChineseCharactersLeaveTheFieldUnchanged)
{
    ChineseTextInputFormatter formatter;
    const TextEditValue old{QStringLiteral("AB12"), 4};
    EXPECT_EQ(formatter.formatEditUpdate(old, {QStringLiteral("AB12中"), 5}), old);
    // The fullwidth comma, the fullwidth nine and 〇 (U+3007) are not ASCII, but lie outside the
    // main block of Chinese characters (U+4E00 to U+9FFF) that holds 中, so they pass.
    for (const QString &ok : {QStringLiteral("AB12x"), QStringLiteral("AB12，"), QStringLiteral("AB12９"), QStringLiteral("AB12〇")}) {
        const TextEditValue edit{ok, 5};
        EXPECT_EQ(formatter.formatEditUpdate(old, edit), edit) << ok.toStdString();
    }
}
