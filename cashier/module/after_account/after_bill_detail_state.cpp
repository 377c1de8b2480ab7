/*
 * Copies the checkout controller's current bill into the figures and rows of the bill detail, and
 * turns taps on them into calls on that controller. Without a checkout the getters answer with
 * empty values and the tap handlers do nothing. A handler that has to ask the cashier or the
 * server runs as a coroutine: it checks its index, takes what it needs, waits, then checks that
 * the checkout still exists before going on. The bill is changed through the checkout; the one
 * state kept here is the flag that holds off a second settlement.
 */
#include "module/after_account/after_bill_detail_state.h"

#include "intl/messages.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "pub/entity/codes/deposit_pay_type.h"
#include "module/checkout_dialogs/manual_wipe.h"
#include "module/config/checkout_rules.h"
#include "module/config/pay_utils.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/member_benefit_type.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {

bool isMemberBenefit(const QString &type)
{
    return type == MemberBenefitType::memberPrice || type == MemberBenefitType::memberDiscount || type == MemberBenefitType::memberCoupon;
}

} // namespace

AfterBillDetailState::AfterBillDetailState(QObject *parent) : CheckoutBillDetailState(parent) {}

// Amounts are taken over as the checkout holds them; only fees are calculated, so a price of 300
// with a count of 2 gives a line of 600.
BillDetailState::Figures AfterBillDetailState::shownBillFigures() const
{
    Figures figures;
    if (!_checkout)
        return figures;
    // Only the presence of the amount is tested, so an included tax of 0 still sets the flag.
    figures.includesTax = _checkout->includeTaxAmount.has_value();
    figures.goodsAmount = _checkout->goodsAmount;
    figures.packingFee = _checkout->packageFeeAmount;
    figures.tax = _checkout->taxAmount;
    figures.includeTax = _checkout->includeTaxAmount;
    // A fee without a price counts nothing; one without a count counts once.
    for (const ServiceFeeList &fee : _checkout->serviceFeeList)
        figures.fees << Line{fee.name.value_or(QString()), QString(), fee.price.value_or(0) * fee.num.value_or(1)};
    // Every entry gives one line, in list order, because revokeDiscountTask takes its index as a
    // position in payDiscountList. Skipping an entry here would shift the lines after it.
    for (const DiscountInfo &discount : _checkout->payDiscountList)
        figures.discounts << Line{discount.discountTypeDesc.value_or(QString()), discount.discountType.value_or(QString()),
                                  discount.discountPrice.value_or(0)};
    figures.preferential = _checkout->orderDiscountAmount;
    figures.receivable = _checkout->totalAmount;
    return figures;
}

QVariantList AfterBillDetailState::depositRows() const
{
    return _checkout ? depositRowsOf(_checkout->depositList) : QVariantList();
}

QVariantList AfterBillDetailState::payRows() const
{
    // The member pointer tells the shared row builder which field of a payment holds its status.
    return _checkout ? payRowsOf(_checkout->payList, &PayRowsInfo::payStatus) : QVariantList();
}

QVariant AfterBillDetailState::payRowAt(int index) const
{
    return _checkout ? payRowPointer(_checkout->payList, index) : QVariant();
}

bool AfterBillDetailState::invoiceShown() const { return ShopManager::instance().isOpenInvoice(); }
bool AfterBillDetailState::invoiceChecked() const { return _checkout && _checkout->openInvoice == Flag::yes; }

// --- taps -----------------------------------------------------------------------------------------

QCoro::Task<> AfterBillDetailState::revokeDiscountTask(int index)
{
    // This local QPointer turns null if the checkout is deleted during a wait; the other tasks
    // keep one for the same reason.
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout || index < 0 || index >= checkout->payDiscountList.size() || discountsLocked())
        co_return;
    // Copied, not referenced: the list can be replaced while the revoke is waiting.
    const DiscountInfo entry = checkout->payDiscountList.at(index);
    // Member benefits are revoked by switching them off for the bill.
    if (isMemberBenefit(entry.discountType.value_or(QString()))) {
        co_await checkout->userVipBenefits(false);
        co_return;
    }
    co_await revokeByKind(checkout, entry);
}

void AfterBillDetailState::wipeTapped(QQuickItem *context, QPointF position)
{
    // The raw item is wrapped before the task first waits, so an item deleted meanwhile reads as
    // null.
    wipeTask(QPointer<QQuickItem>(context), position);
}

QCoro::Task<> AfterBillDetailState::wipeTask(QPointer<QQuickItem> context, QPointF position)
{
    // Guards this object too, since billWipeBase() is called on it after the wait.
    QPointer<AfterBillDetailState> self(this);
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout)
        co_return;
    const bool allowed = co_await askReduceRight();
    if (!self || !checkout || !allowed)
        co_return;
    // The callback and the base are named before the co_await: g++ 12 destroys a capturing lambda
    // made inside an awaited call's arguments twice.
    std::function<void(const QString &, qint64)> onWipe = [checkout](const QString &kind, qint64 fen) {
        if (checkout)
            checkout->operateManualWipe(kind, fen);
    };
    // Read after the right is granted, so the popup starts from the bill as it stands then, not as
    // it was at the tap.
    const auto base = billWipeBase();
    co_await manual_wipe::showManualWipeOptionPopup(context, position, std::move(onWipe), base);
}

void AfterBillDetailState::cancelDeposit(int index) { cancelDepositTask(index); }

QCoro::Task<> AfterBillDetailState::cancelDepositTask(int index)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout || index < 0 || index >= checkout->depositList.size())
        co_return;
    const auto &cancel = AfterAccountPayHooks::instance().earnestMoneyConsumptionCancel;
    if (!AfterAccountPayHooks::isSet(bool(cancel), "earnestMoneyConsumptionCancel"))
        co_return;
    // Both ids are taken before the wait; afterwards the index may point at another deposit or
    // past the end.
    const QString orderId = busiOrderId();
    const QString depositId = checkout->depositList.at(index).depositId.value_or(QString());
    const bool released = co_await cancel(orderId, depositId);
    // A refused cancel leaves the bill as it is; the deposits module tells why.
    if (!checkout || !released)
        co_return;
    AppToast::showToastCenter(text("earnest_money_consumption_cancel_deposit_order_success"));
    checkout->preOrderInfo();
}

void AfterBillDetailState::revokePayment(int index) { revokePaymentTask(index); }

// An unpaid row is revoked at once. A paid row needs the refund right first, then goes one of
// three ways: a scan payment to its own dialog, a deposit payment through a warning, any other
// straight to the revoke.
QCoro::Task<> AfterBillDetailState::revokePaymentTask(int index)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout || index < 0 || index >= checkout->payList.size())
        co_return;
    const PayRowsInfo row = checkout->payList.at(index);
    if (row.payStatus != PayStatus::paid) {
        co_await checkout->revokePostOrderPay(row);
        co_return;
    }
    // Giving money back is a refund: the staff member needs the right.
    const bool allowed = co_await askRefundRight();
    if (!checkout || !allowed)
        co_return;
    const QString payType = row.payType.value_or(QString());
    // askScanRevoke takes over the row from here, so the revoke at the end is not reached for scan
    // payments.
    if (PayUtils::instance().isScanPay(payType)) {
        co_await askScanRevoke(checkout, row);
        co_return;
    }
    if (payType == DepositPayType::code) {
        // The deposit goes back to its deposit order, not to the customer: the cashier is warned.
        const auto &warn = AfterAccountPayHooks::instance().showEarnestMoneyOrderRefundAlert;
        // Without the warning hook the deposit payment is not revoked at all, rather than revoked
        // unwarned.
        if (!AfterAccountPayHooks::isSet(bool(warn), "showEarnestMoneyOrderRefundAlert"))
            co_return;
        const QString confirmText = text("earnest_money_order_refund_all_confirm_title1");
        const QString message = text("earnest_money_order_refund_all_tips1");
        const bool agreed = co_await warn(confirmText, message);
        if (!checkout || !agreed)
            co_return;
    }
    co_await checkout->revokePostOrderPay(row);
}

void AfterBillDetailState::queryPayment(int index)
{
    if (!_checkout || index < 0 || index >= _checkout->payList.size())
        return;
    WaitPaymentInputs in = waitPaymentInputs(_checkout->payList.at(index), busiOrderId());
    // waitPaymentInputs is given only the row and the order id, so the position is added
    // afterwards.
    in.index = index;
    DialogUtils::present(PayDialogs::afterWait, PayDialogs::AfterWaitInputs::from(in));
}

void AfterBillDetailState::invoiceTapped()
{
    // invoiceChecked() is true only when there is a checkout, so the next call needs no null test.
    if (invoiceChecked())
        _checkout->changeOpenInvoice(false);
    else
        openInvoiceTask();
}

// Follows the state the control reports, where invoiceTapped goes by the checkout's own flag.
void AfterBillDetailState::invoiceToggled(bool checked)
{
    if (checked)
        openInvoiceTask();
    else if (_checkout)
        _checkout->changeOpenInvoice(false);
}

QCoro::Task<> AfterBillDetailState::openInvoiceTask()
{
    QPointer<AfterBillDetailState> self(this);
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout)
        co_return;
    // The invoice flag changes only when this callback runs; leaving the dialog keeps it as it
    // was.
    std::function<void()> confirmed = [checkout] {
        if (checkout)
            checkout->changeOpenInvoice(true);
    };
    co_await askOpenInvoice(checkout->payList, checkout->unpaidAmount(), std::move(confirmed));
    // The check box follows the checkout again when the dialog was left without confirming.
    if (self && checkout)
        Q_EMIT changed();
}

QCoro::Task<> AfterBillDetailState::settleTask()
{
    QPointer<AfterBillDetailState> self(this);
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    // One settlement at a time: a second tap while the order is being finished does nothing.
    if (!checkout || _settling || checkout->isFinishing())
        co_return;
    if (checkout->billStatus.failed()) {
        // The button says the bill could not be read; a tap reads it again, and only a later tap
        // on the bill read settles.
        checkout->preOrderInfo();
        co_return;
    }
    // Asked only once the bill is known to be readable.
    if (checkout->refusesPayment())
        co_return;
    const bool paidSomething = !checkout->payList.isEmpty() || !checkout->depositList.isEmpty();
    const SettleRule::Step step = SettleRule::stepFor(checkout->unpaidAmount(), paidSomething, checkout->hasCreditPay);
    if (step == SettleRule::Step::nothing)
        co_return;
    // Set before the first wait, because other taps are handled while the task is suspended. Every
    // exit below must call done(), or this object would never settle again.
    _settling = true;
    const auto done = [self] {
        if (self)
            self->_settling = false;
    };
    // The cashier is told and the order stays unfinished.
    if (step == SettleRule::Step::noChangeOnCredit) {
        co_await tellNoChangeOnAccount();
        done();
        co_return;
    }
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!checkout || !shiftOpen) {
        done();
        co_return;
    }
    if (step == SettleRule::Step::zeroPayment) {
        co_await checkout->zeroYuanPaymentTask(std::nullopt);
        done();
        co_return;
    }
    // Without deposits there is no refund to ask about, so the order is finished with default
    // arguments.
    if (checkout->depositList.isEmpty()) {
        checkout->finishOrder();
        done();
        co_return;
    }
    // The copy keeps the deposits the cashier is asked about identical to those passed to
    // finishOrder, even if the bill is reloaded meanwhile.
    const QList<TessaryDepositList> deposits = checkout->depositList;
    std::optional<AfterAccountPayHooks::DepositRefund> refund;
    if (const auto &ask = AfterAccountPayHooks::instance().earnestMoneyConsumptionRefund;
        AfterAccountPayHooks::isSet(bool(ask), "earnestMoneyConsumptionRefund"))
        refund = co_await ask(deposits);
    // refund stays empty when the hook is not set or gives no answer; the order is then left open
    // and can be settled by a later tap.
    if (checkout && refund) {
        AfterAccountCashierLogic::FinishArgs args;
        args.tessaryDepositList = deposits;
        args.printEarnestRefundTicket = refund->printTicket;
        args.refundMethod = refund->refundMethod;
        checkout->finishOrder(std::move(args));
    }
    done();
}

#include "moc_after_bill_detail_state.cpp"
