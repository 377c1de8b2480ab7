/*
 * Turns the shown bill of the split into a title, figures and payment rows, and carries out the
 * taps on them. The bill comes from AaPayProviders, the payments from the checkout. Taps that wait
 * for a reply run as coroutines; they hold the checkout in a QPointer, because it may be destroyed
 * during an await. Settling ends in one of two ways once nothing is left to pay: with payments
 * present, bills without an entry get a zero payment and the order is finished; without payments,
 * a single zero payment is made.
 */
#include "module/aa_pay/view/aa_bill_detail_state.h"

#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/config/pay_utils.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "utils/common_utils.h"

namespace {

// One flag for the whole program, so a page opened anew cannot start a second settlement while the
// coroutine of an earlier page is still running.
bool g_settling = false;


// Points into the providers' current list; copy what is needed before an await, since a new list
// may replace it.
const BillData *detailBill() { return AaPayProviders::instance().shownBill(); }

// Texts and arguments made outside the coroutines: g++ 12 cannot keep a string literal's static
// data in a coroutine frame.
QString autoPayText(const QString &names) { return Messages::text(QStringLiteral("aa_bill_auto_pay"), {names}); }
DialogAlertOptions iKnowOnly()
{
    DialogAlertOptions options;
    options.single = true;
    options.positiveDes = Messages::text("dialog_iKnow");
    return options;
}
void logRefusedZeroPay(const QString &id)
{
    LogWork::writeLog(QStringLiteral("split bill: zero payment of bill ") + id + QStringLiteral(" refused, not finishing"),
                      LogErrorType::logic);
}

// Holds the settle guard for one tap and lets it go when the tap ends, however it ends.
class SettleHold {
public:
    // Sets the flag without testing it, so the caller must have tested g_settling first.
    SettleHold() { g_settling = true; }
    ~SettleHold() { g_settling = false; }
    // A copy would clear the flag at its own end while the first hold is still in use.
    SettleHold(const SettleHold &) = delete;
    SettleHold &operator=(const SettleHold &) = delete;
};

} // namespace

AaBillDetailState::AaBillDetailState(QObject *parent) : CheckoutBillDetailState(parent)
{
    AaPayProviders &split = AaPayProviders::instance();
    // The list and the index together decide which bill is shown, so a change of either is passed
    // on.
    connect(&split, &AaPayProviders::billModelListChanged, this, &AaBillDetailState::changed);
    connect(&split, &AaPayProviders::billSwitchBarIndexChanged, this, &AaBillDetailState::changed);
}

QString AaBillDetailState::titleText() const
{
    const BillData *bill = detailBill();
    return text("billDetails") + QLatin1Char('(') + AaPayProviders::billLabel(bill ? bill->billName : std::nullopt)
           + QLatin1Char(')');
}

BillDetailState::Figures AaBillDetailState::shownBillFigures() const
{
    Figures figures;
    const BillData *bill = detailBill();
    if (!bill)
        return figures;
    // Follows the presence of the amount, not its size: an included tax of 0 still counts as
    // included.
    figures.includesTax = bill->includeTaxAmount.has_value();
    figures.goodsAmount = bill->goodsAmount.value_or(0);
    // The packing fee and the two tax amounts are passed on as they come, while a missing goods
    // amount becomes 0.
    figures.packingFee = bill->packageFeeAmount;
    figures.tax = bill->taxAmount;
    figures.includeTax = bill->includeTaxAmount;
    for (const ServiceFeeList &fee : bill->serviceFeeList.value_or(QList<ServiceFeeList>()))
        figures.fees << Line{fee.name.value_or(QString()), QString(), fee.amount.value_or(0)};
    for (const DiscountInfo &discount : bill->discountList.value_or(QList<DiscountInfo>()))
        figures.discounts << Line{discount.discountTypeDesc.value_or(QString()), discount.discountType.value_or(QString()),
                                  discount.discountPrice.value_or(0)};
    figures.preferential = bill->billDiscountAmount.value_or(0);
    figures.receivable = bill->totalAmount.value_or(0);
    return figures;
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
            const bool final = row.payStatus == PayStatus::paid;
            rows << QVariantMap{{QStringLiteral("title"), row.paymentName.value_or(QString())},
                                {QStringLiteral("amountText"), final ? money(row.amount.value_or(0))
                                                                     : IntFormating::currencyFormatWithDef(row.amount.value_or(0))},
                                {QStringLiteral("final"), final}};
        }
        out << QVariantMap{{QStringLiteral("title"), AaPayProviders::billLabel(entry.billName)},
                           {QStringLiteral("rows"), rows}};
    }
    return out;
}

bool AaBillDetailState::billHasAllPaid(const AfterAccountCashierLogic &checkout)
{
    // Compares counts only: three bills with two payment entries give false.
    return checkout.billPayList.size() == AaPayProviders::instance().billModelList().size();
}

// A bill counts as paid once billPayList has an entry with its id, whatever the amounts in it.
// Bills A, B and C with entries for A and C give B. The result keeps the order of the bill list.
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

// `block` and `row` are positions in what payBlocks() gave out. They are checked again because the
// payments may have changed since the rows were drawn.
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

QCoro::Task<> AaBillDetailState::revokeDiscountTask(int index)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    const BillData *bill = detailBill();
    if (!checkout || !bill || !bill->discountList || index < 0 || index >= bill->discountList->size())
        co_return;
    // A copy, because the bill list may be replaced while the revocation is awaited.
    const DiscountInfo entry = bill->discountList->at(index);
    if (discountsLocked())
        co_return;
    co_await revokeByKind(checkout, entry);
}

// The returned task is dropped on purpose: a QCoro task starts at once and runs on without it.
void AaBillDetailState::revokePayment(int block, int row) { revokePaymentTask(block, row); }

QCoro::Task<> AaBillDetailState::revokePaymentTask(int block, int rowIndex)
{
    QPointer<AfterAccountCashierLogic> checkout = _checkout;
    const PayRowsInfo *found = _payRow(block, rowIndex);
    if (!checkout || !found)
        co_return;
    // Copied before the first await, after which `found` may point into a list that is gone.
    const PayRowsInfo row = *found;
    // Money already taken goes back only with the staff member's refund right.
    if (row.payStatus == PayStatus::paid) {
        const bool allowed = co_await askRefundRight();
        // The checkout may have closed while the right was being asked for, so it is tested along
        // with the answer.
        if (!checkout || !allowed)
            co_return;
    }
    if (PayUtils::instance().isScanPay(row.payType.value_or(QString()))) {
        co_await askScanRevoke(checkout, row);
        co_return;
    }
    co_await checkout->revokePostOrderPay(row);
}

void AaBillDetailState::queryPayment(int block, int rowIndex)
{
    const PayRowsInfo *row = _payRow(block, rowIndex);
    if (!_checkout || !row)
        return;
    WaitPaymentInputs in = waitPaymentInputs(*row, busiOrderId());
    in.amount = row->amount.value_or(0);
    DialogUtils::present(PayDialogs::afterWait, PayDialogs::AfterWaitInputs::from(in));
}

// Pays the bills one after another and stops at the first refusal; zero payments made before it
// stay. An empty list answers true.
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
    if (checkout->billStatus.failed()) {
        // The button says the bill could not be read; a tap reads it again, and only a later tap
        // on the bill read settles.
        checkout->preOrderInfo();
        co_return;
    }
    if (checkout->refusesPayment())
        co_return;
    // No await lies between the test of g_settling and this line, so two taps cannot both get
    // here. Taps turned away above never touch the flag.
    const SettleHold hold;
    const qint64 remain = checkout->unpaidAmount();
    if (remain <= 0 && !checkout->payList.isEmpty()) {
        // A negative remainder means more was paid than is due. With a credit payment among the
        // payments the tap ends in a message and the order is not finished.
        if (remain < 0 && checkout->hasCreditPay) {
            co_await tellNoChangeOnAccount();
            co_return;
        }
        const bool shiftOpen = co_await CommonUtils::isOpenShift();
        if (!checkout || !shiftOpen)
            co_return;
        // A payment just taken counts in the pay list at once, but its bill learns of it only with the
        // reload that follows; read the bills' payments afresh so no paid bill gets a zero payment.
        co_await checkout->loadPayList();
        // `remain` dates from before the awaits, so the amount is read again; if something is due
        // by now, the order stays open.
        if (!checkout || checkout->unpaidAmount() > 0)
            co_return;
        if (billHasAllPaid(*checkout)) {
            co_await checkout->finishOrderTask({});
            co_return;
        }
        // Named before the zero payments give those bills entries of their own.
        const QString names = checkout->getNotPayBillList();
        // The await runs first and the pointer is tested after it, as the checkout may have gone
        // meanwhile. One refused zero payment keeps the order from being finished.
        if (!co_await processBillIds(unpaidBillIds(*checkout)) || !checkout)
            co_return;
        (void)co_await DialogUtils::showAlertDialog(autoPayText(names), [](const DialogHandle &h) { h.close(true); },
                                                    iKnowOnly());
        if (checkout)
            co_await checkout->finishOrderTask({});
        co_return;
    }
    // With 0 left, this is reached only when the pay list is empty. An amount still due matches
    // neither branch, so the tap does nothing.
    if (remain == 0) {
        const bool shiftOpen = co_await CommonUtils::isOpenShift();
        if (checkout && shiftOpen)
            co_await checkout->zeroYuanPaymentTask(std::nullopt);
    }
}

#include "moc_aa_bill_detail_state.cpp"
