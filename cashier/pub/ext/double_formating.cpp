/*
 * Turns real-number amounts into money text: whole fen counts go to the exact integer formatter,
 * the rest through floating-point formatting.
 */
#include "pub/ext/double_formating.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/money_unit.h"
#include "pub/ext/string_ext.h"

#include <cmath>

QString DoubleFormating::yuanText(double yuan)
{
    if (!std::isfinite(yuan))
        yuan = 0;
    if (MoneyUnit::isAutoMoneyUnit())
        return StringExt::_formatPrice(yuan);
    return QString::number(yuan, 'f', 2);
}

QString DoubleFormating::currencyFormatWithDef(double fen)
{
    // A whole number of fen is written exactly.
    if (std::isfinite(fen) && std::fmod(fen, 1.0) == 0 && std::fabs(fen) < 9e15)
        return IntFormating::currencyFormatWithDef(static_cast<qint64>(fen));
    // NaN or infinity stays non-finite after the division, so yuanText shows it as 0.
    return yuanText(fen / 100);
}

