#pragma once

#include <QString>
#include <QtGlobal>

// Exact decimal conversions between yuan and fen; no binary floating point touches the digits.
// Results are canonical decimal texts: "-" for negatives, no trailing fraction zeros, "0" for zero.

// Exact product of two numeric texts (both trimmed); "0" when the first is not numeric, when
// either is "." alone or empty, or when the second is not numeric.
QString multiplyDecStr(const QString &a, const QString &b);
// The yuan amount's shortest text form times 100, exactly: the amount in fen ("12.34" -> "1234").
QString decimalSubtract(double yuan);
// The fen amount divided by 100, exactly, then read as a real number.
double decimalDivide(qint64 fen);
