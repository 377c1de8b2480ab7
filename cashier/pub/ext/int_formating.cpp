#include "pub/ext/int_formating.h"
#include "pub/ext/money_unit.h"

// Drops trailing zeros after the point, then a trailing point.
QString IntFormating::trimFraction(QString text)
{
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// Exact money text of a fen count: "12.50" or, trimmed, "12.5".
QString IntFormating::fenText(qint64 fen, bool trimmed)
{
    const bool negative = fen < 0;
    // Work on the magnitude as unsigned so the smallest qint64 does not overflow.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(fen) : static_cast<quint64>(fen);
    const quint64 yuan = magnitude / 100;
    const quint64 cents = magnitude % 100;
    QString text = (negative ? QStringLiteral("-") : QString()) + QString::number(yuan);
    const QString fraction = QStringLiteral("%1").arg(cents, 2, 10, QChar(u'0'));
    if (!trimmed)
        return text + u'.' + fraction;
    return trimFraction(text + u'.' + fraction);
}

QString IntFormating::currencyFormatWithDef(std::optional<qint64> fen)
{
    return fenText(fen.value_or(0), MoneyUnit::isAutoMoneyUnit());
}

