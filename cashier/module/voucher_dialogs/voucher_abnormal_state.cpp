/*
 * Drives both voucher conflict dialogs, with the constructor used deciding which. The pay-first
 * one just closes with true and leaves the rest to its caller. The dine-in one runs a coroutine
 * that splits the line, removes discounts, refreshes the order and pays, in that order. That
 * coroutine can outlive the controller, so it works on copies.
 */
#include "module/voucher_dialogs/voucher_abnormal_state.h"

#include "intl/messages.h"
#include "module/config/pay_utils.h"
#include "module/voucher_dialogs/voucher_information_logic.h"
#include "module/voucher_dialogs/voucher_line_choice.h"
#include "pub/entity/codes/voucher_type.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QPointer>
#include <QQuickItem>

// Leaves _after false, which makes continueWriteOff only answer the caller. An order that is
// already partly paid selects the notice texts.
VoucherAbnormalState::VoucherAbnormalState(const VoucherDialogs::AdvanceAbnormalInputs &inputs)
    : itemInfo(inputs.itemInfo)
    , _notice(inputs.isPartPaid)
    , _package(inputs.detail.type == VoucherType::package)
{
}

VoucherAbnormalState::VoucherAbnormalState(const VoucherDialogs::AfterAbnormalInputs &inputs)
    : couponSource(inputs.couponSource)
    , afterDetail(inputs.detail)
    , splitHasItemDiscount(inputs.splitHasItemDiscount)
    , itemIdList(inputs.itemIdList)
    , itemInfo(inputs.itemInfo)
    , splitNum(inputs.splitNum)
    , writeOffCount(inputs.writeOffCount)
    , splitGoods(inputs.splitGoods)
    , discountItemIdList(inputs.discountItemIdList)
    , _after(true)
    , _package(inputs.detail.type == VoucherType::package)
{
}

void VoucherAbnormalState::attach(QQuickItem *view) { _handle = DialogsQml::handleOf(view); }

QString VoucherAbnormalState::getName() const
{
    return PayUtils::instance().getNameByPaymentType(itemInfo.paymentType.value_or(QString()));
}

QString VoucherAbnormalState::titleText() const
{
    // The notice is tested before the package case, so a partly paid order shows it for every
    // voucher type.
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
    // _busy stays set after the close request, so a second tap cannot answer the dialog twice.
    if (!_after) {
        _busy = true;
        if (_handle.isValid())
            _handle.close(true);
        return;
    }
    // The task is not awaited: the call returns at the coroutine's first suspension and the work
    // goes on by itself.
    _continueAfter();
}

QCoro::Task<> VoucherAbnormalState::_continueAfter()
{
    // Set before the first co_await, so a tap made while the server answers is already ignored.
    _busy = true;
    // After any co_await this object may be gone; members may then be reached only through a
    // checked self.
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
    // Without a line to split, the ids given by the caller are paid as they are.
    if (split) {
        if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier()) {
            const QString itemId = split->itemId.value_or(QString());
            const std::optional<QMap<QString, QString>> map =
                co_await checkout->dividedOrderGoods(itemId, VoucherLineChoice::units(*split) - moved, moved);
            if (map) {
                // The answer is looked up by the old line's id and holds the new line's id. If
                // units() gives 5 and splitNum is 2, the split was asked for with 3 and 2.
                if (!map->contains(itemId)) {
                    LogWork::writeLog(QStringLiteral("voucher: the line split has no new line, nothing paid"),
                                      LogErrorType::coupon);
                    // Nothing has been paid and the dialog is still open, so the flag is cleared
                    // to let the cashier try again.
                    if (self)
                        _busy = false;
                    co_return;
                }
                // The new line exists only since the split, so the caller's lists cannot contain
                // it; it joins the payment, and the discount removal when the split line had an
                // item discount.
                ids << map->value(itemId);
                if (splitItemDiscount)
                    discounts << map->value(itemId);
            }
        }
    }
    // Discounts go before preOrderInfo and the payment, so that the order is read again without
    // them. An empty list makes no server call.
    if (!discounts.isEmpty())
        if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier())
            co_await checkout->voucherRemoveDiscount(discounts);
    if (AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier())
        co_await checkout->preOrderInfo();
    // The payment reports through the checkout; it is not waited for.
    AfterVoucherInformationLogic::pay(detail, method, source, count, ids, true);
    // The copied handle is used because _handle may have died with the controller.
    if (dialog.isValid())
        dialog.close();
}

#include "moc_voucher_abnormal_state.cpp"
