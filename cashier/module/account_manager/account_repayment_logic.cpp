/*
 * Drives one repayment from the choice of bills to the server's outcome. The ticks, amounts,
 * chosen method, time range and bills live in providers that outlast the dialog, and this object
 * relays their signals and turns their state into texts for the view. startTask must run first,
 * because those providers may still hold another customer's repayment. confirmTask checks the
 * choices, fetches a payment code when the method is a scan, and hands over to _repay, which
 * either announces success or reloads the bills while the money is pending.
 */
#include "module/account_manager/account_repayment_logic.h"

#include "intl/messages.h"
#include "pub/constants/payment_kinds.h"
#include "pub/ext/string_ext.h"
#include "pub/manager/common_data_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"
#include "utils/app_toast.h"

#include <QPointer>
#include <QRegularExpression>
#include <QVariantMap>

namespace {
// Copies the usable methods, skipping null entries; a missing list gives no methods. Both
// payTypeNames and choosePayType go through here, so that an index in the names shown refers to
// the same entry in the methods.
QList<PayTypeInfo> repaymentMethods()
{
    QList<PayTypeInfo> out;
    const CommonDataManager::PayTypeListPtr list = CommonDataManager::instance().rePaymentList();
    if (list)
        for (const std::shared_ptr<PayTypeInfo> &method : *list)
            if (method)
                out << *method;
    return out;
}

void toast(const char *key) { AppToast::showToast(Messages::text(key)); }
} // namespace

AccountRepaymentLogic::AccountRepaymentLogic(CreditUserList creditUser, QObject *parent)
    : QObject(parent)
    , _creditUser(std::move(creditUser))
{
    // The ticks and the select-all flag belong to the payment state but are shown with the bills,
    // so a change there must refresh both groups of properties. Without billsChanged a toggled
    // bill would keep its old tick on screen.
    connect(&payStyleSelectProvider(), &PayStyleSelectProvider::stateChanged, this, [this] {
        Q_EMIT amountsChanged();
        Q_EMIT billsChanged();
    });
    connect(&repaymentManagerSelectProvider(), &RepaymentManagerSelectProvider::stateChanged, this,
            &AccountRepaymentLogic::filterChanged);
    connect(&repaymentManagerDetailListProvider(), &RepaymentManagerDetailListProvider::stateChanged, this,
            &AccountRepaymentLogic::billsChanged);
}

QString AccountRepaymentLogic::debtText() const
{
    return CurrencySymbol::instance().getMoneyStr(StringExt::toInt(_creditUser.creditLimitUsed));
}

QString AccountRepaymentLogic::currencySymbol() const { return CurrencySymbol::instance().symbol(); }

QString AccountRepaymentLogic::totalText() const
{
    return currencySymbol() + StringExt::currencyFormatWithDef(payStyleSelectProvider().state().totalAmount);
}

QString AccountRepaymentLogic::repayText() const
{
    return currencySymbol() + StringExt::currencyFormatWithDef(payStyleSelectProvider().state().repayAmount);
}

bool AccountRepaymentLogic::reductionEnabled() const
{
    // A total that is missing or cannot be read as a number counts as zero, which keeps the
    // reduction disabled.
    return StringExt::toInt(payStyleSelectProvider().state().totalAmount).value_or(0) > 0;
}

QString AccountRepaymentLogic::payTypeName() const
{
    const std::optional<PayTypeInfo> &method = payStyleSelectProvider().state().selectedPayType;
    return method ? method->paymentName.value_or(QString()) : QString();
}

QStringList AccountRepaymentLogic::payTypeNames() const
{
    QStringList out;
    for (const PayTypeInfo &method : repaymentMethods())
        out << method.paymentName.value_or(QString());
    return out;
}

QVariantList AccountRepaymentLogic::bills() const
{
    const QStringList &ticked = payStyleSelectProvider().state().creditOrderIdList;
    QVariantList out;
    // The rows keep the provider's order, because toggleBill finds a bill by its index in that
    // same list. Filtering or sorting here would make a tap tick another bill.
    for (const CreditList &bill : repaymentManagerDetailListProvider().state()) {
        const QString id = bill.creditOrderId.value_or(QString());
        out << QVariantMap{{QStringLiteral("id"), id},
                           {QStringLiteral("ticked"), ticked.contains(id)},
                           {QStringLiteral("cells"),
                            QStringList{id, AccountTexts::money(bill.creditAmount), AccountTexts::money(bill.remainRepaidAmount),
                                        AccountTexts::money(bill.repayAmount), bill.operateTime.value_or(QString())}}};
    }
    return out;
}

// Drops foreign characters first, then cuts the length, then keeps the longest valid start.
// "12a.345" becomes "12.345" and ends as "12.34"; "1.2.3" ends as "1.2". A text that starts with
// the point, such as ".5", matches nothing and gives an empty string.
QString AccountRepaymentLogic::keptReduction(const QString &text)
{
    QString allowed;
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u'.')
            allowed.append(c);
    allowed.truncate(reductionLength);
    static const QRegularExpression leading(QStringLiteral("^\\d+\\.?\\d{0,2}"));
    return leading.match(allowed).captured(0);
}

void AccountRepaymentLogic::start() { startTask(); }

QCoro::Task<> AccountRepaymentLogic::startTask()
{
    const QString id = _creditUser.creditUserId.value_or(QString());
    // The customer, the old bills, the payment state and the time range are all reset before the
    // first page is awaited, so that nothing from the previous opening is mixed into this one.
    repaymentManagerSelectProvider().setreditUserId(id);
    repaymentManagerDetailListProvider().restData();
    payStyleSelectProvider().initData(id);
    repaymentManagerSelectProvider().initData();
    co_await repaymentManagerDetailListProvider().getList(true);
}

void AccountRepaymentLogic::reductionTapped()
{
    if (!reductionEnabled())
        toast("please_select_repayment_order");
}

void AccountRepaymentLogic::changeDiscount(const QString &text) { payStyleSelectProvider().changeDiscount(text); }

void AccountRepaymentLogic::choosePayType(int index)
{
    const QList<PayTypeInfo> methods = repaymentMethods();
    // An index outside the list, such as -1 for no selection, leaves the chosen method as it is.
    if (index >= 0 && index < methods.size())
        payStyleSelectProvider().changeSelectPayType(methods[index]);
}

void AccountRepaymentLogic::toggleBill(int index)
{
    const QList<CreditList> &bills = repaymentManagerDetailListProvider().state();
    if (index >= 0 && index < bills.size())
        payStyleSelectProvider().setOrderId(bills[index].creditOrderId.value_or(QString()));
}

void AccountRepaymentLogic::toggleAll() { payStyleSelectProvider().setIsSelectAll(); }

void AccountRepaymentLogic::pickTime() { pickTimeTask(); }

QCoro::Task<> AccountRepaymentLogic::pickTimeTask()
{
    const AccountState filter = repaymentManagerSelectProvider().state();
    // After this wait only the run-long providers are used, so no QPointer to this object is
    // needed. A dismissed picker changes neither the range nor the list.
    const std::optional<SelectDateResult> picked = co_await pickAccountRange(filter);
    if (!picked)
        co_return;
    repaymentManagerSelectProvider().changeSelectTime(*picked);
    co_await repaymentManagerDetailListProvider().getList(true);
}

void AccountRepaymentLogic::search() { repaymentManagerDetailListProvider().getList(true); }

void AccountRepaymentLogic::reset()
{
    repaymentManagerSelectProvider().initData();
    repaymentManagerDetailListProvider().getList(true);
}

void AccountRepaymentLogic::loadMore() { repaymentManagerDetailListProvider().getList(false); }

void AccountRepaymentLogic::_setBusy(bool busy)
{
    // Signals only on a real change, so repeated calls with the same value cost the view nothing.
    if (busy == _busy)
        return;
    _busy = busy;
    Q_EMIT busyChanged();
}

void AccountRepaymentLogic::confirm() { confirmTask(); }

QCoro::Task<> AccountRepaymentLogic::confirmTask()
{
    // One repayment at a time: a second tap while one is on its way does nothing.
    if (_busy)
        co_return;
    const RepaymentState state = payStyleSelectProvider().state();
    // The checks run from the bills to the method to the reduction, and the first that fails shows
    // its message and ends the attempt. None of them has set the busy flag yet, so the user can
    // correct the choice and confirm again.
    if (state.creditOrderIdList.isEmpty()) {
        toast("please_select_repayment_order");
        co_return;
    }
    if (!state.selectedPayType) {
        toast("please_select_repayment_type");
        co_return;
    }
    // The reduction may equal the total but not exceed it: 500 against 500 passes, 501 stops here.
    // Texts that do not parse count as zero on either side.
    if (StringExt::toInt(state.discountAmount).value_or(0) > StringExt::toInt(state.totalAmount).value_or(0)) {
        toast("reduce_amount_not_greater_than_repayment_amount");
        co_return;
    }
    // The dialog may close during any wait below and take this object with it, so members are
    // reached only after checking this pointer.
    QPointer<AccountRepaymentLogic> self(this);
    // Set before the scan dialog opens, so that the whole time spent scanning also counts as busy.
    // Each path that ends with the object alive must clear it, or confirm would stay blocked.
    _setBusy(true);
    if (state.selectedPayType->paymentType != PaymentType::scan) {
        const std::optional<QString> noCode;
        co_await _repay(noCode);
        if (self)
            self->_setBusy(false);
        co_return;
    }
    PayDialogs::ScanInputs inputs;
    inputs.amount = StringExt::toInt(state.repayAmount).value_or(0);
    inputs.editPrice = false;
    const std::optional<ScanResult> scan = co_await DialogUtils::open(PayDialogs::scanPay, std::move(inputs));
    if (!self)
        co_return;
    // A dismissed scan and a code of nothing but spaces both end up empty. No repayment is sent
    // then, and the flag is cleared below so that the user can try again.
    const QString code = scan ? scan->payCode.trimmed() : QString();
    if (!code.isEmpty()) {
        const std::optional<QString> authCode = code;
        co_await _repay(authCode);
    }
    if (self)
        self->_setBusy(false);
}

QCoro::Task<> AccountRepaymentLogic::_repay(std::optional<QString> authCode)
{
    QPointer<AccountRepaymentLogic> self(this);
    const RepaymentOutcome outcome = co_await payStyleSelectProvider().creditRepayment(authCode);
    if (outcome == RepaymentOutcome::inProgress) {
        // The server still waits for the money. The bills it may settle lose their ticks and the
        // list is read again, so that no bill is repaid twice.
        AppToast::showToastCenter(Messages::text("scan_pay_tips2"));
        // This branch touches only the run-long providers, so it runs even when the dialog has
        // gone. The ticks are cleared before the reload is awaited, so they are not left selected
        // during it.
        payStyleSelectProvider().clearTicks();
        co_await repaymentManagerDetailListProvider().getList(true);
        co_return;
    }
    // With any other outcome neither signal goes out, so the dialog is not asked to close. On
    // success repaid goes first, so the caller hears of the result before the request to close.
    if (outcome != RepaymentOutcome::done || !self)
        co_return;
    Q_EMIT self->repaid();
    Q_EMIT self->closeRequested();
}

#include "moc_account_repayment_logic.cpp"
