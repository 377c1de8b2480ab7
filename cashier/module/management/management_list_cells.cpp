#include "module/management/management_list_cells.h"

#include "pub/ext/string_ext.h"
#include "pub/provider/currency_symbol.h"
#include "utils/decimal_utils.h"

#include <cmath>

namespace ManagementCells {

QString money(const std::optional<QString> &fen, bool missingShowsSymbolAlone)
{
    const QString symbol = CurrencySymbol::instance().symbol();
    if (!fen && missingShowsSymbolAlone)
        return symbol;
    return symbol + StringExt::formatMoney(fen);
}

QString tax(const std::optional<QString> &fen, bool missingShowsSymbolAlone)
{
    return fen ? money(fen, missingShowsSymbolAlone) : QStringLiteral("0");
}

qint64 integer(const std::optional<QString> &text)
{
    if (!text)
        return 0;
    bool ok = false;
    const qint64 value = text->trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

QVariantList rows(const QList<QStringList> &cells)
{
    QVariantList out;
    out.reserve(cells.size());
    for (const QStringList &row : cells)
        out << QVariant(row);
    return out;
}

} // namespace ManagementCells

void QuantitySum::reset()
{
    _exact = QStringLiteral("0");
    _value = 0;
    _summed = false;
}

void QuantitySum::add(const std::optional<QString> &quantity)
{
    // Exact decimal addition, so that 0.3 + 0.6 + 2 is 2.9 and not 2.8999999999999995.
    _exact = addDecimalTexts(_exact, quantity.value_or(QStringLiteral("0")), 18);
    _value = _exact.toDouble();
    _summed = true;
}

QString QuantitySum::text() const
{
    if (!_summed)
        return QStringLiteral("0");
    if (std::isfinite(_value) && _value == std::trunc(_value))
        return QString::number(_value, 'f', 1);
    return shortestDecimalText(_value);
}
