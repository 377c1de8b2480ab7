#include "numeric_keypad_rules.h"
#include "pub/widget/keypad_keys.h"

#include <charconv>
#include <cmath>

namespace {

// Digits before and after the point, without leading zeros before and trailing zeros after.
struct Digits {
    QString whole;
    QString fraction;
    bool negative = false;
};

Digits split(QString text)
{
    Digits d;
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('-'))) {
        d.negative = true;
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    d.whole = point < 0 ? text : text.left(point);
    d.fraction = point < 0 ? QString() : text.mid(point + 1);
    for (QChar c : d.whole + d.fraction) {
        if (!c.isDigit())
            return {};
    }
    while (d.whole.startsWith(QLatin1Char('0')))
        d.whole.remove(0, 1);
    while (d.fraction.endsWith(QLatin1Char('0')))
        d.fraction.chop(1);
    if (d.whole.isEmpty() && d.fraction.isEmpty())
        d.negative = false;
    return d;
}

int compareMagnitude(const Digits &a, const Digits &b)
{
    if (a.whole.size() != b.whole.size())
        return a.whole.size() < b.whole.size() ? -1 : 1;
    if (const int c = QString::compare(a.whole, b.whole); c != 0)
        return c < 0 ? -1 : 1;
    const qsizetype n = std::max(a.fraction.size(), b.fraction.size());
    const QString fa = a.fraction.leftJustified(n, QLatin1Char('0'));
    const QString fb = b.fraction.leftJustified(n, QLatin1Char('0'));
    const int c = QString::compare(fa, fb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString shortestText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

int NumericKeypadRules::compareToLimit(const QString &text, double limit)
{
    if (!std::isfinite(limit))
        return limit > 0 ? -1 : 1;
    const Digits a = split(text);
    const Digits b = split(shortestText(limit));
    if (a.negative != b.negative)
        return a.negative ? -1 : 1;
    const int c = compareMagnitude(a, b);
    return a.negative ? -c : c;
}

NumericKeyResult NumericKeypadRules::typeDigitPad(const QString &text, const QString &key,
                                                  const Limits &limits)
{
    if (limits.maxLength && text.size() >= *limits.maxLength)
        return {text, true};
    if (limits.isDecimal && text == KeypadKey::zero && key != QLatin1String("."))
        return {text, false};
    QString typed = text + key;
    if (limits.isDecimal) {
        const qsizetype point = typed.indexOf(QLatin1Char('.'));
        if (point >= 0 && typed.size() - point - 1 > 2)
            return {text, false};
        if (limits.maxValue && !typed.isEmpty() && compareToLimit(typed, *limits.maxValue) > 0)
            return {text, true};
    }
    return {typed, false};
}

NumericKeyResult NumericKeypadRules::typeConfirmPad(const QString &text, const QString &key,
                                                    std::optional<double> maxValue)
{
    const QString typed = text + key;
    if (maxValue && !typed.isEmpty() && compareToLimit(typed, *maxValue) > 0)
        return {text, true};
    return {typed, false};
}
