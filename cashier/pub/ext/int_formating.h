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

// Amounts the server writes as text are shown only when they stand for a whole number of fen of at
// most kServerFenLimit in size. Anything else (a fraction of a fen, an exponent, "NaN",
// "Infinity", an absurd size) is no money figure: it is shown as "--" and logged, never turned
// into a number. None or an empty text is the server leaving the amount out and counts as 0.
inline constexpr qint64 kServerFenLimit = 1'000'000'000'000'000; // ten trillion yuan
// The fen of a fen text ("1250", "-300", "1250.00"); none when it is not a whole number of fen.
std::optional<qint64> serverFen(const QString &fenText);
// The fen of a yuan text ("12.50", "-3", "12.5"); none when it is not a whole number of fen.
std::optional<qint64> serverFenOfYuan(const QString &yuanText);
// The money text (as currencyFormatWithDef) of a server amount in fen or in yuan, or "--".
QString serverFenMoney(const std::optional<QString> &fenText);
QString serverYuanMoney(const std::optional<QString> &yuanText);
// The text that stands for a server amount that is no money figure.
inline constexpr const char *kNoMoneyFigure = "--";
// `symbol` before a money text; "--" stays alone.
QString withSymbol(const QString &symbol, const QString &money);

// Counts the server writes as text (orders, guests, points) are shown only when they are a whole
// number of at most kServerFenLimit in size ("42", "42.00" reads 42); quantities (goods sold,
// weighed goods among them) may carry up to three decimals ("2.5", "1.250" reads 1.25). Anything
// else is shown as "--" and logged, as a server amount is; none or an empty text counts as 0.
QString serverCount(const std::optional<QString> &countText);
QString serverQuantity(const std::optional<QString> &quantityText);
} // namespace IntFormating
