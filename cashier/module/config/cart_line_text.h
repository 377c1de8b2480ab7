#pragma once

// The texts a cart row shows, the same in the ordering cart, the checkout cart and the dinner-ready
// alert: an amount with the shop's currency symbol, a weight as a plain decimal, and a line's name
// in the interface language when the server sent one.

#include "global/currency_symbol.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/ext/int_formating.h"

#include <QString>
#include <optional>

namespace cart_line_text {

inline bool isSetMeal(const GoodsInfo &line) { return line.spuType == QLatin1String("3"); }

// Fen as money with the shop's symbol, or the default symbol while none is set.
inline QString money(qint64 fen)
{
    const QString symbol = CurrencySymbol::instance().symbol();
    return (symbol.isEmpty() ? CurrencySymbol::defaultSymbol : symbol) + IntFormating::currencyFormatWithDef(fen);
}

// A weight with at least one decimal and no trailing zeros: 0.5, 2.0, 1.25.
inline QString weight(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

inline QString name(const std::optional<QString> &languageName, const std::optional<QString> &plainName)
{
    if (languageName && !languageName->isEmpty())
        return *languageName;
    return plainName.value_or(QString());
}

} // namespace cart_line_text
