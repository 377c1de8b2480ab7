#include "module/checkout_dialogs/open_voice_state.h"

#include "pub/provider/currency_symbol.h"
#include "module/cart_dialogs/cart_dialog_support.h"
#include "pub/ext/int_formating.h"


namespace {
qint64 invoiceRowAmount(const PayRowsInfo &row) { return row.payAmount ? *row.payAmount : row.amount.value_or(0); }

QString invoiceMoney(qint64 fen) { return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen); }
} // namespace

QString OpenVoiceState::getRemainMoney(std::optional<qint64> amount)
{
    if (!amount)
        return QString();
    return QStringLiteral("-") + invoiceMoney(-*amount);
}

QList<PayRowsInfo> OpenVoiceState::invoiceRowsOf(const std::optional<QList<PayRowsInfo>> &rows)
{
    static const QStringList invoiceable = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"),
                                            QStringLiteral("5")};
    QList<PayRowsInfo> out;
    if (!rows)
        return out;
    for (const PayRowsInfo &row : *rows)
        if (row.payType && invoiceable.contains(*row.payType))
            out << row;
    return out;
}

qint64 OpenVoiceState::invoiceAmount(const std::optional<QList<PayRowsInfo>> &rows, std::optional<qint64> remainMoney)
{
    qint64 sum = 0;
    for (const PayRowsInfo &row : invoiceRowsOf(rows))
        sum += invoiceRowAmount(row);
    if (sum > 0 && remainMoney && *remainMoney < 0)
        sum += *remainMoney;
    return sum;
}

void OpenVoiceState::setPayRows(const QVariant &rows)
{
    _payRowsValue = rows;
    if (rows.metaType() == QMetaType::fromType<QList<PayRowsInfo>>()) {
        _rows = rows.value<QList<PayRowsInfo>>();
    } else if (rows.canConvert<QVariantList>() && rows.isValid() && !rows.isNull()) {
        QList<PayRowsInfo> read;
        for (const QVariant &row : rows.toList()) {
            if (row.metaType() == QMetaType::fromType<PayRowsInfo>()) {
                read << row.value<PayRowsInfo>();
                continue;
            }
            if (const std::optional<entity::Json> json = cart_dialogs::jsonObjectOf(row))
                if (auto info = PayRowsInfo::fromJson(*json))
                    read << *info;
        }
        _rows = read;
    } else {
        _rows.reset();
    }
    Q_EMIT changed();
}

void OpenVoiceState::setRemainMoney(const QVariant &fen)
{
    bool ok = false;
    const qint64 value = fen.toLongLong(&ok);
    _remainMoney = fen.isValid() && !fen.isNull() && ok ? std::optional<qint64>(value) : std::nullopt;
    Q_EMIT changed();
}

QVariantList OpenVoiceState::invoiceRows() const
{
    QVariantList out;
    if (!invoiceable())
        return out;
    for (const PayRowsInfo &row : invoiceRowsOf(_rows))
        out << QVariantMap{{QStringLiteral("name"), row.paymentName.value_or(QString())},
                           {QStringLiteral("amountText"), invoiceMoney(invoiceRowAmount(row))}};
    return out;
}

QString OpenVoiceState::totalText() const { return invoiceMoney(invoiceAmount(_rows, _remainMoney)); }

#include "moc_open_voice_state.cpp"
