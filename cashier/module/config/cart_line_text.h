#pragma once

// The texts a cart row shows, the same in the ordering cart, the checkout cart and the dinner-ready
// alert: an amount with the shop's currency symbol, a weight as a plain decimal, and a line's name
// in the interface language when the server sent one.

#include "intl/messages.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/provider/currency_symbol.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/ext/int_formating.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace cart_line_text {

inline bool isSetMeal(const GoodsInfo &line) { return line.spuType == SpuType::setMeal; }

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

// The name of a line whose goods is sold in several sizes: a size's own name ("小份") says nothing
// without its dish, so the dish comes first and the size follows in brackets. A goods of one SKU,
// a size name that already holds the dish, or a goods not in the catalogue keep the line's name.
inline QString nameWithDish(const GoodsInfo &line, const GoodsSpuEntityDetail *detail)
{
    const QString size = name(line.languageSkuName, line.skuName);
    if (!detail || !detail->skuList || detail->skuList->size() < 2)
        return size;
    QString dish = name(line.languageSpuName, std::nullopt);
    if (dish.isEmpty())
        dish = name(detail->languageSpuName, detail->spuName);
    if (dish.isEmpty() || size.isEmpty())
        return dish.isEmpty() ? size : dish;
    if (size.contains(dish, Qt::CaseInsensitive))
        return size;
    return dish + QLatin1Char('(') + size + QLatin1Char(')');
}

// The add-ons of a line: "flavouring", ":" and each add-on's name with its count for `count` of the
// line, joined by ","; empty for none.
inline QString attach(const std::optional<QList<AttachInfo>> &attaches, qint64 count)
{
    if (!attaches || attaches->isEmpty())
        return QString();
    QStringList entries;
    for (const AttachInfo &a : *attaches)
        entries << a.name.value_or(QString()) + QStringLiteral(" * ") + QString::number(count * a.num.value_or(1));
    return Messages::text("flavouring") + QLatin1Char(':') + entries.join(QLatin1Char(','));
}

// The practices of a line: "methodWork", ":" and their names joined by ","; empty for none.
inline QString method(const std::optional<QList<MethodInfo>> &methods)
{
    if (!methods || methods->isEmpty())
        return QString();
    QStringList names;
    for (const MethodInfo &m : *methods)
        names << m.name.value_or(QString());
    return Messages::text("methodWork") + QLatin1Char(':') + names.join(QLatin1Char(','));
}

} // namespace cart_line_text
