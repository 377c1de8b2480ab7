#include "module/voucher_dialogs/voucher_abnormal_state.h"

#include "intl/messages.h"
#include "module/config/pay_utils.h"
#include "module/voucher_dialogs/voucher_information_logic.h"
#include "module/voucher_dialogs/voucher_line_choice.h"
#include "pub/entity/codes/voucher_type.h"
#include "pub/entity/coupon/coupon_prepare_entity.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QPointer>
#include <QQuickItem>

namespace {
QStringList textsOf(const QVariant &value)
{
    QStringList out;
    for (const QVariant &v : value.toList())
        out << v.toString();
    return out;
}
} // namespace

void VoucherAbnormalState::startAdvance(QQuickItem *view, const QVariantMap &values)
{
    _handle = DialogsQml::handleOf(view);
    _after = false;
    _notice = values.value(QStringLiteral("isPartPaid")).toBool();
    const std::optional<CouponPrepareDetail> detail =
        VoucherInformationLogicBase::recordOf<CouponPrepareDetail>(values.value(QStringLiteral("detail")));
    _package = detail && detail->type == VoucherType::package;
    itemInfo = VoucherInformationLogicBase::recordOf<PayTypeInfo>(values.value(QStringLiteral("itemInfo")))
                   .value_or(PayTypeInfo());
    Q_EMIT updated();
}

void VoucherAbnormalState::startAfter(QQuickItem *view, const QVariantMap &values)
{
    _handle = DialogsQml::handleOf(view);
    _after = true;
    _notice = false;
    couponSource = values.value(QStringLiteral("couponSource")).toString();
    afterDetail = VoucherInformationLogicBase::recordOf<AfterCouponPrepareEntity>(values.value(QStringLiteral("detail")))
                      .value_or(AfterCouponPrepareEntity());
    _package = afterDetail.type == VoucherType::package;
    splitHasItemDiscount = values.value(QStringLiteral("splitHasItemDiscount")).toBool();
    itemIdList = textsOf(values.value(QStringLiteral("itemIdList")));
    itemInfo = VoucherInformationLogicBase::recordOf<PayTypeInfo>(values.value(QStringLiteral("itemInfo")))
                   .value_or(PayTypeInfo());
    splitNum = values.value(QStringLiteral("splitNum")).toLongLong();
    writeOffCount = values.value(QStringLiteral("writeOffCount"), 1).toLongLong();
    splitGoods = VoucherInformationLogicBase::recordOf<GoodsInfo>(values.value(QStringLiteral("splitGoods")));
    discountItemIdList = textsOf(values.value(QStringLiteral("discountItemIdList")));
    Q_EMIT updated();
}

QString VoucherAbnormalState::getName() const
{
    return PayUtils::instance().getNameByPaymentType(itemInfo.paymentType.value_or(QString()));
}

QString VoucherAbnormalState::titleText() const
{
    if (_notice)
        return Messages::text(QStringLiteral("orderPayPartSuccess")) + QLatin1Char(',');
    if (_package)
        return getName() + Messages::text(QStringLiteral("packageVoucherShared")) + QLatin1Char(',');
    return getName() + Messages::text(QStringLiteral("amountVoucherShared"));
}

QString VoucherAbnormalState::contentText() const
{
    return Messages::text(_notice ? QStringLiteral("cancelPayWriteOff") : QStringLiteral("writeOffTips"));
}

void VoucherAbnormalState::continueWriteOff()
{
    if (_busy)
        return;
    if (!_after) {
        _busy = true;
        if (_handle.isValid())
            _handle.close(true);
        return;
    }
    _continueAfter();
}

QCoro::Task<> VoucherAbnormalState::_continueAfter()
{
    _busy = true;
    QPointer<VoucherAbnormalState> self(this);
    // Everything the action needs, copied: the dialog may go while the server answers.
    QStringList ids = itemIdList;
    QStringList discounts = discountItemIdList;
    const std::optional<GoodsInfo> split = splitGoods;
    const qint64 moved = splitNum;
    const bool splitItemDiscount = splitHasItemDiscount;
    const DialogHandle dialog = _handle;
    const AfterCouponPrepareEntity detail = afterDetail;
    const PayTypeInfo method = itemInfo;
    const QString source = couponSource;
    const qint64 count = writeOffCount;
    if (split) {
        if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier()) {
            const QString itemId = split->itemId.value_or(QString());
            const std::optional<QMap<QString, QString>> map =
                co_await checkout->dividedOrderGoods(itemId, VoucherLineChoice::units(*split) - moved, moved);
            if (map) {
                if (!map->contains(itemId)) {
                    LogWork::writeLog(QStringLiteral("voucher: the line split has no new line, nothing paid"),
                                      LogErrorType::coupon);
                    if (self)
                        _busy = false;
                    co_return;
                }
                ids << map->value(itemId);
                if (splitItemDiscount)
                    discounts << map->value(itemId);
            }
        }
    }
    if (!discounts.isEmpty())
        if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier())
            co_await checkout->voucherRemoveDiscount(discounts);
    if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier())
        co_await checkout->preOrderInfo();
    // The payment reports through the checkout; it is not waited for.
    AfterVoucherInformationLogic::pay(detail, method, source, count, ids, true);
    if (dialog.isValid())
        dialog.close();
}

#include "moc_voucher_abnormal_state.cpp"
