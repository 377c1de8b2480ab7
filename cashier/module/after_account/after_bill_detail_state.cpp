#include "module/after_account/after_bill_detail_state.h"

#include "global/currency_symbol.h"
#include "intl/messages.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/checkout_dialogs/checkout_dialog_entries.h"
#include "module/checkout_dialogs/manual_wipe.h"
#include "module/config/pay_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/network_repository.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {

QString billText(const char *key) { return Messages::text(QString::fromLatin1(key)); }

bool isMemberBenefit(const QString &type)
{
    return type == QLatin1String("0") || type == QLatin1String("1") || type == QLatin1String("2");
}

} // namespace

AfterBillDetailState::AfterBillDetailState(QObject *parent) : QObject(parent) {}

QObject *AfterBillDetailState::checkout() const { return _checkout; }

void AfterBillDetailState::setCheckout(QObject *checkout)
{
    AfterAccountCashierLogic *logic = qobject_cast<AfterAccountCashierLogic *>(checkout);
    if (logic == _checkout)
        return;
    QObject::disconnect(_updates);
    _checkout = logic;
    if (logic)
        _updates = connect(logic, &AfterAccountCashierLogic::updated, this, &AfterBillDetailState::changed);
    Q_EMIT changed();
}

QString AfterBillDetailState::money(qint64 fen)
{
    return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen);
}

QString AfterBillDetailState::originalPriceKey() const
{
    return _checkout && _checkout->includeTaxAmount ? QStringLiteral("advance_bill_include_tax_amount_price")
                                                    : QStringLiteral("originalPrice");
}

QString AfterBillDetailState::goodsAmountText() const { return money(_checkout ? _checkout->goodsAmount : 0); }

QString AfterBillDetailState::packingFeeText() const
{
    if (!_checkout || _checkout->packageFeeAmount.value_or(0) <= 0)
        return QString();
    return money(*_checkout->packageFeeAmount);
}

QString AfterBillDetailState::taxText() const
{
    if (!_checkout || _checkout->taxAmount.value_or(0) <= 0)
        return QString();
    return money(*_checkout->taxAmount);
}

QString AfterBillDetailState::includeTaxText() const
{
    if (!_checkout || _checkout->includeTaxAmount.value_or(0) <= 0)
        return QString();
    return money(*_checkout->includeTaxAmount);
}

QVariantList AfterBillDetailState::feeRows() const
{
    QVariantList out;
    if (!_checkout)
        return out;
    for (const ServiceFeeList &fee : _checkout->serviceFeeList) {
        // A fee without a price counts nothing; one without a count counts once.
        const qint64 amount = fee.price.value_or(0) * fee.num.value_or(1);
        out << QVariantMap{{QStringLiteral("title"), fee.name.value_or(QString())},
                           {QStringLiteral("amountText"), money(amount)}};
    }
    return out;
}

bool AfterBillDetailState::hasPreferential() const { return _checkout && !_checkout->payDiscountList.isEmpty(); }

QString AfterBillDetailState::preferentialText() const
{
    return QStringLiteral("-") + money(_checkout ? _checkout->orderDiscountAmount : 0);
}

QString AfterBillDetailState::openKey() const
{
    return _checkout && _checkout->isOpen ? QStringLiteral("shouQi") : QStringLiteral("zhanKai");
}

QVariantList AfterBillDetailState::discountRows() const
{
    QVariantList out;
    if (!_checkout || !_checkout->isOpen)
        return out;
    for (const DiscountInfo &discount : _checkout->payDiscountList) {
        const bool revocable = CommonUtils::isCanRevokeDiscount(discount.discountType.value_or(QString()));
        out << QVariantMap{{QStringLiteral("title"), discount.discountTypeDesc.value_or(QString())},
                           {QStringLiteral("amountText"), QStringLiteral("-") + money(discount.discountPrice.value_or(0))},
                           {QStringLiteral("actionText"), revocable ? billText("cheXiao") : QString()}};
    }
    return out;
}

bool AfterBillDetailState::discountBoxScrolls() const { return _checkout && _checkout->payDiscountList.size() >= 6; }

QString AfterBillDetailState::receivableText() const { return money(_checkout ? _checkout->totalAmount : 0); }

QVariantList AfterBillDetailState::depositRows() const
{
    QVariantList out;
    if (!_checkout)
        return out;
    for (const TessaryDepositList &deposit : _checkout->depositList)
        out << QVariantMap{{QStringLiteral("title"), billText("earnest_money_deposit_title") + QLatin1Char(' ')
                                                         + deposit.depositNo.value_or(QString())},
                           {QStringLiteral("amountText"), money(deposit.deductedAmount.value_or(0))}};
    return out;
}

QVariantList AfterBillDetailState::payRows() const
{
    QVariantList out;
    if (!_checkout)
        return out;
    for (int i = 0; i < _checkout->payList.size(); ++i) {
        const PayRowsInfo &row = _checkout->payList.at(i);
        const bool final = row.payStatus == QLatin1String("2");
        out << QVariantMap{{QStringLiteral("final"), final},
                           {QStringLiteral("title"), row.paymentName.value_or(QString())},
                           {QStringLiteral("amountText"), final ? money(row.amount.value_or(0))
                                                                : IntFormating::currencyFormatWithDef(row.amount.value_or(0))},
                           {QStringLiteral("payType"), row.payType.value_or(QString())},
                           {QStringLiteral("index"), i}};
    }
    return out;
}

QVariant AfterBillDetailState::payRowAt(int index) const
{
    if (!_checkout || index < 0 || index >= _checkout->payList.size())
        return QVariant();
    return QVariant::fromValue(&_checkout->payList[index]);
}

bool AfterBillDetailState::invoiceShown() const { return ShopManager::instance().isOpenInvoice(); }
bool AfterBillDetailState::invoiceChecked() const { return _checkout && _checkout->openInvoice == QLatin1String("1"); }
bool AfterBillDetailState::printChecked() const { return _checkout && _checkout->canPrintAccountTicket(); }

QString AfterBillDetailState::settleText() const
{
    const qint64 due = _checkout ? _checkout->unpaidAmount() : 0;
    if (due == 0)
        return billText("paymentCompletedConfirmSettlement");
    if (due < 0)
        return billText("giveChange") + money(-due);
    return billText("owe") + money(due);
}

bool AfterBillDetailState::settleGrey() const { return _checkout && _checkout->unpaidAmount() >= 1; }

// --- taps -----------------------------------------------------------------------------------------

void AfterBillDetailState::toggleOpen()
{
    if (_checkout)
        _checkout->setOpen(!_checkout->isOpen);
}

void AfterBillDetailState::revokeDiscount(int index) { revokeDiscountTask(index); }

QCoro::Task<> AfterBillDetailState::revokeDiscountTask(int index)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout || index < 0 || index >= checkout->payDiscountList.size())
        co_return;
    if (checkout->hasVoucherPayment()) {
        AppToast::showToastCenter(billText("cannotChangeDiscountToast"));
        co_return;
    }
    const DiscountInfo entry = checkout->payDiscountList.at(index);
    const QString type = entry.discountType.value_or(QString());
    // Member benefits are revoked by switching them off for the bill.
    if (isMemberBenefit(type)) {
        co_await checkout->userVipBenefits(false);
        co_return;
    }
    const std::optional<RevokeType> kind = CommonUtils::revokeType(type);
    if (!kind)
        co_return;
    switch (*kind) {
    case RevokeType::singleGoodsDiscount:
        co_await checkout->revokeGoodsDiscount(entry.uniqueId.value_or(QString()));
        break;
    case RevokeType::wholeOrderDiscount:
        co_await checkout->setDiscountTask(std::nullopt);
        break;
    case RevokeType::marketActivity:
        co_await checkout->revokeActId(true);
        break;
    case RevokeType::handZero:
        co_await checkout->operateManualWipe(QStringLiteral("0"), 0);
        break;
    case RevokeType::coupon:
        break;
    }
}

void AfterBillDetailState::wipeTapped(QQuickItem *context, QPointF position)
{
    wipeTask(QPointer<QQuickItem>(context), position);
}

QCoro::Task<> AfterBillDetailState::wipeTask(QPointer<QQuickItem> context, QPointF position)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout)
        co_return;
    // Wiping money off the bill is a reduction: it needs the staff member's right.
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(
        billText("account_authorization_finishOrderOrderReduce"), StaffPermissionType::finishOrderOrderReduce);
    if (!checkout || !allowed)
        co_return;
    // The receivable before the wipe in force.
    qint64 amount = checkout->totalAmount;
    for (const DiscountInfo &discount : checkout->payDiscountList)
        if (discount.discountType == QLatin1String("w2"))
            amount += discount.discountPrice.value_or(0);
    co_await manual_wipe::showManualWipeOptionPopup(
        context, position,
        [checkout](const QString &kind, qint64 fen) {
            if (checkout)
                checkout->operateManualWipe(kind, fen);
        },
        amount);
}

void AfterBillDetailState::cancelDeposit(int index) { cancelDepositTask(index); }

QCoro::Task<> AfterBillDetailState::cancelDepositTask(int index)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout || index < 0 || index >= checkout->depositList.size())
        co_return;
    const auto &cancel = AfterAccountPayHooks::instance().earnestMoneyConsumptionCancel;
    if (!cancel)
        co_return;
    const std::shared_ptr<TableInfo> table = checkout->trolleyLogic ? checkout->trolleyLogic->table() : nullptr;
    const QString busiOrderId = table ? table->busiOrderId.value_or(QString()) : QString();
    const QString depositId = checkout->depositList.at(index).depositId.value_or(QString());
    const bool released = co_await cancel(busiOrderId, depositId);
    // A refused cancel leaves the bill as it is; the deposits module tells why.
    if (!checkout || !released)
        co_return;
    AppToast::showToastCenter(billText("earnest_money_consumption_cancel_deposit_order_success"));
    checkout->preOrderInfo();
}

void AfterBillDetailState::revokePayment(int index) { revokePaymentTask(index); }

QCoro::Task<> AfterBillDetailState::revokePaymentTask(int index)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout || index < 0 || index >= checkout->payList.size())
        co_return;
    const PayRowsInfo row = checkout->payList.at(index);
    if (row.payStatus != QLatin1String("2")) {
        co_await checkout->revokePostOrderPay(row);
        co_return;
    }
    // Giving money back is a refund: the staff member needs the right.
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(
        billText("account_authorization_orderRefund"), StaffPermissionType::orderRefund);
    if (!checkout || !allowed)
        co_return;
    const QString payType = row.payType.value_or(QString());
    if (PayUtils::instance().isScanPay(payType)) {
        auto handle = std::make_shared<DialogHandle>();
        // Named locals, not temporaries of the awaited call (g++ 12 destroys those twice).
        std::function<void(QString)> confirm = [handle, checkout, row](QString text) {
            if (checkout)
                checkout->revokePostOrderScanPay(row, text, *handle);
        };
        const QString amount = QString::number(row.amount.value_or(0));
        const QString paymentName = row.paymentName.value_or(QString());
        co_await PayDialogUtils::instance().showCancelScanPayDialog(std::move(confirm), amount, paymentName,
                                                                    handle.get());
        co_return;
    }
    if (payType == QLatin1String("q")) {
        const bool agreed = co_await DialogUtils::showCancelDialog(billText("earnest_money_order_refund_all_tips1"),
                                                                   billText("queRen"),
                                                                   billText("earnest_money_order_refund_all_confirm_title1"));
        if (!checkout || !agreed)
            co_return;
    }
    co_await checkout->revokePostOrderPay(row);
}

void AfterBillDetailState::queryPayment(int index)
{
    if (!_checkout || index < 0 || index >= _checkout->payList.size())
        return;
    const PayRowsInfo &row = _checkout->payList.at(index);
    const std::shared_ptr<TableInfo> table = _checkout->trolleyLogic ? _checkout->trolleyLogic->table() : nullptr;
    DialogArgs args;
    args.values = {{QStringLiteral("busiOrderId"), table ? table->busiOrderId.value_or(QString()) : QString()},
                   {QStringLiteral("paymentName"), row.paymentName.value_or(QString())},
                   {QStringLiteral("requestPayId"), row.requestPayId.value_or(QString())},
                   {QStringLiteral("payId"), row.orderPayId.value_or(QString())},
                   {QStringLiteral("index"), index}};
    DialogUtils::showAfterWaitPaymentDialog(args);
}

void AfterBillDetailState::invoiceTapped()
{
    if (invoiceChecked())
        _checkout->changeOpenInvoice(false);
    else
        openInvoiceTask();
}

void AfterBillDetailState::invoiceToggled(bool checked)
{
    if (checked)
        openInvoiceTask();
    else if (_checkout)
        _checkout->changeOpenInvoice(false);
}

QCoro::Task<> AfterBillDetailState::openInvoiceTask()
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout)
        co_return;
    checkout_dialogs::OpenVoiceOptions options;
    options.remainMoney = checkout->unpaidAmount();
    co_await checkout_dialogs::showOpenVoiceDialog(
        checkout->payList,
        [checkout](const DialogHandle &handle) {
            handle.close();
            if (checkout)
                checkout->changeOpenInvoice(true);
        },
        billText("dialog_iKnow"), std::move(options));
    // The check box follows the checkout again when the dialog was left without confirming.
    if (checkout)
        Q_EMIT changed();
}

void AfterBillDetailState::printToggled(bool checked)
{
    if (_checkout)
        _checkout->changePrintAccountTicket(checked);
    Q_EMIT changed();
}

void AfterBillDetailState::settleTapped() { settleTask(); }

QCoro::Task<> AfterBillDetailState::settleTask()
{
    QPointer<AfterBillDetailState> self(this);
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    // One settlement at a time: a second tap while the order is being finished does nothing.
    if (!checkout || _settling || checkout->isFinishing())
        co_return;
    const qint64 due = checkout->unpaidAmount();
    if (due > 0)
        co_return;
    const bool paidSomething = !checkout->payList.isEmpty() || !checkout->depositList.isEmpty();
    if (due != 0 && !paidSomething)
        co_return;
    _settling = true;
    const auto done = [self] {
        if (self)
            self->_settling = false;
    };
    if (due < 0 && checkout->hasCreditPay) {
        DialogArgs args;
        args.values.insert(QStringLiteral("message"), billText("on_account_give_change_tips"));
        co_await DialogUtils::showIKnowDialog(std::move(args));
        done();
        co_return;
    }
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!checkout || !shiftOpen) {
        done();
        co_return;
    }
    if (!paidSomething) {
        co_await checkout->zeroYuanPaymentTask(std::nullopt);
        done();
        co_return;
    }
    if (checkout->depositList.isEmpty()) {
        checkout->finishOrder();
        done();
        co_return;
    }
    const QList<TessaryDepositList> deposits = checkout->depositList;
    std::optional<AfterAccountPayHooks::DepositRefund> refund;
    if (const auto &ask = AfterAccountPayHooks::instance().earnestMoneyConsumptionRefund)
        refund = co_await ask(deposits);
    if (checkout && refund) {
        AfterAccountCashierLogic::FinishArgs args;
        args.tessaryDepositList = deposits;
        args.printEarnestRefundTicket = refund->printTicket;
        args.refundMethod = refund->refundMethod;
        checkout->finishOrder(std::move(args));
    }
    done();
}
