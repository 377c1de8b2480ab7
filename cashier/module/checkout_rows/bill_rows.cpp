/*
 * Turns the raw values of a bill line or a payment method into the captions, amounts, colours and
 * icon paths that views bind to. A line's setters store what the view hands in and emit changed;
 * the text getters work out their result again on every read, so nothing derived is cached. The
 * fold state is written into the payment record through a pointer that this code does not own, so
 * the record has to outlive the line. The tile rules are static functions over a PayTypeInfo,
 * which the state object applies to its own copy.
 */
#include "module/checkout_rows/bill_rows.h"

#include "module/config/pay_type.h"
#include "pub/constants/payment_method_source.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "module/config/pay_utils.h"
#include "pub/ext/int_formating.h"

namespace {
// Text that is not a number counts as no amount, just like undefined or null, so the line shows an
// empty text for it and not a zero.
std::optional<qint64> billRowsFen(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 fen = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(fen) : std::nullopt;
}
} // namespace

BillDetailItemBase::BillDetailItemBase(QQuickItem *parent) : QQuickItem(parent) {}

QString BillDetailItemBase::getPayName(const QString &payType, const QString &title, std::optional<qint64> score)
{
    if (payType == PayTypeCode::memberBalance)
        return Messages::text(QStringLiteral("member_balance"));
    if (payType == QLatin1String("s"))
        return Messages::text(QStringLiteral("member_scroe")).replace(QStringLiteral("%s"), QString::number(score.value_or(0)));
    return title;
}

QString BillDetailItemBase::partAmountText(std::optional<qint64> fen)
{
    if (!fen)
        return QString();
    return CurrencySymbol::instance().symbol() + QLatin1Char(' ') + IntFormating::currencyFormatWithDef(fen);
}

void BillDetailItemBase::setTitle(const QString &title)
{
    if (_title == title)
        return;
    _title = title;
    Q_EMIT changed();
}

void BillDetailItemBase::setPayType(const QString &payType)
{
    if (_payType == payType)
        return;
    _payType = payType;
    Q_EMIT changed();
}

void BillDetailItemBase::setActualAmount(const QVariant &fen)
{
    _actualAmount = fen;
    Q_EMIT changed();
}

void BillDetailItemBase::setGiftAmount(const QVariant &fen)
{
    _giftAmount = fen;
    Q_EMIT changed();
}

QVariant BillDetailItemBase::payRow() const { return QVariant::fromValue(_payRow); }

void BillDetailItemBase::setPayRow(const QVariant &row)
{
    // The type must match exactly; any other value, undefined included, clears the pointer, and
    // the line is then folded and has no score.
    setPayRowRecord(row.metaType() == QMetaType::fromType<PayRowsInfo *>() ? row.value<PayRowsInfo *>() : nullptr);
}

void BillDetailItemBase::setPayRowRecord(PayRowsInfo *row)
{
    // There is no equality check here: handing in the same pointer again makes the views reread a
    // record that was changed in place.
    _payRow = row;
    Q_EMIT changed();
}

QString BillDetailItemBase::payName() const
{
    return getPayName(_payType, _title, _payRow ? _payRow->score : std::nullopt);
}

bool BillDetailItemBase::unfolded() const { return _payRow && _payRow->showMemberPayDetail.value_or(false); }

QString BillDetailItemBase::actualAmountText() const { return partAmountText(billRowsFen(_actualAmount)); }

QString BillDetailItemBase::giftAmountText() const { return partAmountText(billRowsFen(_giftAmount)); }

void BillDetailItemBase::tapCaption()
{
    if (!foldable() || !_payRow)
        return;
    // An absent flag counts as folded, so the first tap stores true and the next one false.
    _payRow->showMemberPayDetail = !_payRow->showMemberPayDetail.value_or(false);
    Q_EMIT changed();
}

void BillDetailItemBase::pressAction(QPointF screenPosition) { _lastPress = screenPosition; }

void BillDetailItemBase::tapAction()
{
    // One signal goes out per tap, never both. The position is the one pressAction stored last, so
    // the view has to report the press before the tap.
    if (isSignalConnected(QMetaMethod::fromSignal(&BillDetailItemBase::actionAt))) {
        Q_EMIT actionAt(this, lastPressPosition());
        return;
    }
    Q_EMIT action();
}

QRgb PayTypeItemState::getLocalColor(const PayTypeInfo &info)
{
    // The source is tested before the type, so a custom method gets this colour even if its
    // payment type has a row in the table.
    if (info.source.value_or(QString()) == PaymentMethodSource::custom)
        return 0xFF05CDAA;
    struct Row {
        const char *type;
        QRgb color;
    };
    static constexpr Row table[] = {
        {"1", 0xFFEF4F39}, {"2", 0xFF1990FF},  {"3", 0xFF977BF2},  {"5", 0xFFFFC12E},  {"6", 0xFF000000},
        {"7", 0xFFFF4906}, {"8", 0xFFFFC12E},  {"10", 0xFF05CDAA}, {"12", 0xFFFFFFFF}, {"13", 0xFF05CDAA},
        {"14", 0xFFFFFFFF},
    };
    const QString type = info.paymentType.value_or(QString());
    for (const Row &row : table)
        if (type == QLatin1String(row.type))
            return row.color;
    return 0xFF05CDAA;
}

QRgb PayTypeItemState::tileColorOf(const PayTypeInfo &info)
{
    // An empty colour is taken as none given.
    if (!info.color || info.color->isEmpty())
        return getLocalColor(info);
    bool ok = false;
    // "1990FF" becomes "FF1990FF" and gives 0xFF1990FF. "12345" parses too, as 0xFF12345, so it is
    // the length test below that turns it down.
    const uint value = (QStringLiteral("FF") + *info.color).toUInt(&ok, 16);
    // Exactly six hexadecimal digits after the opaque alpha: anything else is not a colour.
    return ok && info.color->size() == 6 ? QRgb(value) : QRgb(0xFFEE576A);
}

bool PayTypeItemState::isCustomIcon(const PayTypeInfo &info)
{
    return info.source.value_or(QString()) == PaymentMethodSource::custom ||
           payUtils().getPaymentTypeImgPath(info.paymentType.value_or(QString())).isEmpty();
}

QString PayTypeItemState::iconPathOf(const PayTypeInfo &info)
{
    if (isCustomIcon(info))
        return QString::fromLatin1(customIconPath);
    return payUtils().getPaymentTypeImgPath(info.paymentType.value_or(QString()));
}

void PayTypeItemState::setPayTypeInfo(const QVariant &info)
{
    setInfo(info.metaType() == QMetaType::fromType<PayTypeInfo>() ? info.value<PayTypeInfo>() : PayTypeInfo());
}

void PayTypeItemState::setInfo(const PayTypeInfo &info)
{
    _info = info;
    Q_EMIT changed();
}

bool PayTypeItemState::shopMade() const { return _info.source.value_or(QString()) == PaymentMethodSource::custom; }

QString PayTypeItemState::iconCaption() const
{
    // The order matters: a custom method also counts as having the custom icon, and without this
    // test it would show its own name.
    if (shopMade())
        return Messages::text(QStringLiteral("custom"));
    return customIcon() ? paymentName() : QString();
}

#include "moc_bill_rows.cpp"
