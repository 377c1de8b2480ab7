#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace IntFormating {
// Money text of fen / 100, computed exactly from the integer; none counts as 0.
QString currencyFormatWithDef(std::optional<qint64> fen);
// Exact text of a fen count in yuan: "12.50", or with `trimmed` "12.5" ("12" for whole yuan).
QString fenText(qint64 fen, bool trimmed);
// Drops trailing zeros after the point, then a trailing point ("12.50" -> "12.5").
QString trimFraction(QString text);
} // namespace IntFormating
