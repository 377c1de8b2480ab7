/*
 * Checks exact multiplication of decimal text and the conversions between yuan and fen, where 1
 * yuan is 100 fen. Amounts go to fen as text or as a qint64, and come back as a double or as yuan
 * text. The tests share no state and can run in any order; the table rows print their input when
 * they fail.
 */
#include "qt_gtest_printers.h"
#include "utils/decimal_utils.h"

#include <gtest/gtest.h>

#include <limits>

TEST(DecimalUtils, ProductsAreExact)
{
    struct Case {
        const char *a;
        const char *b;
        const char *product;
    };
    // Text that is no number counts as 0, so the product is 0 and not an error. Blanks around a
    // number are ignored.
    const Case cases[] = {
        {"0.1", "3", "0.3"},       {"19.99", "100", "1999"}, {"1.005", "100", "100.5"},
        {" 2.50 ", "4", "10"},     {"-1.5", "2", "-3"},      {"-0.5", "-0.5", "0.25"},
        {"abc", "100", "0"},       {".", "100", "0"},        {"5", ".", "0"},
        {"", "100", "0"},          {"5", "", "0"},           {"0.000", "7", "0"},
        {"1e2", "1.5", "150"},     {"12345678901234567890", "100", "1234567890123456789000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(multiplyDecStr(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), QString::fromUtf8(c.product))
            << c.a << " * " << c.b;
}

TEST(DecimalUtils, YuanAndFenConversions)
{
    EXPECT_EQ(decimalSubtract(12.34), QStringLiteral("1234"));
    // The sum is the double 0.30000000000000004; its digits are kept and not rounded to 30.
    EXPECT_EQ(decimalSubtract(0.1 + 0.2), QStringLiteral("30.000000000000004"));
    EXPECT_EQ(decimalSubtract(19.99), QStringLiteral("1999"));
    EXPECT_EQ(decimalSubtract(-0.05), QStringLiteral("-5"));
    EXPECT_DOUBLE_EQ(decimalDivide(1234), 12.34);
    EXPECT_DOUBLE_EQ(decimalDivide(-5), -0.05);
    EXPECT_DOUBLE_EQ(decimalDivide(0), 0.0);
}

TEST(DecimalUtils, TypedYuanAmountsBecomeFenCutAfterTwoDecimals)
{
    struct Case {
        const char *text;
        // nullopt means the text is refused, which is not the same as 0 fen.
        std::optional<qint64> fen;
    };
    // Sixteen integer digits pass, seventeen are refused.
    const Case cases[] = {
        {"12.34", 1234},  {"12.345", 1234}, {"0.", 0},          {"005", 500},   {" 8 ", 800},
        {"1.5", 150},     {".5", 50},       {"0.05", 5},        {"10.0", 1000}, {"9999999999999999.99", 999999999999999999},
        {"", std::nullopt}, {".", std::nullopt}, {"-1", std::nullopt}, {"1e2", std::nullopt},
        {"1.2.3", std::nullopt}, {"12345678901234567", std::nullopt}, {"１２", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(yuanTextToFen(QString::fromUtf8(c.text)), c.fen) << c.text;
}

TEST(DecimalUtils, FenBecomeTheShortestYuanTextWithAPoint)
{
    // The smallest qint64 has no positive counterpart, so its sign cannot simply be flipped before
    // formatting.
    const std::pair<qint64, const char *> cases[] = {
        {2500, "25.0"}, {1234, "12.34"}, {5, "0.05"}, {1230, "12.3"}, {0, "0.0"}, {-150, "-1.5"}, {1200, "12.0"},
        {std::numeric_limits<qint64>::min(), "-92233720368547758.08"},
    };
    for (const auto &[fen, text] : cases)
        EXPECT_EQ(fenToYuanText(fen), QString::fromUtf8(text)) << fen;
    // Leading zeros count.
    EXPECT_EQ(yuanIntegerDigits(QStringLiteral("0012.5")), 4);
    EXPECT_EQ(yuanIntegerDigits(QStringLiteral("123")), 3);
}
