#include "qt_gtest_printers.h"
#include "pub/ext/double_formating.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/money_unit.h"
#include "pub/ext/string_ext.h"

#include <gtest/gtest.h>

namespace {

// Installs the shop's "decimalPoint" answer for one test.
struct DecimalPoint {
    explicit DecimalPoint(bool autoUnit) { MoneyUnit::setAutoMoneyUnitProvider([autoUnit] { return autoUnit; }); }
    ~DecimalPoint() { MoneyUnit::setAutoMoneyUnitProvider({}); }
};

std::optional<QString> text(const char *t) { return t ? std::optional<QString>(QString::fromUtf8(t)) : std::nullopt; }

} // namespace

TEST(MoneyText, DefaultIsTrimmedWhenNoShopAnswerIsInstalled)
{
    EXPECT_TRUE(MoneyUnit::isAutoMoneyUnit());
    EXPECT_EQ(IntFormating::currencyFormatWithDef(1250), QStringLiteral("12.5"));
}

TEST(MoneyText, FenAmountsWithAndWithoutDecimalPointOne)
{
    struct Case {
        std::optional<qint64> fen;
        const char *trimmed;  // "decimalPoint" "1"
        const char *twoPlaces; // any other value
    };
    const Case cases[] = {
        {1250, "12.5", "12.50"}, {1200, "12", "12.00"}, {5, "0.05", "0.05"},     {std::nullopt, "0", "0.00"},
        {0, "0", "0.00"},        {1234, "12.34", "12.34"}, {-5, "-0.05", "-0.05"}, {-300, "-3", "-3.00"},
        {100000000001LL, "1000000000.01", "1000000000.01"},
    };
    for (const auto &c : cases) {
        {
            DecimalPoint on(true);
            EXPECT_EQ(IntFormating::currencyFormatWithDef(c.fen), QString::fromUtf8(c.trimmed));
            EXPECT_EQ(StringExt::currencyFormatWithDef(c.fen ? std::optional(QString::number(*c.fen)) : std::nullopt),
                      QString::fromUtf8(c.trimmed));
            if (c.fen) {
                EXPECT_EQ(DoubleFormating::currencyFormatWithDef(double(*c.fen)), QString::fromUtf8(c.trimmed));
            }
        }
        {
            DecimalPoint off(false);
            EXPECT_EQ(IntFormating::currencyFormatWithDef(c.fen), QString::fromUtf8(c.twoPlaces));
            if (c.fen) {
                EXPECT_EQ(DoubleFormating::currencyFormatWithDef(double(*c.fen)), QString::fromUtf8(c.twoPlaces));
            }
        }
    }
}

TEST(MoneyText, TextInputsCountUnreadableAsZero)
{
    DecimalPoint on(true);
    EXPECT_EQ(StringExt::currencyFormatWithDef(text("abc")), QStringLiteral("0"));
    EXPECT_EQ(StringExt::currencyFormatWithDef(text("")), QStringLiteral("0"));
    EXPECT_EQ(StringExt::currencyFormatWithDef(text("1250.0")), QStringLiteral("12.5"));
    EXPECT_EQ(StringExt::currencyFormatWithDefYuan(text("12.50")), QStringLiteral("12.5"));
    EXPECT_EQ(StringExt::currencyFormatWithDefYuan(text("x")), QStringLiteral("0"));
    EXPECT_EQ(StringExt::currencyFormatWithDefYuan(std::nullopt), QStringLiteral("0"));
    DecimalPoint off(false);
    EXPECT_EQ(StringExt::currencyFormatWithDef(text("abc")), QStringLiteral("0.00"));
    EXPECT_EQ(StringExt::currencyFormatWithDefYuan(text("12.5")), QStringLiteral("12.50"));
}

TEST(MoneyText, FormatMoneyAndItsDefaults)
{
    struct Case {
        const char *in;
        const char *formatMoney;
        const char *defatult;
    };
    const Case cases[] = {
        {"1250", "12.5", "12.5"}, {"1200", "12", "12"}, {"5", "0.05", "0.05"}, {"abc", "--", "0"},
        {"", "--", "0"},          {nullptr, "--", "0"},  {"-250", "-2.5", "-2.5"}, {"1250.4", "12.5", "12.5"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StringExt::formatMoney(text(c.in)), QString::fromUtf8(c.formatMoney)) << (c.in ? c.in : "none");
        EXPECT_EQ(StringExt::formatMoneyDefatult(text(c.in)), QString::fromUtf8(c.defatult)) << (c.in ? c.in : "none");
    }
    // Trimmed whatever the shop says.
    DecimalPoint off(false);
    EXPECT_EQ(StringExt::formatMoney(text("1250")), QStringLiteral("12.5"));
}

TEST(MoneyText, LargeAmountsInTenThousands)
{
    EXPECT_EQ(StringExt::moneyFormatWithDef(QString()), QStringLiteral("0"));
    EXPECT_EQ(StringExt::moneyFormatWithDef(QStringLiteral("999999")), QStringLiteral("9999.99"));
    EXPECT_EQ(StringExt::moneyFormatWithDef(QStringLiteral("1000000")), QStringLiteral("1.00万"));
    EXPECT_EQ(StringExt::moneyFormatWithDef(QStringLiteral("123456789")), QStringLiteral("123.46万"));
    for (const char *junk : {"junk", "NaN", "Infinity", "1e30", "12.50", "99999999999999999999"})
        EXPECT_EQ(StringExt::moneyFormatWithDef(QString::fromLatin1(junk)), QStringLiteral("--")) << junk;
    EXPECT_EQ(StringExt::moneyFormatWithDef(QStringLiteral("1250.00")), QStringLiteral("12.5"));
}

TEST(MoneyText, FormatPriceIsTheShortestTrimmedText)
{
    EXPECT_EQ(StringExt::_formatPrice(12.0), QStringLiteral("12"));
    EXPECT_EQ(StringExt::_formatPrice(-3.0), QStringLiteral("-3"));
    EXPECT_EQ(StringExt::_formatPrice(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(StringExt::_formatPrice(12.34), QStringLiteral("12.34"));
    EXPECT_EQ(StringExt::_formatPrice(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    EXPECT_EQ(StringExt::_formatPrice(-0.0), QStringLiteral("0"));
}

TEST(StringExt, ParsingAndMasking)
{
    EXPECT_EQ(StringExt::notNullStr(std::nullopt), QString());
    EXPECT_EQ(StringExt::toInt(text(" 42 ")), std::optional<qint64>(42));
    EXPECT_EQ(StringExt::toInt(text("4.2")), std::nullopt);
    EXPECT_EQ(StringExt::toInt(text("")), std::nullopt);
    EXPECT_EQ(StringExt::toDouble(text("4.25")), std::optional<double>(4.25));
    EXPECT_EQ(StringExt::toDouble(text("x")), std::nullopt);
    EXPECT_EQ(StringExt::parseIntWithDefault(text("x")), 0);
    EXPECT_EQ(StringExt::parseIntWithDefault(text("-7")), -7);

    EXPECT_EQ(StringExt::hiddenMobile(text("13812345678")), QStringLiteral("138****5678"));
    EXPECT_EQ(StringExt::hiddenMobile(text("1234567")), QStringLiteral("1234567"));
    EXPECT_EQ(StringExt::hiddenMobile(text("12345678")), QStringLiteral("****5678"));
    EXPECT_EQ(StringExt::hiddenMobile(text("")), QStringLiteral("--"));
    EXPECT_EQ(StringExt::hiddenMobile(std::nullopt), QStringLiteral("--"));

    EXPECT_EQ(StringExt::telAsterisk(text("13812345678")), QStringLiteral("138****5678"));
    EXPECT_EQ(StringExt::telAsterisk(text("1381234567")), QStringLiteral("1381234567"));
    EXPECT_EQ(StringExt::telAsterisk(text("+86-1381234-5678")), QStringLiteral("+86-****234-5678"));
    EXPECT_EQ(StringExt::telAsterisk(std::nullopt), QString());
}

// Amounts of a server reply are money only as whole numbers of fen within range; anything else is
// shown as "--", never as a number made of it.
TEST(MoneyText, ServerAmountsThatAreNoMoneyShowDashes)
{
    const DecimalPoint twoPlaces(false);
    struct Case {
        const char *text;
        const char *asFen;  // the text read as fen
        const char *asYuan; // the text read as yuan
    };
    const Case cases[] = {
        {"1250", "12.50", "1250.00"},
        {" -300 ", "-3.00", "-300.00"},
        {"1250.00", "12.50", "1250.00"},
        {"12.50", "--", "12.50"},
        {"12.505", "--", "--"},
        {"12.500", "--", "12.50"},
        {"1e30", "--", "--"},
        {"-1e-30", "--", "--"},
        {"NaN", "--", "--"},
        {"Infinity", "--", "--"},
        {"-inf", "--", "--"},
        {"0x10", "--", "--"},
        {"1 000", "--", "--"},
        {"1000000000000000", "10000000000000.00", "--"},
        {"1000000000000001", "--", "--"},
        {"99999999999999999999999", "--", "--"},
        {".5", "--", "0.50"},
        {"-", "--", "--"},
        {"", "0.00", "0.00"},
        {nullptr, "0.00", "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(none)");
        EXPECT_EQ(IntFormating::serverFenMoney(text(c.text)), QString::fromUtf8(c.asFen));
        EXPECT_EQ(IntFormating::serverYuanMoney(text(c.text)), QString::fromUtf8(c.asYuan));
    }
}
