#include "pub/provider/currency_symbol.h"

#include "pub/log/unset_seam_log.h"

namespace {
CurrencySymbol::Formatter &formatter()
{
    static CurrencySymbol::Formatter f;
    return f;
}

CurrencySymbol::SubScreenSink &subScreenSink()
{
    static CurrencySymbol::SubScreenSink sink;
    return sink;
}
} // namespace

CurrencySymbol &CurrencySymbol::instance()
{
    static CurrencySymbol *symbol = new CurrencySymbol();
    return *symbol;
}

CurrencySymbol *CurrencySymbol::create(QQmlEngine *, QJSEngine *)
{
    CurrencySymbol *s = &instance();
    QQmlEngine::setObjectOwnership(s, QQmlEngine::CppOwnership);
    return s;
}

void CurrencySymbol::setFormatter(Formatter f) { formatter() = std::move(f); }

void CurrencySymbol::setSubScreenSink(SubScreenSink sink) { subScreenSink() = std::move(sink); }

QString CurrencySymbol::formatTwoDecimals(qint64 amount)
{
    const bool negative = amount < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(amount) : quint64(amount);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

void CurrencySymbol::setCodeEntity(std::optional<QString> symbol)
{
    const bool changed = symbol != _symbol;
    _symbol = std::move(symbol);
    if (subScreenSink())
        subScreenSink()(this->symbol());
    else
        UnsetSeamLog::once(QStringLiteral("CurrencySymbol.subScreenSink"));
    if (changed)
        Q_EMIT symbolChanged();
}

QString CurrencySymbol::getMoneyStr(std::optional<qint64> amount) const
{
    if (!amount)
        return symbol() + QStringLiteral("0");
    if (!formatter())
        UnsetSeamLog::once(QStringLiteral("CurrencySymbol.formatter"));
    return symbol() + (formatter() ? formatter()(*amount) : formatTwoDecimals(*amount));
}

QString CurrencySymbol::moneyText(const QVariant &amount) const
{
    if (!amount.isValid() || amount.isNull())
        return getMoneyStr(std::nullopt);
    bool ok = false;
    const qint64 value = amount.toLongLong(&ok);
    return getMoneyStr(ok ? std::optional<qint64>(value) : std::nullopt);
}

SeamEntries CurrencySymbol::seamEntries()
{
    return {{QStringLiteral("CurrencySymbol.formatter"), bool(formatter())},
            {QStringLiteral("CurrencySymbol.subScreenSink"), bool(subScreenSink())}};
}

#include "moc_currency_symbol.cpp"
