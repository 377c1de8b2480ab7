/*
 * Checks the table from price characters to display bytes, and that a text with a character
 * outside it is refused as a whole.
 */
#include "pub/constants/price_display_codes.h"
#include "qt_gtest_printers.h"

#include <gtest/gtest.h>

TEST(PriceDisplayCodes, DigitsAndPointMapToTheirAsciiBytes)
{
    // Ten digits and the point make 11 entries.
    EXPECT_EQ(PriceDisplayCodes::xy().size(), 11);
    EXPECT_EQ(PriceDisplayCodes::xy().value(QStringLiteral(".")), 46);
    EXPECT_EQ(PriceDisplayCodes::xy().value(QStringLiteral("9")), 57);
    EXPECT_EQ(PriceDisplayCodes::encode(QStringLiteral("12.50")), std::optional(QByteArray("\x31\x32\x2e\x35\x30")));
    EXPECT_FALSE(PriceDisplayCodes::encode(QStringLiteral("-1")).has_value());
    EXPECT_FALSE(PriceDisplayCodes::xy().contains(QStringLiteral("-")));
}
