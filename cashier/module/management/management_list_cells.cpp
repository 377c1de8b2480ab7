/*
 * Holds the cell texts and running sums of the management lists. WholeSum adds whole fen and gives
 * up for good, showing "--", once a value cannot be counted exactly. QuantitySum adds decimals as
 * scaled integers while they fit, and otherwise moves to decimal text until reset. Both are filled
 * by one add() per row and need a reset() before the next list.
 */
#include "module/management/management_list_cells.h"

#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "utils/decimal_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ManagementCells {

QString money(const std::optional<QString> &fen, bool missingShowsSymbolAlone)
{
    const QString symbol = CurrencySymbol::instance().symbol();
    // Blank text is treated as missing. With the symbol "$" the cell shows "$" or "$--", depending
    // on the flag.
    if (!fen || fen->trimmed().isEmpty())
        return missingShowsSymbolAlone ? symbol : symbol + QLatin1String(IntFormating::kNoMoneyFigure);
    return IntFormating::withSymbol(symbol, IntFormating::serverFenMoney(fen));
}

// Only an absent tax shows "0"; one that is present but blank follows the rules of money().
QString tax(const std::optional<QString> &fen, bool missingShowsSymbolAlone)
{
    return fen ? money(fen, missingShowsSymbolAlone) : QStringLiteral("0");
}

QVariantList rows(const QList<QStringList> &cells)
{
    QVariantList out;
    out.reserve(cells.size());
    // Each row is wrapped in a QVariant so that it stays one element holding its own list of
    // cells.
    for (const QStringList &row : cells)
        out << QVariant(row);
    return out;
}

} // namespace ManagementCells

void WholeSum::add(const std::optional<QString> &text)
{
    // A blank amount adds nothing, but a sum already lost stays lost, whatever follows.
    if (!_sum || !text || text->trimmed().isEmpty())
        return;
    const std::optional<qint64> value = IntFormating::serverFen(*text);
    qint64 sum = 0;
    // The order matters: the value must exist before it is read, and the limit is tested only on a
    // sum that did not overflow.
    if (!value || __builtin_add_overflow(*_sum, *value, &sum) || std::llabs(sum) > IntFormating::kServerFenLimit) {
        _sum = std::nullopt;
        return;
    }
    _sum = sum;
}

QString WholeSum::money() const
{
    if (!_sum)
        return QString::fromLatin1(IntFormating::kNoMoneyFigure);
    return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(*_sum);
}

QString WholeSum::count() const
{
    return _sum ? QString::number(*_sum) : QString::fromLatin1(IntFormating::kNoMoneyFigure);
}

namespace {

// Indexed by a number of decimal places, so it needs kMostPlaces + 1 entries.
constexpr qint64 kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
constexpr int kMostPlaces = 9;
constexpr qint64 kLimit = 1000000000000000LL; // well inside qint64 after scaling

// "12.5", "-0.25", "3": digits and places; false for anything else or too long to keep exact.
bool parseShortDecimal(const QString &text, qint64 &digits, int &places)
{
    const QString t = text.trimmed();
    digits = 0;
    places = 0;
    bool point = false;
    bool any = false;
    int i = 0;
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        i = 1;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('.') && !point) {
            point = true;
            continue;
        }
        // isDigit() also accepts digits of other scripts, which the subtraction below would
        // misread. A second point ends here too.
        if (!c.isDigit() || c.unicode() > '9')
            return false;
        any = true;
        digits = digits * 10 + (c.unicode() - '0');
        if (point && ++places > kMostPlaces)
            return false;
        // Tested after each digit, so the next multiplication by 10 stays far inside qint64.
        if (digits >= kLimit)
            return false;
    }
    if (negative)
        digits = -digits;
    // False when no digit was seen, as for "", "-" or ".".
    return any;
}

} // namespace

void QuantitySum::reset()
{
    _textual = false;
    _digits = 0;
    _places = 0;
    _exact = QStringLiteral("0");
    _value = 0;
    _summed = false;
}

// Brings both sides to the larger number of places and adds integers: 0.25 + 1.5 becomes 25 + 150
// = 175 with two places, that is 1.75. A missing quantity adds 0 but still counts as summed.
void QuantitySum::add(const std::optional<QString> &quantity)
{
    // Exact decimal addition, so that 0.3 + 0.6 + 2 is 2.9 and not 2.8999999999999995.
    _summed = true;
    const QString text = quantity.value_or(QStringLiteral("0"));
    qint64 digits = 0;
    int places = 0;
    if (!_textual && parseShortDecimal(text, digits, places)) {
        const int common = std::max(places, _places);
        // Each side is below kLimit, but bringing it to more places can pass what qint64 holds (a
        // large whole count followed by a quantity with many places): such a sum goes the text way.
        qint64 ours = 0;
        qint64 theirs = 0;
        qint64 sum = 0;
        // The results go to locals first, so a failed step leaves the old sum whole for the text
        // way below.
        if (!__builtin_mul_overflow(_digits, kPowers[common - _places], &ours)
            && !__builtin_mul_overflow(digits, kPowers[common - places], &theirs)
            && !__builtin_add_overflow(ours, theirs, &sum) && std::llabs(sum) < kLimit) {
            _digits = sum;
            _places = common;
            _value = double(_digits) / double(kPowers[_places]);
            return;
        }
    }
    if (!_textual) {
        _textual = true;
        _exact = addDecimalTexts(QString::number(_digits), QStringLiteral("0"), 0);
        // The digits stay below 10^15, few enough for a double to print them back unchanged at
        // this many places.
        if (_places > 0)
            _exact = addDecimalTexts(QString::number(double(_digits) / double(kPowers[_places]), 'f', _places),
                                     QStringLiteral("0"), 18);
    }
    _exact = addDecimalTexts(_exact, text, 18);
    _value = _exact.toDouble();
}

QString QuantitySum::exact() const
{
    if (_textual)
        return _exact;
    // The scaled digits with their point put back, made canonical by an exact addition of 0.
    QString digits = QString::number(std::llabs(_digits)).rightJustified(_places + 1, QLatin1Char('0'));
    // Padding gives the point a leading zero: -5 with two places becomes "005", then "0.05", and
    // the sign is added last.
    if (_places > 0)
        digits.insert(digits.size() - _places, QLatin1Char('.'));
    return addDecimalTexts((_digits < 0 ? QStringLiteral("-") : QString()) + digits, QStringLiteral("0"), _places);
}

QString QuantitySum::text() const
{
    if (!_summed)
        return QStringLiteral("0");
    // A whole sum keeps one decimal, so 3 shows as "3.0" and 2.9 as "2.9"; "0" appears only when
    // nothing was added.
    if (std::isfinite(_value) && _value == std::trunc(_value))
        return QString::number(_value, 'f', 1);
    return shortestDecimalText(_value);
}
