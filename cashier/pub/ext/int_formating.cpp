/*
 * Formats fen counts with integer arithmetic and reads server number texts into scaled integers,
 * so floating-point rounding never enters. exactFen does the parsing for all server texts; its
 * callers differ in how many decimals they keep: 0 for fen and counts, 2 for yuan, 3 for
 * quantities. Parsed amounts go on to the money text that follows MoneyUnit, counts and quantities
 * to plain number text. The display functions log a text that does not parse, while serverFen and
 * serverFenOfYuan just return none.
 */
#include "pub/ext/int_formating.h"
#include "pub/ext/money_unit.h"
#include "pub/log/log_work.h"

#include <algorithm>

// Drops trailing zeros after the point, then a trailing point.
QString IntFormating::trimFraction(QString text)
{
    // Without a point the zeros are part of the number: "100" must not shrink to "1".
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
    // The sign is written by itself because the yuan part can be 0: -5 fen has yuan 0 and cents 5
    // and must read "-0.05".
    QString text = (negative ? QStringLiteral("-") : QString()) + QString::number(yuan);
    // Padding to two digits keeps 1205 fen at "12.05"; unpadded cents would make it "12.5".
    const QString fraction = QStringLiteral("%1").arg(cents, 2, 10, QChar(u'0'));
    if (!trimmed)
        return text + u'.' + fraction;
    return trimFraction(text + u'.' + fraction);
}

QString IntFormating::currencyFormatWithDef(std::optional<qint64> fen)
{
    return fenText(fen.value_or(0), MoneyUnit::isAutoMoneyUnit());
}


namespace {

// The fen of a plain decimal text (optional sign, digits, optional point and digits, nothing
// else) scaled by 10^`places`: the digits beyond `places` must all be 0, and the size at most the
// limit. Exponents, "NaN", "Infinity", blanks inside and group separators do not parse.
std::optional<qint64> exactFen(const QString &raw, int places)
{
    const QString text = raw.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text.at(at) == u'-' || text.at(at) == u'+')) {
        negative = text.at(at) == u'-';
        ++at;
    }
    qint64 value = 0;
    int digits = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' gives a wrong value,
    // so the test below 128 admits ASCII digits alone.
    for (; at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 128; ++at, ++digits) {
        value = value * 10 + (text.at(at).unicode() - u'0');
        // Checked after each digit, so value is at most 10^15 before the next multiplication by
        // ten and cannot overflow qint64, however long the text is.
        if (value > IntFormating::kServerFenLimit)
            return std::nullopt;
    }
    int fraction = 0;
    if (at < text.size() && text.at(at) == u'.') {
        ++at;
        for (; at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 128; ++at, ++fraction) {
            const int digit = text.at(at).unicode() - u'0';
            // Digits past the kept places may only be zeros: with places 2, "12.500" reads 1250
            // and "12.505" is refused.
            if (fraction >= places) {
                if (digit != 0)
                    return std::nullopt;
                continue;
            }
            value = value * 10 + digit;
            if (value > IntFormating::kServerFenLimit)
                return std::nullopt;
        }
    }
    // Any character left over refuses the text, and so does a lone sign or point. One side of the
    // point may be empty: ".5" and "5." both parse.
    if (at != text.size() || (digits == 0 && fraction == 0))
        return std::nullopt;
    // Supplies the decimals the text left out: "12.5" with places 2 arrives here as 125 and one
    // round makes it 1250. The limit is checked again because the value grows.
    for (int i = std::min(fraction, places); i < places; ++i) {
        value *= 10;
        if (value > IntFormating::kServerFenLimit)
            return std::nullopt;
    }
    // "-0" gives a plain 0, so no minus sign reaches the screen.
    return negative ? -value : value;
}

QString moneyOrDashes(const std::optional<QString> &text, int places, const char *unit)
{
    // A left-out amount still passes through the money formatter, so it reads "0" or "0.00" as the
    // other amounts do.
    if (!text || text->trimmed().isEmpty())
        return IntFormating::currencyFormatWithDef(0);
    if (const std::optional<qint64> fen = exactFen(*text, places))
        return IntFormating::currencyFormatWithDef(*fen);
    LogWork::writeLog(QStringLiteral("服务器金额不是有效金额(") + QString::fromLatin1(unit) + QStringLiteral("):")
                          + text->left(40),
                      LogErrorType::dataParserError);
    return QString::fromLatin1(IntFormating::kNoMoneyFigure);
}

// The count's text, or "--" (logged) where it is no count of up to `places` decimals.
QString countOrDashes(const std::optional<QString> &text, int places, const char *what)
{
    if (!text || text->trimmed().isEmpty())
        return QStringLiteral("0");
    if (const std::optional<qint64> scaled = exactFen(*text, places)) {
        if (places == 0)
            return QString::number(*scaled);
        const bool negative = *scaled < 0;
        // Padding to places + 1 digits guarantees one digit before the point: "0.05" with places 3
        // is scaled to 50, padded to "0050", becomes "0.050" and is trimmed to "0.05".
        QString digits = QString::number(negative ? -*scaled : *scaled).rightJustified(places + 1, u'0');
        digits.insert(digits.size() - places, u'.');
        return (negative ? QStringLiteral("-") : QString()) + IntFormating::trimFraction(digits);
    }
    LogWork::writeLog(QStringLiteral("服务器数量不是有效数量(") + QString::fromLatin1(what) + QStringLiteral("):")
                          + text->left(40),
                      LogErrorType::dataParserError);
    return QString::fromLatin1(IntFormating::kNoMoneyFigure);
}

} // namespace

QString IntFormating::serverCount(const std::optional<QString> &countText) { return countOrDashes(countText, 0, "count"); }

QString IntFormating::serverQuantity(const std::optional<QString> &quantityText)
{
    return countOrDashes(quantityText, 3, "quantity");
}

std::optional<qint64> IntFormating::serverFen(const QString &fenText) { return exactFen(fenText, 0); }

std::optional<qint64> IntFormating::serverFenOfYuan(const QString &yuanText) { return exactFen(yuanText, 2); }

QString IntFormating::serverFenMoney(const std::optional<QString> &fenText) { return moneyOrDashes(fenText, 0, "fen"); }

QString IntFormating::serverYuanMoney(const std::optional<QString> &yuanText) { return moneyOrDashes(yuanText, 2, "yuan"); }

QString IntFormating::withSymbol(const QString &symbol, const QString &money)
{
    return money == QLatin1String(kNoMoneyFigure) ? money : symbol + money;
}
