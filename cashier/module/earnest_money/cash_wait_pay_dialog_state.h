#pragma once

// The waiting dialog of a deposit taken in cash whose payment the server has not settled yet. It
// counts the seconds of the current waiting period, asks the flow that opened it to query the
// payment on the wait dialogs' schedule, turns into its time-out content when the period ends
// without a decision, and offers to cancel the payment or to check its result now. It decides
// nothing: the flow closes it by its handle once a query gives a final answer.

#include "module/checkout_dialogs/scan_pay_wait_dialog_state.h"
#include "pub/entity/order/pay_rows_info.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <functional>
#include <optional>

class CashWaitPayDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by EarnestMoneyUtils::showEarnestMoneyReceiveCashWaitPyDialog")
    // "loading", "waiting" or "timeout".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY counterChanged)
public:
    using DialogState = wait_pay::DialogState;
    using DialogStatus = wait_pay::DialogStatus;
    // Called with the pending payment: cancel it; query its status (the dialog sends no second
    // query while one is unanswered).
    using CancelHandler = std::function<void(std::optional<PayRowsInfo>)>;
    using QueryHandler = std::function<QCoro::Task<>(std::optional<PayRowsInfo>)>;

    // `start` is copied: a later change of the caller's state is not looked at.
    CashWaitPayDialogState(CancelHandler onCancel, QueryHandler onQuery, DialogState start, QObject *parent = nullptr);
    ~CashWaitPayDialogState() override;

    // The dialog is shown: a waiting start queries at once and starts counting.
    void open();
    // How the time-out content's close mark closes the dialog (set by the opener).
    std::function<void()> closeDialog;

    const DialogState &state() const { return _state; }
    QString content() const;
    QString counterText() const;
    // The counter's current value; 0 when nothing counts.
    int counter() const;
    bool queryRunning() const { return _querying; }

    Q_INVOKABLE void cancelTapped();
    Q_INVOKABLE void checkPaymentResultTapped();
    // The time-out content's close mark: the dialog closes without a result, the payment stays
    // unresolved for its flow.
    Q_INVOKABLE void closeTapped();
    // The dialog's view went away (closed by its flow or by its close mark): nothing more is
    // counted or queried, even before this state is deleted.
    Q_INVOKABLE void viewGone();

Q_SIGNALS:
    void changed();
    void counterChanged();

private:
    static QCoro::Task<> _runQuery(QPointer<CashWaitPayDialogState> self, QueryHandler handler,
                                   std::optional<PayRowsInfo> row);
    void _startPeriod();
    void _dropCounter();
    void _onTick(int c);
    void _query();

    CancelHandler _onCancel;
    QueryHandler _onQuery;
    DialogState _state;
    QPointer<TextNumTimer> _counter;
    bool _opened = false;
    bool _closed = false;
    bool _querying = false;
    // A scheduled query fell while one was unanswered: the next tick sends it.
    bool _missed = false;
};
