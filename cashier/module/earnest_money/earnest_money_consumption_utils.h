#pragma once

#include "module/earnest_money/cash_wait_pay_dialog_state.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class EarnestMoneyDetailViewModel;

// The dialogs of the deposits, by their entries.
class EarnestMoneyUtils {
public:
    // The waiting dialog of a deposit taken in cash, from `state` (copied), polling through
    // `query` and cancelling through `cancel`. It stays open until its flow closes it by the
    // handle; its time-out content's close mark closes it with no result.
    static DialogHandle showEarnestMoneyReceiveCashWaitPyDialog(CashWaitPayDialogState::CancelHandler cancel,
                                                                wait_pay::DialogState state,
                                                                CashWaitPayDialogState::QueryHandler query);
    // The deposit records' date dialog on the range `startTime` to `endTime` of `records`: true
    // when a range was confirmed (the records hold it then), none when closed.
    static QCoro::Task<std::optional<bool>> showEarnestMoneyDetailDateDialog(QString endTime, QString startTime,
                                                                              EarnestMoneyDetailViewModel *records);
    // The text typed, none when closed.
    static QCoro::Task<std::optional<QString>> showSearchEarnestMoneyOrderDialog();
    // True when a deposit was tapped (and picked).
    static QCoro::Task<std::optional<bool>> showEarnestMoneyOrderListDialog();
    // True when confirmed (and, unless the caller binds, bound to `busiOrderId`).
    static QCoro::Task<std::optional<bool>> showEarnestMoneyConsumptionConfirmDialog(QString busiOrderId, bool isQuickMeal,
                                                                                      qint64 remain);
    // The information dialog of a deposit used on the bill: its card; ends when it is closed.
    static QCoro::Task<> showEarnestMoneyConsumptionOrderInfoDialog(TessaryDepositList deposit);
    // True when the rest refund and checkout was pressed.
    static QCoro::Task<std::optional<bool>> showEarnestMoneyConsumptionRefundDialog(TessaryDepositList deposit);
    // The refund of the deposit selected in `records`, `paymentName` labelling the original
    // route; completes when the dialog closes.
    static QCoro::Task<> showRefundEarnestMoneyDialog(QString paymentName, EarnestMoneyDetailViewModel *records);
    // The transfer of the balance of the deposit selected in `records` into the shop's income.
    static QCoro::Task<> showForwardEarnestMoneyDialog(EarnestMoneyDetailViewModel *records);
};

// The deposit entry points the checkouts call.
class EarnestMoneyConsumptionUtils {
public:
    // Lets the cashier find a deposit (by deposit or phone number), pick one and confirm its use
    // for `remain` fen still due. True when confirmed; the deposit is then the state's pick, bound
    // to `busiOrderId` already unless `isQuickMeal` (the caller binds).
    // `boundDepositIds`: deposits already on the order; one of them picked again is refused with
    // "depositAlreadyOnOrderToast" before anything is bound.
    static QCoro::Task<bool> earnestMoneyConsumption(qint64 remain, QString busiOrderId = QString(), bool isQuickMeal = false,
                                                     QStringList boundDepositIds = {});
    // Checks the bill's deposits before the order is finished and asks how an unused rest goes
    // back; true when the order may be finished (the state then holds the choice).
    static QCoro::Task<bool> earnestMoneyConsumptionRefund(QList<TessaryDepositList> deposits);
    // Takes a deposit off the order at the server; true when it was released.
    static QCoro::Task<bool> earnestMoneyConsumptionCancel(QString busiOrderId, QString depositId);

    // The warning before an order paid with a deposit is refunded or a deposit payment revoked:
    // true when confirmed, none when cancelled.
    static QCoro::Task<std::optional<bool>> showEarnestMoneyOrderRefundAlert(QString confirmText, QString message,
                                                                             bool showTitle = true);

    // What the refund check decides before any dialog.
    struct RefundCheck {
        enum class Outcome { none, blocked, usedUp, ask } outcome = Outcome::none;
        int entry = -1; // the entry whose rest is refunded (ask)
    };
    static RefundCheck checkRefund(const QList<TessaryDepositList> &deposits);
};
