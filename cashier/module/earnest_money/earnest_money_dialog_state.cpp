/*
 * Turns the shared deposit state into texts and lists for the QML dialogs and carries their taps
 * back into it. Reads go straight to the view model, whose change signal is passed on so that the
 * dialogs read again; the one thing kept here is the flag for a binding under way. Picking and
 * confirming also close the dialog, and that result resumes the flow awaiting it.
 */
#include "module/earnest_money/earnest_money_dialog_state.h"

#include "intl/messages.h"
#include "module/earnest_money/earnest_money_consumption_view_model.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "utils/common_utils.h"

#include <algorithm>

namespace EarnestMoneyCard {

QString money(std::optional<qint64> fen)
{
    return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen.value_or(0));
}

// Tests for presence and not for zero, so a time of 0 is still formatted as a date.
QString timeText(std::optional<qint64> ms) { return ms ? CommonUtils::timestampToDateStr(*ms) : QStringLiteral("--"); }

QString withDepositWord(const char *key)
{
    return Messages::fill(Messages::text(key), {Messages::text("earnest_money_deposit_title")});
}

// Serves both deposit types, so each must keep these optional fields under the same names. An
// empty name or voucher is treated like a missing one and gets its placeholder. Dial code 44 with
// number 123 reads "+44-123".
template <class Deposit>
QVariantMap cardOf(const Deposit &d)
{
    const QString name = d.customerName.value_or(QString());
    const QString voucher = d.paperVoucherNo.value_or(QString());
    return {
        {QStringLiteral("name"), name.isEmpty() ? Messages::text("earnest_money_consumption_person_name_empty_title") : name},
        {QStringLiteral("balance"), money(d.remainAmount)},
        {QStringLiteral("phone"), QStringLiteral("+") + d.customerPhoneCountryDialCode.value_or(QString()) + QLatin1Char('-')
                                      + d.customerPhoneNo.value_or(QString())},
        {QStringLiteral("depositNo"), d.depositNo.value_or(QString())},
        {QStringLiteral("paperVoucherNo"), voucher.isEmpty() ? QStringLiteral("--") : voucher},
        {QStringLiteral("createTime"), timeText(d.createTime)},
    };
}

QVariantMap of(const DepositInPayModel &deposit) { return cardOf(deposit); }
QVariantMap of(const TessaryDepositList &deposit) { return cardOf(deposit); }

} // namespace EarnestMoneyCard

namespace {
EarnestMoneyConsumptionViewModel &dialogVm() { return EarnestMoneyConsumptionViewModel::instance(); }
} // namespace

EarnestMoneyDialogState::EarnestMoneyDialogState(QObject *parent)
    : QObject(parent)
{
    // One signal serves all properties, so any change of the state refreshes them all. With `this`
    // as receiver, Qt drops the connection when the dialog's object is destroyed.
    connect(&dialogVm(), &EarnestMoneyConsumptionViewModel::changed, this, &EarnestMoneyDialogState::changed);
}

QVariantList EarnestMoneyDialogState::cards() const
{
    QVariantList out;
    for (const DepositInPayModel &d : dialogVm().state().orderList)
        out << EarnestMoneyCard::of(d);
    return out;
}

QVariantMap EarnestMoneyDialogState::pickedCard() const
{
    const std::optional<DepositInPayModel> &picked = dialogVm().state().depositInPayModel;
    // With nothing picked an empty deposit is used, so the view still finds all the card's keys.
    return EarnestMoneyCard::of(picked.value_or(DepositInPayModel()));
}

// Keeps the order of the state's list, because chooseRefundMethod takes the position in it as its
// index.
QVariantList EarnestMoneyDialogState::refundMethods() const
{
    QVariantList out;
    for (const EarnestMoneyConsumptionRefundMethod &m : dialogVm().state().refundMethodList)
        out << QVariantMap{{QStringLiteral("label"), Messages::text(QString(m.labelKey))},
                           {QStringLiteral("chosen"), m == dialogVm().state().refundMethod}};
    return out;
}

bool EarnestMoneyDialogState::printTicket() const { return dialogVm().state().printEarnestRefundTicket; }

QString EarnestMoneyDialogState::consumedText(qint64 due) const
{
    const std::optional<DepositInPayModel> &picked = dialogVm().state().depositInPayModel;
    // A balance of 5000 against 3200 due shows 3200; a balance of 2000 shows 2000. Without a pick
    // it shows 0.
    const qint64 balance = picked ? picked->remainAmount.value_or(0) : 0;
    return EarnestMoneyCard::money(std::min(balance, due));
}

void EarnestMoneyDialogState::pick(QQuickItem *view, int index)
{
    const QList<DepositInPayModel> &list = dialogVm().state().orderList;
    // The index comes from the view and may be outdated if the list has been replaced since.
    if (index < 0 || index >= list.size())
        return;
    // Picked before closing, since the flow resumed by the close reads the pick. The argument
    // refers into the state being replaced; changeSelectedOrder copies it first.
    dialogVm().changeSelectedOrder(list.at(index));
    DialogsQml::handleOf(view).close(true);
}

void EarnestMoneyDialogState::confirm(QQuickItem *view, const QString &busiOrderId, bool isQuickMeal)
{
    // Fetched before the wait, as the view may be gone when the server answers.
    const DialogHandle dialog = DialogsQml::handleOf(view);
    if (isQuickMeal) {
        dialog.close(true);
        return;
    }
    // A second press while the first waits for its answer does nothing.
    if (_binding)
        return;
    const std::optional<DepositInPayModel> &picked = dialogVm().state().depositInPayModel;
    const QString depositId = picked ? picked->depositId.value_or(QString()) : QString();
    _binding = true;
    Q_EMIT changed();
    // The lambda captures nothing on purpose: its temporary object ends with this statement, while
    // parameters are copied into the coroutine and outlast the wait. The QPointer turns null if
    // this object is destroyed meanwhile.
    [](QPointer<EarnestMoneyDialogState> self, DialogHandle dialog, QString order, QString deposit) -> QCoro::Task<> {
        const bool bound = co_await dialogVm().orderBindDeposit(std::move(order), std::move(deposit));
        if (self) {
            self->_binding = false;
            Q_EMIT self->changed();
        }
        // A refusal keeps the dialog open: the request has shown the server's message. So does an
        // answer that may hide a success: the cashier has been told, and the deposit is looked up.
        if (bound)
            dialog.close(true);
    }(this, dialog, busiOrderId, depositId);
}

void EarnestMoneyDialogState::chooseRefundMethod(int index)
{
    const QList<EarnestMoneyConsumptionRefundMethod> &methods = dialogVm().state().refundMethodList;
    // An index outside the offered methods leaves the choice as it is.
    if (index >= 0 && index < methods.size())
        dialogVm().changeRefundMethod(methods.at(index));
}

void EarnestMoneyDialogState::setPrintTicket(bool print) { dialogVm().printEarnestRefundTicketChange(print); }

QString EarnestMoneyDialogState::money(qint64 fen) const { return EarnestMoneyCard::money(fen); }

// The temporary UTF-8 bytes live until the call returns, which is long enough because the result
// is a QString of its own.
QString EarnestMoneyDialogState::label(const QString &key) const { return EarnestMoneyCard::withDepositWord(key.toUtf8().constData()); }

QString EarnestMoneyDialogState::refundTips(const QString &consumed, const QString &refund) const
{
    const QString word = Messages::text("earnest_money_deposit_title");
    // The values fill the placeholders by position, so this order has to match the message text;
    // the refund and the deposit word each go in twice.
    return Messages::fill(Messages::text("earnest_money_consumption_refund_tips"), {consumed, word, refund, refund, word});
}

#include "moc_earnest_money_dialog_state.cpp"
