#include "module/aa_pay/view/aa_bill_detail_state.h"

#include "global/currency_symbol.h"
#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/config/pay_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {

bool g_settling = false;

QString detailText(const char *key) { return Messages::text(QString::fromLatin1(key)); }

QString detailMoney(qint64 fen) { return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen); }

const BillData *detailBill() { return AaPayProviders::instance().shownBill(); }

// Texts and arguments made outside the coroutines: g++ 12 cannot keep a string literal's static
// data in a coroutine frame.
QString autoPayText(const QString &names) { return Messages::text(QStringLiteral("aa_bill_auto_pay"), {names}); }
DialogArgs changeOnAccountArgs()
{
    DialogArgs args;
    args.values.insert(QStringLiteral("message"), detailText("on_account_give_change_tips"));
    return args;
}
DialogAlertOptions iKnowOnly()
{
    DialogAlertOptions options;
    options.single = true;
    options.positiveDes = detailText("dialog_iKnow");
    return options;
}
void logRefusedZeroPay(const QString &id)
{
    LogWork::writeLog(QStringLiteral("split bill: zero payment of bill ") + id + QStringLiteral(" refused, not finishing"),
                      LogErrorType::logic);
}
QString wipeOff() { return QStringLiteral("0"); }

// Holds the settle guard for one tap and lets it go when the tap ends, however it ends.
class SettleHold {
public:
    SettleHold() { g_settling = true; }
    ~SettleHold() { g_settling = false; }
    SettleHold(const SettleHold &) = delete;
    SettleHold &operator=(const SettleHold &) = delete;
};

} // namespace

AaBillDetailState::AaBillDetailState(QObject *parent) : QObject(parent)
{
    AaPayProviders &split = AaPayProviders::instance();
    connect(&split, &AaPayProviders::billModelListChanged, this, &AaBillDetailState::changed);
    connect(&split, &AaPayProviders::billSwitchBarIndexChanged, this, &AaBillDetailState::changed);
}

QObject *AaBillDetailState::checkout() const { return _checkout; }

void AaBillDetailState::setCheckout(QObject *checkout)
{
    AfterAccountCashierLogic *logic = qobject_cast<AfterAccountCashierLogic *>(checkout);
    if (logic == _checkout)
        return;
    QObject::disconnect(_updates);
    _checkout = logic;
    if (logic)
        _updates = connect(logic, &AfterAccountCashierLogic::updated, this, &AaBillDetailState::changed);
    Q_EMIT changed();
}

QString AaBillDetailState::titleText() const
{
    const BillData *bill = detailBill();
    return detailText("billDetails") + QLatin1Char('(') + detailText("aa_bill") + (bill ? bill->billName.value_or(QString()) : QString())
           + QLatin1Char(')');
}

QString AaBillDetailState::originalPriceKey() const
{
    const BillData *bill = detailBill();
    return bill && bill->includeTaxAmount ? QStringLiteral("advance_bill_include_tax_amount_price")
                                          : QStringLiteral("originalPrice");
}

QString AaBillDetailState::goodsAmountText() const
{
    const BillData *bill = detailBill();
    return detailMoney(bill ? bill->goodsAmount.value_or(0) : 0);
}

QString AaBillDetailState::packingFeeText() const
{
    const BillData *bill = detailBill();
    return bill && bill->packageFeeAmount.value_or(0) >= 1 ? detailMoney(*bill->packageFeeAmount) : QString();
}

QString AaBillDetailState::taxText() const
{
    const BillData *bill = detailBill();
    return bill && bill->taxAmount.value_or(0) >= 1 ? detailMoney(*bill->taxAmount) : QString();
}

QString AaBillDetailState::includeTaxText() const
{
    const BillData *bill = detailBill();
    return bill && bill->includeTaxAmount.value_or(0) >= 1 ? detailMoney(*bill->includeTaxAmount) : QString();
}

QVariantList AaBillDetailState::feeRows() const
{
    QVariantList out;
    const BillData *bill = detailBill();
    if (!bill || !bill->serviceFeeList)
        return out;
    for (const ServiceFeeList &fee : *bill->serviceFeeList)
        out << QVariantMap{{QStringLiteral("title"), fee.name.value_or(QString())},
                           {QStringLiteral("amountText"), detailMoney(fee.amount.value_or(0))}};
    return out;
}

bool AaBillDetailState::hasPreferential() const
{
    const BillData *bill = detailBill();
    return bill && bill->discountList && !bill->discountList->isEmpty();
}

QString AaBillDetailState::preferentialText() const
{
    const BillData *bill = detailBill();
    return QStringLiteral("-") + detailMoney(bill ? bill->billDiscountAmount.value_or(0) : 0);
}

QString AaBillDetailState::openKey() const
{
    return _checkout && _checkout->isOpen ? QStringLiteral("shouQi") : QStringLiteral("zhanKai");
}

QVariantList AaBillDetailState::discountRows() const
{
    QVariantList out;
    const BillData *bill = detailBill();
    if (!_checkout || !_checkout->isOpen || !hasPreferential())
        return out;
    for (const DiscountInfo &discount : *bill->discountList) {
        const bool revocable = CommonUtils::isCanRevokeDiscount(discount.discountType.value_or(QString()));
        out << QVariantMap{{QStringLiteral("title"), discount.discountTypeDesc.value_or(QString())},
                           {QStringLiteral("amountText"), QStringLiteral("-") + detailMoney(discount.discountPrice.value_or(0))},
                           {QStringLiteral("actionText"), revocable ? detailText("cheXiao") : QString()}};
    }
    return out;
}

bool AaBillDetailState::discountBoxScrolls() const
{
    const BillData *bill = detailBill();
    return bill && bill->discountList && bill->discountList->size() > 5;
}

QString AaBillDetailState::receivableText() const
{
    const BillData *bill = detailBill();
    return detailMoney(bill ? bill->totalAmount.value_or(0) : 0);
}

QVariantList AaBillDetailState::payBlocks() const
{
    QVariantList out;
    if (!_checkout)
        return out;
    for (const BillPayList &entry : _checkout->billPayList) {
        QVariantList rows;
        for (const PayRowsInfo &row : entry.payList.value_or(QList<PayRowsInfo>())) {
            // The in-progress row puts the symbol before the amount itself.
            const bool final = row.payStatus == QLatin1String("2");
            rows << QVariantMap{{QStringLiteral("title"), row.paymentName.value_or(QString())},
                                {QStringLiteral("amountText"), final ? detailMoney(row.amount.value_or(0))
                                                                     : IntFormating::currencyFormatWithDef(row.amount.value_or(0))},
                                {QStringLiteral("final"), final}};
        }
        out << QVariantMap{{QStringLiteral("title"), detailText("aa_bill") + entry.billName.value_or(QString())},
                           {QStringLiteral("rows"), rows}};
    }
    return out;
}

bool AaBillDetailState::printChecked() const { return _checkout && _checkout->canPrintAccountTicket(); }

QString AaBillDetailState::getDescribe(qint64 remain)
{
    if (remain == 0)
        return detailText("paymentCompletedConfirmSettlement");
    if (remain < 0)
        return detailText("giveChange") + detailMoney(-remain);
    return detailText("owe") + detailMoney(remain);
}

QString AaBillDetailState::settleText() const { return getDescribe(_checkout ? _checkout->unpaidAmount() : 0); }

bool AaBillDetailState::settleGrey() const { return _checkout && _checkout->unpaidAmount() >= 1; }

bool AaBillDetailState::billHasAllPaid(const AfterAccountCashierLogic &checkout)
{
    return checkout.billPayList.size() == AaPayProviders::instance().billModelList().size();
}

QStringList AaBillDetailState::unpaidBillIds(const AfterAccountCashierLogic &checkout)
{
    QStringList paid;
    for (const BillPayList &entry : checkout.billPayList)
        paid << entry.billId.value_or(QString());
    QStringList out;
    for (const BillData &bill : AaPayProviders::instance().billModelList())
        if (!paid.contains(bill.billId.value_or(QString())))
            out << bill.billId.value_or(QString());
    return out;
}

bool AaBillDetailState::settleGuard() { return g_settling; }

const PayRowsInfo *AaBillDetailState::_payRow(int block, int row) const
{
    if (!_checkout || block < 0 || block >= _checkout->billPayList.size())
        return nullptr;
    const std::optional<QList<PayRowsInfo>> &rows = _checkout->billPayList.at(block).payList;
    if (!rows || row < 0 || row >= rows->size())
        return nullptr;
    return &rows->at(row);
}

// --- taps -----------------------------------------------------------------------------------------

void AaBillDetailState::toggleOpen()
{
    if (_checkout)
        _checkout->setOpen(!_checkout->isOpen);
}

void AaBillDetailState::revokeDiscount(int index) { revokeDiscountTask(index); }

QCoro::Task<> AaBillDetailState::revokeDiscountTask(int index)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    const BillData *bill = detailBill();
    if (!checkout || !bill || !bill->discountList || index < 0 || index >= bill->discountList->size())
        co_return;
    const DiscountInfo entry = bill->discountList->at(index);
    if (checkout->hasVoucherPayment()) {
        AppToast::showToastCenter(detailText("cannotChangeDiscountToast"));
        co_return;
    }
    const std::optional<RevokeType> kind = CommonUtils::revokeType(entry.discountType.value_or(QString()));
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
        // The link is shown for a wipe: it reverts it, as the checkout's own list does.
        co_await checkout->operateManualWipe(wipeOff(), 0);
        break;
    case RevokeType::coupon:
        break;
    }
}

void AaBillDetailState::revokePayment(int block, int row) { revokePaymentTask(block, row); }

QCoro::Task<> AaBillDetailState::revokePaymentTask(int block, int rowIndex)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    const PayRowsInfo *found = _payRow(block, rowIndex);
    if (!checkout || !found)
        co_return;
    const PayRowsInfo row = *found;
    // Money already taken goes back only with the staff member's refund right.
    if (row.payStatus == QLatin1String("2")) {
        const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(
            detailText("account_authorization_orderRefund"), StaffPermissionType::orderRefund);
        if (!checkout || !allowed)
            co_return;
    }
    if (PayUtils::instance().isScanPay(row.payType.value_or(QString()))) {
        // Named locals, not temporaries of the awaited call: GCC 12 destroyed the lambda temporary
        // of this call twice in the coroutine frame, freeing the handle while the dialog held it.
        auto handle = std::make_shared<DialogHandle>();
        std::function<void(QString)> confirm = [handle, checkout, row](QString reason) {
            if (checkout)
                checkout->revokePostOrderScanPay(row, reason, *handle);
        };
        const QString amount = QString::number(row.amount.value_or(0));
        const QString paymentName = row.paymentName.value_or(QString());
        co_await PayDialogUtils::instance().showCancelScanPayDialog(std::move(confirm), amount, paymentName,
                                                                    handle.get());
        co_return;
    }
    co_await checkout->revokePostOrderPay(row);
}

void AaBillDetailState::queryPayment(int block, int rowIndex)
{
    const PayRowsInfo *row = _payRow(block, rowIndex);
    if (!_checkout || !row)
        return;
    const std::shared_ptr<TableInfo> table = _checkout->trolleyLogic ? _checkout->trolleyLogic->table() : nullptr;
    DialogArgs args;
    args.values = {{QStringLiteral("busiOrderId"), table ? table->busiOrderId.value_or(QString()) : QString()},
                   {QStringLiteral("paymentName"), row->paymentName.value_or(QString())},
                   {QStringLiteral("requestPayId"), row->requestPayId.value_or(QString())},
                   {QStringLiteral("payId"), row->orderPayId.value_or(QString())},
                   {QStringLiteral("amount"), row->amount.value_or(0)}};
    DialogUtils::showAfterWaitPaymentDialog(args);
}

void AaBillDetailState::printToggled(bool checked)
{
    if (_checkout)
        _checkout->changePrintAccountTicket(checked);
    Q_EMIT changed();
}

void AaBillDetailState::settleTapped() { settleTask(); }

QCoro::Task<bool> AaBillDetailState::processBillIds(QStringList billIds)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    for (const QString &id : billIds) {
        if (!checkout)
            co_return false;
        if (!co_await checkout->billZeroPaymentTask(id)) {
            logRefusedZeroPay(id);
            co_return false;
        }
    }
    co_return true;
}

QCoro::Task<> AaBillDetailState::settleTask()
{
    QPointer<AaBillDetailState> self(this);
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    if (!checkout || g_settling || checkout->isFinishing())
        co_return;
    const SettleHold hold;
    const qint64 remain = checkout->unpaidAmount();
    if (remain <= 0 && !checkout->payList.isEmpty()) {
        if (remain < 0 && checkout->hasCreditPay) {
            co_await DialogUtils::showIKnowDialog(changeOnAccountArgs());
            co_return;
        }
        const bool shiftOpen = co_await CommonUtils::isOpenShift();
        if (!checkout || !shiftOpen)
            co_return;
        // A payment just taken counts in the pay list at once, but its bill learns of it only with the
        // reload that follows; read the bills' payments afresh so no paid bill gets a zero payment.
        co_await checkout->loadPayList();
        if (!checkout || checkout->unpaidAmount() > 0)
            co_return;
        if (billHasAllPaid(*checkout)) {
            co_await checkout->finishOrderTask({});
            co_return;
        }
        // Named before the zero payments give those bills entries of their own.
        const QString names = checkout->getNotPayBillList();
        if (!co_await processBillIds(unpaidBillIds(*checkout)) || !checkout)
            co_return;
        (void)co_await DialogUtils::showAlertDialog(autoPayText(names), [](const DialogHandle &h) { h.close(true); },
                                                    iKnowOnly());
        if (checkout)
            co_await checkout->finishOrderTask({});
        co_return;
    }
    if (remain == 0) {
        const bool shiftOpen = co_await CommonUtils::isOpenShift();
        if (checkout && shiftOpen)
            co_await checkout->zeroYuanPaymentTask(std::nullopt);
    }
}
