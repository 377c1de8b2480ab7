#pragma once

#include <QString>

#include <optional>

// Text helpers shared by every screen. Amounts are fen unless the name says yuan; every amount
// reaches the screen through the money text: fen / 100 without trailing zeros when
// MoneyUnit::isAutoMoneyUnit() answers true, otherwise with exactly two decimals. The caller puts
// the currency symbol in front.
namespace StringExt {

// Money text of the parsed fen value / 100; none, empty or unparsable text counts as 0.
QString currencyFormatWithDef(const std::optional<QString> &fen);
// Money text of the parsed yuan value itself; none, empty or unparsable counts as 0.
QString currencyFormatWithDefYuan(const std::optional<QString> &yuan);
// Yuan rounded to two decimals without trailing zeros ("1250" -> "12.5"); "--" for none, empty
// or unparsable text.
QString formatMoney(const std::optional<QString> &fen);
// As formatMoney, but "0" in place of "--".
QString formatMoneyDefatult(const std::optional<QString> &fen);
// A server amount in fen: "0" for empty text, "--" for what is no whole fen; from one million fen
// upwards the value in units of ten thousand yuan with two decimals followed by "万"; below that
// as formatMoney.
QString moneyFormatWithDef(const QString &fen);
// The trimmed number text of the money text: "12", "-3", "12.5", "12.34".
QString _formatPrice(double value);

QString notNullStr(const std::optional<QString> &text);
std::optional<qint64> toInt(const std::optional<QString> &text);
std::optional<double> toDouble(const std::optional<QString> &text);
qint64 parseIntWithDefault(const std::optional<QString> &text);
// "--" for none or empty; shorter than 8 characters unchanged; otherwise the four characters that
// end four before the end become "****" (13812345678 -> 138****5678).
QString hiddenMobile(const std::optional<QString> &text);
// From 11 characters on, the first run of four digits at index 3 or later becomes "****".
QString telAsterisk(const std::optional<QString> &text);

} // namespace StringExt
