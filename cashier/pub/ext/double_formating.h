#pragma once

#include <QString>

namespace DoubleFormating {
// Money text of a fen value held as a real number, divided by 100.
QString currencyFormatWithDef(double fen);
// Money text of a yuan value (non-finite values count as 0).
QString yuanText(double yuan);
} // namespace DoubleFormating
