/*
 * Calculates with decimal texts digit by digit and converts between yuan and whole fen, so that
 * amounts do not pick up binary rounding errors. Most of the arithmetic runs through parse(),
 * works on the digits and scale, and ends in format(), which gives one canonical text per value.
 * Multiplying and adding treat unreadable text as zero, while yuanTextToFen() reports it as none.
 */
#include "utils/decimal_utils.h"

#include <QLocale>
#include <QRegularExpression>

#include <optional>

namespace {

// A decimal as its digits (no leading zeros), the count of digits after the point, and a sign.
struct DecimalDigits {
    // The value is digits / 10^scale: "-1.25" is "125" with scale 2 and the sign set. parse() can
    // leave leading zeros, as in "005" for "0.05"; format() removes them.
    QString digits;
    int scale = 0;
    bool negative = false;
};

std::optional<DecimalDigits> parse(const QString &text)
{
    // Every part of the pattern is optional, so texts without a digit are sorted out below. Four
    // exponent digits at most keep the zero padding under 10000 characters.
    static const QRegularExpression number(
        QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?(?:[eE]([+-]?[0-9]{1,4}))?$"));
    const auto m = number.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt; // "", ".", "-", "e5"
    DecimalDigits d;
    d.negative = m.captured(1) == QStringLiteral("-");
    d.digits = whole + fraction;
    d.scale = static_cast<int>(fraction.size());
    if (!m.captured(4).isEmpty()) {
        const int exponent = m.captured(4).toInt();
        if (exponent >= 0) {
            // A positive exponent first uses up the fraction digits, then appends zeros: "1.5e3"
            // has scale 1, so one step goes to the scale and two zeros make "1500".
            const int shift = qMin(exponent, d.scale);
            d.scale -= shift;
            d.digits += QString(exponent - shift, u'0');
        } else {
            // A negative exponent only raises the scale: "1.5e-2" becomes "15" with scale 3, which
            // is 0.015.
            d.scale -= exponent;
        }
    }
    return d;
}

QString format(DecimalDigits d)
{
    // Trim fraction zeros, then pad so there is at least one digit before the point.
    while (d.scale > 0 && d.digits.endsWith(u'0')) {
        d.digits.chop(1);
        --d.scale;
    }
    // For "5" with scale 3, three zeros are put in front: "0005" splits into "0" and "005".
    if (d.digits.size() <= d.scale)
        d.digits = QString(d.scale - d.digits.size() + 1, u'0') + d.digits;
    QString whole = d.digits.left(d.digits.size() - d.scale);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    const QString fraction = d.digits.right(d.scale);
    QString text = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    // Zero carries no sign, so "-0.00" comes out as "0".
    if (d.negative && text != QStringLiteral("0"))
        text.prepend(u'-');
    return text;
}

// Long multiplication from the right. The result has a.size() + b.size() digits and may start with
// zeros: "12" times "34" gives "0408".
QString multiplyDigits(const QString &a, const QString &b)
{
    std::vector<int> product(a.size() + b.size(), 0);
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        for (qsizetype j = b.size() - 1; j >= 0; --j) {
            const qsizetype at = i + j + 1;
            const int sum = product[at] + (a[i].unicode() - u'0') * (b[j].unicode() - u'0');
            product[at] = sum % 10;
            // The carry may lift this cell above 9 for a moment; the next step to the left takes
            // it into its sum and reduces it.
            product[at - 1] += sum / 10;
        }
    }
    QString out;
    out.reserve(static_cast<qsizetype>(product.size()));
    for (int digit : product)
        out += QChar(static_cast<char16_t>(u'0' + digit));
    return out;
}

} // namespace

QString multiplyDecStr(const QString &a, const QString &b)
{
    const auto x = parse(a);
    const auto y = parse(b);
    if (!x || !y)
        return QStringLiteral("0");
    DecimalDigits result;
    result.digits = multiplyDigits(x->digits, y->digits);
    // Scales add up under multiplication: 1.5 × 0.20 has scale 3, and format() trims 0.300 to
    // "0.3".
    result.scale = x->scale + y->scale;
    result.negative = x->negative != y->negative;
    return format(result);
}

// The fraction of a fen is cut towards zero, not rounded: "0.335" at 999 fen is 334.665 and gives
// 334.
qint64 weighedAmountFen(const QString &quantity, qint64 priceFen)
{
    if (!parse(quantity))
        return 0;
    const QString product = multiplyDecStr(quantity, QString::number(priceFen));
    // The product is canonical: an optional "-", digits, then the fraction that is cut off.
    const qsizetype point = product.indexOf(u'.');
    return (point < 0 ? product : product.left(point)).toLongLong();
}

QString shortestDecimalText(double value)
{
    // Format 'f' avoids an exponent, and the shortest precision gives the fewest digits that read
    // back as the same double.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

// Turns yuan into fen as text: 19.99 gives "1999". The double becomes its shortest decimal first,
// so the product is exact for that text; an exponent from format 'g' is understood by parse().
QString decimalSubtract(double yuan)
{
    return multiplyDecStr(QString::number(yuan, 'g', QLocale::FloatingPointShortest), QStringLiteral("100"));
}

double decimalDivide(qint64 fen)
{
    DecimalDigits d;
    d.negative = fen < 0;
    // Negating in unsigned arithmetic also works for the smallest qint64, whose magnitude does not
    // fit the signed type.
    const quint64 magnitude = d.negative ? 0 - static_cast<quint64>(fen) : static_cast<quint64>(fen);
    d.digits = QString::number(magnitude);
    d.scale = 2;
    return format(d).toDouble();
}

// Accepts neither sign nor exponent, unlike parse(). Either side of the point may be missing: ".5"
// gives 50 and "3." gives 300.
std::optional<qint64> yuanTextToFen(const QString &text)
{
    static const QRegularExpression amount(QStringLiteral("^([0-9]*)(?:\\.([0-9]*))?$"));
    const auto m = amount.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(1);
    const QString fraction = m.captured(2);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    // 17 integer digits of yuan and more cannot be held in fen.
    if (whole.size() > 16)
        return std::nullopt;
    // Padding and cutting leave exactly two digits: "5" becomes "50", and "349" becomes "34"
    // without rounding.
    const QString cents = (fraction + QStringLiteral("00")).left(2);
    bool ok = false;
    const qint64 fen = (whole.isEmpty() ? QStringLiteral("0") : whole).toLongLong(&ok) * 100 + cents.toLongLong();
    if (!ok)
        return std::nullopt;
    return fen;
}

// Keeps at least one fraction digit, unlike format(): 2000 gives "20.0", 1990 "19.9" and 2005
// "20.05".
QString fenToYuanText(qint64 fen)
{
    const bool negative = fen < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(fen) : static_cast<quint64>(fen);
    QString text = QString::number(magnitude / 100) + u'.';
    const quint64 cents = magnitude % 100;
    if (cents == 0)
        text += u'0';
    else if (cents % 10 == 0)
        text += QString::number(cents / 10);
    else
        text += QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    return negative ? u'-' + text : text;
}

// Counts characters before the point without checking them, so a sign counts too; ".5" gives 0.
int yuanIntegerDigits(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(u'.');
    return static_cast<int>(point < 0 ? trimmed.size() : point);
}

QString addDecimalTexts(const QString &a, const QString &b, int places)
{
    constexpr int scale = 18;
    // A decimal scaled to 10^18; none when it does not fit (more than 19 digits before the point).
    const auto scaled = [](const QString &text) -> std::optional<__int128> {
        const auto d = parse(text);
        if (!d)
            return __int128(0);
        QString digits = d->digits;
        int fraction = d->scale;
        if (fraction > scale) {
            // Digits beyond the eighteenth decimal are dropped before the addition.
            digits.chop(fraction - scale);
            fraction = scale;
        }
        digits += QString(scale - fraction, u'0');
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        // Two values below 10^37 plus the rounding half stay well within __int128, whose limit is
        // about 1.7 × 10^38.
        if (digits.size() > 37)
            return std::nullopt;
        __int128 value = 0;
        for (const QChar c : digits)
            value = value * 10 + (c.unicode() - u'0');
        return d->negative ? -value : value;
    };
    const auto x = scaled(a);
    const auto y = scaled(b);
    // One operand that does not fit makes the whole result "0", whereas an unreadable one only
    // counts as zero in the sum.
    if (!x || !y)
        return QStringLiteral("0");
    const __int128 sum = *x + *y;
    const int kept = qBound(0, places, scale);
    __int128 unit = 1;
    for (int i = kept; i < scale; ++i)
        unit *= 10;
    const bool negative = sum < 0;
    const __int128 magnitude = negative ? -sum : sum;
    // Rounds halves away from zero because it works on the magnitude: with two places, 1.005
    // becomes 1.01 and -1.005 becomes -1.01.
    const __int128 rounded = (magnitude + unit / 2) / unit;
    DecimalDigits out;
    out.negative = negative && rounded != 0;
    __int128 rest = rounded;
    // Runs at least once, so that zero still yields the digit "0".
    do {
        out.digits.prepend(QChar(static_cast<char16_t>(u'0' + int(rest % 10))));
        rest /= 10;
    } while (rest != 0);
    out.scale = kept;
    // `places` is an upper limit: format() trims trailing zeros, so 1.50 comes out as "1.5".
    return format(out);
}
