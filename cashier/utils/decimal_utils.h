#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Exact decimal conversions between yuan and fen; no binary floating point touches the digits.
// Results are canonical decimal texts: "-" for negatives, no trailing fraction zeros, "0" for zero.

// Exact product of two numeric texts (both trimmed); "0" when the first is not numeric, when
// either is "." alone or empty, or when the second is not numeric.
QString multiplyDecStr(const QString &a, const QString &b);
// The yuan amount's shortest text form times 100, exactly: the amount in fen ("12.34" -> "1234").
QString decimalSubtract(double yuan);
// The fen amount divided by 100, exactly, then read as a real number.
double decimalDivide(qint64 fen);

// What a decimal quantity (a weight in its sale unit) costs at a unit price in fen: the exact
// product cut toward zero to whole fen; 0 when the quantity is not a number. The weighing panel and
// the cart line both price a weight through it, so they never disagree.
qint64 weighedAmountFen(const QString &quantity, qint64 priceFen);
// The shortest decimal text that reads back as `value`, never in exponent form: 0.755 -> "0.755",
// 2.0 -> "2", 1e-7 -> "0.0000001".
QString shortestDecimalText(double value);

// A typed yuan amount ("12.3", "0.", "005", " 8 ") in fen, digits after the second decimal cut
// off. None when the text is not plain digits with at most one point (signs, exponents, "." and the
// empty text are not amounts) or when it does not fit in fen.
std::optional<qint64> yuanTextToFen(const QString &text);
// A fen amount as the shortest yuan text that always carries a point: 2500 -> "25.0",
// 1230 -> "12.3", 5 -> "0.05", -150 -> "-1.5".
QString fenToYuanText(qint64 fen);
// The number of digits before the point of a typed yuan amount ("0012.5" counts 4).
int yuanIntegerDigits(const QString &text);

// The exact sum of two decimal texts rounded to `places` decimals, halves away from zero, as the
// shortest text ("1.5" + "2" -> "3.5", "0.125" + "0" -> "0.13"). A text that is not a number counts
// as 0; digits beyond the eighteenth decimal are dropped before adding.
QString addDecimalTexts(const QString &a, const QString &b, int places);
