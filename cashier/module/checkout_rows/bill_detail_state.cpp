/*
 * Turns the bill's figures into the texts, flags and row maps a checkout displays, and supplies
 * static steps for its payments, such as asking for a permission, revoking a payment or offering
 * an invoice. The getters read billFigures() anew instead of caching, so changed() is enough to
 * refresh them. Amounts are whole fen until money() or the plain formatter turns them into text.
 * The static coroutines get rows and callbacks by value, because they go on after dialogs the
 * cashier may leave open for long.
 */
#include "module/checkout_rows/bill_detail_state.h"

#include "module/config/pay_type.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/checkout_dialogs/checkout_dialog_entries.h"
#include "module/config/pay_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "utils/common_utils.h"

#include <algorithm>
#include <memory>

namespace {

// Made outside the coroutines: g++ 12 cannot keep a string literal's static data in a coroutine
// frame.
PayDialogs::MessageInputs noChangeInputs()
{
    PayDialogs::MessageInputs inputs;
    inputs.message = Messages::text(QStringLiteral("on_account_give_change_tips"));
    return inputs;
}

bool isTaken(const PayRowsInfo &row, std::optional<QString> PayRowsInfo::*status)
{
    // The caller picks which status field decides. A row without that status does not count as
    // taken.
    return row.*status == PayStatus::paid;
}

} // namespace

BillDetailState::BillDetailState(QObject *parent) : QObject(parent)
{
    // Every text is built when it is read: a new interface language only has to be drawn again,
    // also on a checkout that stays open under the settings.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &BillDetailState::changed);
}

QString BillDetailState::text(const char *key) { return Messages::text(QString::fromLatin1(key)); }

QString BillDetailState::money(qint64 fen)
{
    const QString symbol = CurrencySymbol::instance().symbol();
    // An empty symbol falls back to the default one, so an amount is not shown without its
    // currency.
    return (symbol.isEmpty() ? CurrencySymbol::defaultSymbol : symbol) + IntFormating::currencyFormatWithDef(fen);
}

QString BillDetailState::getDescribe(qint64 remain)
{
    // A positive remain is still owed and a negative one is change. The sign is turned for the
    // text: -250 reads as change of 250 fen, 250 as 250 fen owed.
    if (remain == 0)
        return text("paymentCompletedConfirmSettlement");
    if (remain < 0)
        return text("giveChange") + money(-remain);
    return text("owe") + money(remain);
}

namespace {

// An amount row shown only from one fen up.
QString shownMoney(std::optional<qint64> fen) { return fen.value_or(0) >= 1 ? BillDetailState::money(*fen) : QString(); }

} // namespace

QString BillDetailState::originalPriceKey() const
{
    return billFigures().includesTax ? QStringLiteral("advance_bill_include_tax_amount_price") : QStringLiteral("originalPrice");
}

// The goods amount is shown even at zero, unlike the three below, which become empty when the
// figure is missing or under one fen.
QString BillDetailState::goodsAmountText() const { return money(billFigures().goodsAmount); }
QString BillDetailState::packingFeeText() const { return shownMoney(billFigures().packingFee); }
QString BillDetailState::taxText() const { return shownMoney(billFigures().tax); }
QString BillDetailState::includeTaxText() const { return shownMoney(billFigures().includeTax); }

QVariantList BillDetailState::feeRows() const
{
    QVariantList out;
    // Fees are listed whatever their amount, including zero.
    for (const Line &fee : billFigures().fees)
        out << QVariantMap{{QStringLiteral("title"), fee.title}, {QStringLiteral("amountText"), money(fee.amount)}};
    return out;
}

// Does not depend on whether the discount list is unfolded, so the total can show while the rows
// are hidden.
bool BillDetailState::hasPreferential() const { return !billFigures().discounts.isEmpty(); }

// The figure is held as a positive reduction; the minus is added for display, as in the discount
// rows.
QString BillDetailState::preferentialText() const { return QStringLiteral("-") + money(billFigures().preferential); }

QString BillDetailState::openKey() const
{
    return billFigures().discountsOpen ? QStringLiteral("shouQi") : QStringLiteral("zhanKai");
}

QVariantList BillDetailState::discountRows() const
{
    QVariantList out;
    // One reading serves both the open flag and the list, so the two belong together.
    const Figures figures = billFigures();
    if (!figures.discountsOpen)
        return out;
    for (const Line &discount : figures.discounts) {
        const bool revocable = CommonUtils::isCanRevokeDiscount(discount.type);
        // An empty action text marks a discount that cannot be revoked.
        out << QVariantMap{{QStringLiteral("title"), discount.title},
                           {QStringLiteral("amountText"), QStringLiteral("-") + money(discount.amount)},
                           {QStringLiteral("actionText"), revocable ? text("cheXiao") : QString()}};
    }
    return out;
}

// Five discounts still fit without scrolling; the sixth turns it on.
bool BillDetailState::discountBoxScrolls() const { return billFigures().discounts.size() >= 6; }

QString BillDetailState::receivableText() const { return money(billFigures().receivable); }

QString BillDetailState::settleText() const
{
    // A refusal outranks the balance: its text replaces the amount owed or the change, and
    // settleGrey() turns grey for it even when nothing is owed.
    const QString refusal = totalRefusal();
    return refusal.isEmpty() ? getDescribe(billFigures().remain.value_or(0)) : refusal;
}

bool BillDetailState::settleGrey() const { return !totalRefusal().isEmpty() || settleGreyForRemain(); }

// Grey from one fen owed. An exact payment, change due or a missing remain leaves it active.
bool BillDetailState::settleGreyForRemain() const { return billFigures().remain.value_or(0) >= 1; }

qint64 BillDetailState::billWipeBase() const
{
    // The receivable with the "w2" discounts added back, so that a new one is not worked out on an
    // amount the old one already reduced. With 9800 fen receivable, a "w2" discount of 200 and
    // another of 500, the base is 10000; the 500 stays deducted.
    const Figures figures = billFigures();
    qint64 amount = figures.receivable;
    for (const Line &discount : figures.discounts)
        if (discount.type == QLatin1String("w2"))
            amount += discount.amount;
    return amount;
}

void BillDetailState::toggleOpen() { setBillDiscountsOpen(!billFigures().discountsOpen); }

void BillDetailState::printToggled(bool checked)
{
    setBillPrint(checked);
    // The check box follows the bill again when the bill kept its setting.
    Q_EMIT changed();
}

// --- payments and deposits --------------------------------------------------------------------------

QVariantList BillDetailState::payRowsOf(const QList<PayRowsInfo> &rows, std::optional<QString> PayRowsInfo::*status)
{
    QVariantList out;
    for (int i = 0; i < rows.size(); ++i) {
        const PayRowsInfo &row = rows.at(i);
        // Taken rows show the currency symbol, the others the bare number. "index" is the position
        // in `rows` and fits payRowPointer() as long as the list keeps its order.
        const bool final = isTaken(row, status);
        out << QVariantMap{{QStringLiteral("final"), final},
                           {QStringLiteral("title"), row.paymentName.value_or(QString())},
                           {QStringLiteral("amountText"), final ? money(row.amount.value_or(0))
                                                                : IntFormating::currencyFormatWithDef(row.amount.value_or(0))},
                           {QStringLiteral("payType"), row.payType.value_or(QString())},
                           {QStringLiteral("index"), i}};
    }
    return out;
}

QVariant BillDetailState::payRowPointer(QList<PayRowsInfo> &rows, int index)
{
    // An index kept from an earlier list may no longer exist; the caller then gets an invalid
    // QVariant.
    if (index < 0 || index >= rows.size())
        return QVariant();
    // Points into the caller's own list, since non-const access detaches it from shared copies.
    // Adding or removing rows, or destroying the list, leaves the pointer dangling, so it must be
    // used before that.
    return QVariant::fromValue(&rows[index]);
}

QVariantList BillDetailState::depositRowsOf(const QList<TessaryDepositList> &deposits)
{
    QVariantList out;
    // Each map carries the whole deposit besides its texts, so a tap needs no lookup by number.
    // The number stands in full-width brackets, which remain, empty, when it is missing.
    for (const TessaryDepositList &deposit : deposits)
        out << QVariantMap{{QStringLiteral("depositNo"),
                            QStringLiteral("\uFF08") + deposit.depositNo.value_or(QString()) + QStringLiteral("\uFF09")},
                           {QStringLiteral("amountText"), money(deposit.deductedAmount.value_or(0))},
                           {QStringLiteral("deposit"), QVariant::fromValue(deposit)}};
    return out;
}

WaitPaymentInputs BillDetailState::waitPaymentInputs(const PayRowsInfo &row, const QString &busiOrderId)
{
    // Missing fields become empty strings, so the receiver has to test for emptiness. The pay id
    // comes from the row's orderPayId.
    WaitPaymentInputs in;
    in.busiOrderId = busiOrderId;
    in.paymentName = row.paymentName.value_or(QString());
    in.requestPayId = row.requestPayId.value_or(QString());
    in.payId = row.orderPayId.value_or(QString());
    return in;
}

bool BillDetailState::isOnAccount(const PayRowsInfo &row)
{
    // Two codes stand for payment on account, and both have to be tested wherever it matters.
    return row.payType == PayTypeCode::onAccount || row.payType == PayTypeCode::onAccountAlt;
}

bool BillDetailState::hasOnAccountPayment(const QList<PayRowsInfo> &rows)
{
    // The status is not looked at: a row not yet paid counts too. An empty list gives false.
    return std::any_of(rows.begin(), rows.end(), isOnAccount);
}

QCoro::Task<> BillDetailState::tellNoChangeOnAccount()
{
    PayDialogs::MessageInputs inputs = noChangeInputs();
    co_await DialogUtils::open(PayDialogs::iKnow, std::move(inputs));
}

QCoro::Task<bool> BillDetailState::askReduceRight()
{
    co_return co_await StaffPermissionHelper::staffPermissionQuery(text("account_authorization_finishOrderOrderReduce"),
                                                                   StaffPermissionType::finishOrderOrderReduce);
}

QCoro::Task<bool> BillDetailState::askRefundRight()
{
    co_return co_await StaffPermissionHelper::staffPermissionQuery(text("account_authorization_orderRefund"),
                                                                   StaffPermissionType::orderRefund);
}

QCoro::Task<> BillDetailState::askScanPayRevoke(PayRowsInfo row, std::function<void(DialogHandle &, QString)> confirm)
{
    // Named locals, not temporaries of the awaited call: GCC 12 destroyed the lambda temporary of
    // this call twice in the coroutine frame, freeing the handle while the dialog held it.
    auto handle = std::make_shared<DialogHandle>();
    // The closure shares ownership of the handle, so the raw pointer given to the dialog below
    // stays valid while the dialog keeps the callback.
    std::function<void(QString)> onReason = [handle, confirm = std::move(confirm)](QString reason) {
        confirm(*handle, std::move(reason));
    };
    // Plain fen digits without symbol or decimal point: 1250 fen is passed as "1250".
    const QString amount = QString::number(row.amount.value_or(0));
    const QString paymentName = row.paymentName.value_or(QString());
    co_await PayDialogUtils::instance().showCancelScanPayDialog(std::move(onReason), amount, paymentName, handle.get());
}

QCoro::Task<> BillDetailState::revokeTakenOrPending(PayRowsInfo row,
                                                    std::function<QCoro::Task<>(PayRowsInfo, bool)> cancel,
                                                    std::function<void(PayRowsInfo, QString)> cancelScan)
{
    // Three ways out: a row not paid is cancelled with false, a paid scan payment first asks for a
    // reason and goes to cancelScan, and any other paid row is cancelled with true.
    if (row.status != PayStatus::paid) {
        co_await cancel(row, false);
        co_return;
    }
    if (PayUtils::instance().isScanPay(row.payType.value_or(QString()))) {
        // Captures copies, because the dialog calls this later. The reason dialog is closed before
        // cancelScan starts, so whatever that opens does not lie under it.
        std::function<void(DialogHandle &, QString)> confirm = [row, cancelScan](DialogHandle &handle, QString reason) {
            handle.close();
            cancelScan(row, std::move(reason));
        };
        // Waits for the reason dialog. cancelScan returns nothing to await, so the revoke it
        // starts may outlast this task.
        co_await askScanPayRevoke(row, std::move(confirm));
        co_return;
    }
    co_await cancel(row, true);
}

QCoro::Task<> BillDetailState::askOpenInvoice(QList<PayRowsInfo> payList, qint64 remain, std::function<void()> confirmed)
{
    checkout_dialogs::OpenVoiceOptions options;
    options.remainMoney = remain;
    // Named locals, not temporaries of the awaited call (g++ 12 destroys those twice).
    DialogAction confirm = [confirmed = std::move(confirmed)](const DialogHandle &handle) {
        handle.close();
        confirmed();
    };
    const QString confirmText = text("dialog_iKnow");
    co_await checkout_dialogs::showOpenVoiceDialog(std::move(payList), std::move(confirm), confirmText, std::move(options));
}

#include "moc_bill_detail_state.cpp"
