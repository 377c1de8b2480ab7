/*
 * Parses amount texts and masks phone numbers for display. The money functions try the text as a
 * whole number first, which keeps the path in integers, and fall back to a double for fractions.
 * moneyFormatWithDef differs: it uses the strict server parser and has no fallback.
 */
#include "pub/ext/string_ext.h"
#include "pub/ext/double_formating.h"
#include "pub/ext/int_formating.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

std::optional<double> parseNumber(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QString t = text->trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> parseInteger(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString t = text->trimmed();
    if (t.startsWith(u'+'))
        t.remove(0, 1);
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

namespace StringExt {

QString _formatPrice(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Negative zero also passes this test; the literal 0.0 below stops it from printing as "-0".
    if (std::fmod(value, 1.0) == 0)
        return QString::number(value == 0 ? 0.0 : value, 'f', 0);
    // The shortest digits that read back as the same double: a fixed precision would either cut
    // decimals or show binary noise.
    return IntFormating::trimFraction(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

QString currencyFormatWithDef(const std::optional<QString> &fen)
{
    if (const auto whole = parseInteger(fen))
        return IntFormating::currencyFormatWithDef(*whole);
    // Reached by fractional text and by text that is no number: "12.5" fen becomes 0.125 yuan,
    // "abc" becomes 0.
    return DoubleFormating::currencyFormatWithDef(parseNumber(fen).value_or(0));
}

QString currencyFormatWithDefYuan(const std::optional<QString> &yuan)
{
    return DoubleFormating::yuanText(parseNumber(yuan).value_or(0));
}

QString formatMoney(const std::optional<QString> &fen)
{
    if (const auto whole = parseInteger(fen))
        return IntFormating::fenText(*whole, true);
    const auto value = parseNumber(fen);
    if (!value)
        return QStringLiteral("--");
    const QString text = IntFormating::trimFraction(QString::number(*value / 100, 'f', 2));
    // Rounding can leave a bare sign: "-0.4" fen is -0.004 yuan, printed "-0.00" and trimmed to
    // "-0".
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString formatMoneyDefatult(const std::optional<QString> &fen)
{
    const QString text = formatMoney(fen);
    return text == QStringLiteral("--") ? QStringLiteral("0") : text;
}

QString moneyFormatWithDef(const QString &fen)
{
    if (fen.trimmed().isEmpty())
        return QStringLiteral("0");
    // Its callers show the server's prices (box fees, add-on prices): what is no whole fen is
    // "--", as every server amount.
    const std::optional<qint64> whole = IntFormating::serverFen(fen);
    // serverFenMoney parses the text again, fails in the same way, and so both logs it and returns
    // the dashes.
    if (!whole)
        return IntFormating::serverFenMoney(fen);
    // 1234567 fen divided by 1000000 is 1.234567, shown as "1.23万".
    if (*whole >= 1000000)
        return QString::number(double(*whole) / 1000000, 'f', 2) + QStringLiteral("万");
    return IntFormating::fenText(*whole, true);
}

QString notNullStr(const std::optional<QString> &text) { return text.value_or(QString()); }

std::optional<qint64> toInt(const std::optional<QString> &text) { return parseInteger(text); }

std::optional<double> toDouble(const std::optional<QString> &text) { return parseNumber(text); }

qint64 parseIntWithDefault(const std::optional<QString> &text) { return parseInteger(text).value_or(0); }

QString hiddenMobile(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return QStringLiteral("--");
    if (text->size() < 8)
        return *text;
    QString result = *text;
    // Counted from the end, so the last four characters stay visible; the length test above keeps
    // the index from going negative. Eight characters lose their first four: "12345678" becomes
    // "****5678".
    result.replace(result.size() - 8, 4, QStringLiteral("****"));
    return result;
}

QString telAsterisk(const std::optional<QString> &text)
{
    if (!text)
        return QString();
    if (text->size() < 11)
        return *text;
    static const QRegularExpression fourDigits(QStringLiteral("[0-9]{4}"));
    // The search starts at index 3 but may match later: "010-12345678" matches at index 4 and
    // becomes "010-****5678".
    const auto match = fourDigits.match(*text, 3);
    if (!match.hasMatch())
        return *text;
    QString result = *text;
    result.replace(match.capturedStart(), 4, QStringLiteral("****"));
    return result;
}

} // namespace StringExt
