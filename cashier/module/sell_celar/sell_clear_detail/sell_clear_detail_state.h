#pragma once

#include "pub/entity/base/record_io.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The stock settings being edited in a stock dialog, all as text; none where the loaded record
// had none.
struct SellClearDetailState {
    std::optional<QString> isAutoLoad;              // StockMode
    std::optional<QString> isRegularReleaseStock;   // Flag: scheduled release in total mode
    std::optional<QString> regularReleaseStockTime; // "yyyy-MM-dd HH:00:00"
    std::optional<QString> latestStockNum;          // remaining (today's remaining in cycle mode)
    std::optional<QString> latestAutoLoadNum;       // daily sale limit
    std::optional<QString> autoLoadTime;            // "HH:00:00"
};

namespace sell_clear_stock {

// The largest count a stock field takes.
inline constexpr int maxStock = 10000;
// The most decimals a weight takes.
inline constexpr int maxDecimals = 3;

// The keypad's rule for one key on `text` (a digit or "."): the new text, or none when the key is
// ignored; `overLimit` is set when it is refused because the value would pass the limit.
std::optional<QString> typedKey(const std::optional<QString> &text, const QString &key, bool &overLimit);
// Backspace: none stays none, one character becomes "0", else the last one goes.
std::optional<QString> erasedKey(const std::optional<QString> &text);
// A typed count as its exact value in thousandths; none when the text is not a plain number.
std::optional<qint64> thousandths(const QString &text);
// "yyyy-MM-dd HH:00:00" of `moment`: the hour it falls in.
QString wholeHourText(const QDateTime &moment);
// One hour from now, cut to the hour.
QString nextHourText();
// A record's count as the text the fields show: whole numbers plainly, reals with their point.
QString stockText(const entity::Number &n);
// A typed count as a request writes it: a real, none for an empty or unreadable text.
std::optional<entity::Number> typedNumber(const std::optional<QString> &text);

} // namespace sell_clear_stock
