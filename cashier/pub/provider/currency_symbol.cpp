#include "pub/provider/currency_symbol.h"

#include "pub/ext/int_formating.h"
#include "pub/log/unset_seam_log.h"
#include "utils/locale_utils.h"

namespace {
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

void CurrencySymbol::setSubScreenSink(SubScreenSink sink) { subScreenSink() = std::move(sink); }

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
    // The symbol and the number read as one left-to-right run inside right-to-left text.
    if (!amount)
        return TextRuns::leftToRight(symbol() + QStringLiteral("0"));
    return TextRuns::leftToRight(symbol() + IntFormating::currencyFormatWithDef(*amount));
}

QString CurrencySymbol::moneyText(const QVariant &amount) const
{
    if (!amount.isValid() || amount.isNull())
        return getMoneyStr(std::nullopt);
    bool ok = false;
    const qint64 value = amount.toLongLong(&ok);
    return getMoneyStr(ok ? std::optional<qint64>(value) : std::nullopt);
}

QString CurrencySymbol::run(const QString &joined) const { return TextRuns::leftToRight(joined); }

SeamEntries CurrencySymbol::seamEntries()
{
    return {{QStringLiteral("CurrencySymbol.subScreenSink"), bool(subScreenSink())}};
}

#include "moc_currency_symbol.cpp"
