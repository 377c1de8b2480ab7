/*
 * Opens the deposit dialogs and strings them into two checkout flows: using a deposit, and
 * settling what is left of it. Most entries fill an inputs struct and await the dialog's answer,
 * while the cash waiting dialog hands back its handle at once. The flows share one view model that
 * lives for the whole run: the search fills its hit list and pick, later steps read or change
 * them, and the caller finds the chosen deposit and refund method there afterwards. The steps
 * therefore depend on their order, and a dialog closed without an answer ends its flow with false.
 */
#include "module/earnest_money/earnest_money_consumption_utils.h"

#include "intl/messages.h"
#include "module/earnest_money/earnest_money_consumption_view_model.h"
#include "module/earnest_money/earnest_money_dialog_state.h"
#include "module/earnest_money/earnest_money_dialogs.h"
#include "pub/entity/codes/earnest_money_pay_type.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

#include <QQmlEngine>
#include <QVariant>

namespace {
EarnestMoneyConsumptionViewModel &utilsVm() { return EarnestMoneyConsumptionViewModel::instance(); }
} // namespace

DialogHandle EarnestMoneyUtils::showEarnestMoneyReceiveCashWaitPyDialog(CashWaitPayDialogState::CancelHandler cancel,
                                                                        wait_pay::DialogState state,
                                                                        CashWaitPayDialogState::QueryHandler query)
{
    // No parent is passed, so this function owns the state until the dialog's handle takes it
    // over.
    auto *dialog = new CashWaitPayDialogState(std::move(cancel), std::move(query), std::move(state));
    // The QML engine may otherwise claim a parentless object it is handed and collect it while the
    // payment is still being polled.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    EarnestMoneyDialogs::CashWaitPayInputs inputs;
    inputs.dialogState = dialog;
    const DialogHandle handle = DialogUtils::present(EarnestMoneyDialogs::cashWaitPay, inputs);
    // No dialog came up, so nothing would release the state later. It is deleted here, and the
    // caller gets the invalid handle to test.
    if (!handle.isValid()) {
        delete dialog;
        return handle;
    }
    // From here the state's life is tied to the handle, so it must not be deleted by hand as well.
    DialogUtils::releaseWith(handle, dialog);
    // Set before open(), so that a close requested as soon as the state runs has a handle to act
    // on. The handle is captured by copy because the local one ends with this function.
    dialog->closeDialog = [handle] { handle.close(); };
    dialog->open();
    return handle;
}

QCoro::Task<std::optional<QString>> EarnestMoneyUtils::showSearchEarnestMoneyOrderDialog()
{
    NoDialogInputs inputs;
    co_return co_await DialogUtils::open(EarnestMoneyDialogs::searchOrder, std::move(inputs));
}

// The optional is passed on as it comes, so a caller can tell a closed dialog (none) from an
// answer. The strings are taken by value because a coroutine's reference parameters could dangle
// once it suspends.
QCoro::Task<std::optional<bool>> EarnestMoneyUtils::showEarnestMoneyDetailDateDialog(QString endTime, QString startTime,
                                                                                      EarnestMoneyDetailViewModel *records)
{
    EarnestMoneyDialogs::DetailDateInputs inputs;
    inputs.endTime = std::move(endTime);
    inputs.startTime = std::move(startTime);
    // A bare pointer: the caller keeps `records` alive until the awaited dialog has ended.
    inputs.pageLogic = records;
    co_return co_await DialogUtils::open(EarnestMoneyDialogs::detailDate, std::move(inputs));
}

QCoro::Task<std::optional<bool>> EarnestMoneyUtils::showEarnestMoneyOrderListDialog()
{
    EarnestMoneyDialogs::OrderListInputs inputs;
    // Counts the hits of the last search, so queryDepositListInPay must have filled the list
    // before this dialog opens.
    inputs.cardCount = int(utilsVm().state().orderList.size());
    co_return co_await DialogUtils::open(EarnestMoneyDialogs::orderList, std::move(inputs));
}

QCoro::Task<std::optional<bool>> EarnestMoneyUtils::showEarnestMoneyConsumptionConfirmDialog(QString busiOrderId,
                                                                                             bool isQuickMeal, qint64 remain)
{
    EarnestMoneyDialogs::ConsumptionConfirmInputs inputs;
    inputs.busiOrderId = std::move(busiOrderId);
    inputs.isQuickMeal = isQuickMeal;
    inputs.remain = remain;
    co_return co_await DialogUtils::open(EarnestMoneyDialogs::consumptionConfirm, std::move(inputs));
}

QCoro::Task<> EarnestMoneyUtils::showEarnestMoneyConsumptionOrderInfoDialog(TessaryDepositList deposit)
{
    EarnestMoneyDialogs::ConsumptionOrderInfoInputs inputs;
    // The card is turned into texts before the dialog opens, so it shows the deposit as it was at
    // that moment.
    inputs.deposit = EarnestMoneyCard::of(deposit);
    co_await DialogUtils::open(EarnestMoneyDialogs::consumptionOrderInfo, std::move(inputs));
}

QCoro::Task<std::optional<bool>> EarnestMoneyUtils::showEarnestMoneyConsumptionRefundDialog(TessaryDepositList deposit)
{
    // The balance is taken as it stood before this bill's deduction, so the rest is the
    // difference: a balance of 5000 with 3200 deducted refunds 1800. Missing amounts count as 0.
    const qint64 remain = deposit.remainAmount.value_or(0);
    const qint64 deducted = deposit.deductedAmount.value_or(0);
    EarnestMoneyDialogs::ConsumptionRefundInputs inputs;
    inputs.depositNo = deposit.depositNo.value_or(QString());
    inputs.balance = remain;
    inputs.paymentName = deposit.depositPaymentName.value_or(QString());
    inputs.consumed = deducted;
    inputs.refund = remain - deducted;
    co_return co_await DialogUtils::open(EarnestMoneyDialogs::consumptionRefund, std::move(inputs));
}

QCoro::Task<> EarnestMoneyUtils::showRefundEarnestMoneyDialog(QString paymentName, EarnestMoneyDetailViewModel *records)
{
    EarnestMoneyDialogs::RefundDepositInputs inputs;
    inputs.paymentName = std::move(paymentName);
    inputs.pageLogic = records;
    co_await DialogUtils::open(EarnestMoneyDialogs::refundDeposit, std::move(inputs));
}

QCoro::Task<> EarnestMoneyUtils::showForwardEarnestMoneyDialog(EarnestMoneyDetailViewModel *records)
{
    EarnestMoneyDialogs::ForwardDepositInputs inputs;
    inputs.pageLogic = records;
    co_await DialogUtils::open(EarnestMoneyDialogs::forwardDeposit, std::move(inputs));
}

// Runs search, pick, duplicate check and confirmation in turn; any step that fails or is closed
// ends the flow with false. No deposit is bound before the confirmation, so leaving earlier needs
// no undoing at the server.
QCoro::Task<bool> EarnestMoneyConsumptionUtils::earnestMoneyConsumption(qint64 remain, QString busiOrderId, bool isQuickMeal,
                                                                       QStringList boundDepositIds)
{
    const std::optional<QString> text = co_await EarnestMoneyUtils::showSearchEarnestMoneyOrderDialog();
    // Closing the dialog and submitting nothing are treated alike: no request is sent and no
    // message shown.
    if (!text || text->isEmpty())
        co_return false;
    const bool found = co_await utilsVm().queryDepositListInPay(*text);
    // False covers both an empty result and a failed call, so the cashier sees the same toast for
    // either.
    if (!found) {
        AppToast::showToastCenter(Messages::text("earnest_money_consumption_valid_deposit_order_title"));
        co_return false;
    }
    // A single hit is picked already; several are picked from the list.
    if (utilsVm().state().orderList.size() != 1) {
        const std::optional<bool> picked = co_await EarnestMoneyUtils::showEarnestMoneyOrderListDialog();
        if (!picked.value_or(false))
            co_return false;
    }
    // Bound twice, a deposit would be counted twice and settle the order with part of it unpaid.
    const std::optional<DepositInPayModel> &picked = utilsVm().state().depositInPayModel;
    // Read after the list dialog, which may have just changed the pick. `picked` refers into the
    // shared state, so it is used up before the next co_await. A pick without an id cannot be
    // compared and passes on.
    if (picked && picked->depositId && boundDepositIds.contains(*picked->depositId)) {
        AppToast::showToastCenter(Messages::text("depositAlreadyOnOrderToast"));
        co_return false;
    }
    // For a quick meal the dialog closes with true without binding; otherwise true means that the
    // server has taken the deposit.
    const std::optional<bool> confirmed =
        co_await EarnestMoneyUtils::showEarnestMoneyConsumptionConfirmDialog(std::move(busiOrderId), isQuickMeal, remain);
    co_return confirmed.value_or(false);
}

// Decides from the amounts alone, touching neither dialogs nor shared state. The order matters:
// one deposit with nothing deducted blocks the order even if another has a rest. Balances 5000 and
// 3000 with 5000 and 1000 deducted give `ask` with entry 1, the first whose difference is above
// zero.
EarnestMoneyConsumptionUtils::RefundCheck EarnestMoneyConsumptionUtils::checkRefund(const QList<TessaryDepositList> &deposits)
{
    using Outcome = RefundCheck::Outcome;
    if (deposits.isEmpty())
        return {Outcome::none, -1};
    // A deposit that pays nothing of the order must be revoked before the order is finished.
    for (const TessaryDepositList &d : deposits)
        if (d.deductedAmount.value_or(0) == 0)
            return {Outcome::blocked, -1};
    for (int i = 0; i < deposits.size(); ++i)
        if (deposits.at(i).remainAmount.value_or(0) - deposits.at(i).deductedAmount.value_or(0) > 0)
            return {Outcome::ask, i};
    return {Outcome::usedUp, -1};
}

// Turns the check's outcome into an answer; a dialog is opened just for `ask`. An empty list gives
// false, while fully used deposits give true straight away.
QCoro::Task<bool> EarnestMoneyConsumptionUtils::earnestMoneyConsumptionRefund(QList<TessaryDepositList> deposits)
{
    using Outcome = RefundCheck::Outcome;
    const RefundCheck check = checkRefund(deposits);
    if (check.outcome == Outcome::none)
        co_return false;
    if (check.outcome == Outcome::blocked) {
        AppToast::showToastCenter(Messages::text("earnest_money_consumption_one_more_deposit_order"));
        co_return false;
    }
    if (check.outcome == Outcome::usedUp)
        co_return true;
    // `entry` is a valid index here because the outcomes that carry -1 have all returned above.
    const TessaryDepositList entry = deposits.at(check.entry);
    // A deposit paid in cash goes back in cash only; the pay type alone decides, not the
    // translated name of the payment.
    if (entry.depositPayType.value_or(QString()) == EarnestMoneyPayType::cash) {
        // List and choice are both set each time, since the shared state still holds those of the
        // previous refund.
        utilsVm().changeRefundMethodList({EarnestMoneyRefundMethods::cash});
        utilsVm().changeRefundMethod(EarnestMoneyRefundMethods::cash);
    } else {
        utilsVm().changeRefundMethodList({EarnestMoneyRefundMethods::original, EarnestMoneyRefundMethods::cash});
        utilsVm().changeRefundMethod(EarnestMoneyRefundMethods::original);
    }
    // Switches the ticket back on for each refund, whatever was chosen last time.
    utilsVm().printEarnestRefundTicketChange(true);
    const std::optional<bool> refund = co_await EarnestMoneyUtils::showEarnestMoneyConsumptionRefundDialog(entry);
    co_return refund.value_or(false);
}

QCoro::Task<bool> EarnestMoneyConsumptionUtils::earnestMoneyConsumptionCancel(QString busiOrderId, QString depositId)
{
    // No dialog is involved. False also comes back when a release of the same deposit is still
    // waiting for its answer.
    co_return co_await utilsVm().orderUnBindDeposit(std::move(busiOrderId), std::move(depositId));
}

QCoro::Task<std::optional<bool>> EarnestMoneyConsumptionUtils::showEarnestMoneyOrderRefundAlert(QString confirmText,
                                                                                               QString message, bool showTitle)
{
    EarnestMoneyDialogs::OrderRefundAlertInputs inputs;
    inputs.confirmText = std::move(confirmText);
    inputs.message = std::move(message);
    inputs.showTitle = showTitle;
    co_return co_await DialogUtils::open(EarnestMoneyDialogs::orderRefundAlert, std::move(inputs));
}
