#pragma once

// The buttons of the payment result dialogs: the time-out of a pay-status wait (query on, cancel
// the payment on the server, or leave it pending) and the payment failure.

#include "pub/widget/dialog/pay/wait_payment_dialog_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantMap>

class PayQueryTimeoutDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit PayQueryTimeoutDialogState(QObject *parent = nullptr);

    // The view's inputs ("model" is "advancePay" or "afterPay") and the view, whose dialog the
    // buttons close.
    Q_INVOKABLE void start(QQuickItem *view, const QVariantMap &values);
    void setInputs(WaitPaymentInputs inputs, DialogHandle handle = {});
    const WaitPaymentInputs &inputs() const { return _in; }

    // Closes this dialog and opens a new wait dialog with the same inputs.
    Q_INVOKABLE void continueQuery();
    // Cancels the payment on the server; the dialog stays open when that fails.
    Q_INVOKABLE void cancelPay();
    // Leaves the payment pending and closes the dialog.
    Q_INVOKABLE void closeDialog();

    // A refund or revoke is on its way (the buttons wait for it).
    bool busy() const { return _busy; }

Q_SIGNALS:
    void busyChanged();

private:
    QCoro::Task<> _cancelPay();
    void _setBusy(bool busy);
    void _close();

    WaitPaymentInputs _in;
    DialogHandle _handle;
    QPointer<QQuickItem> _view;
    bool _busy = false;
};

class PayFailedDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PayFailedDialogState(QObject *parent = nullptr);
    // "dialog_iKnow": reloads the dine-in bill first when the failure asks for it.
    Q_INVOKABLE void acknowledge(QQuickItem *view, bool isRefresh);
    // The reason shown after "failedReason：": the server's, else one the program knows
    // ("支付失败，请重试"), never nothing; with "，请重试" after a failure that reloads the bill.
    Q_INVOKABLE static QString reasonText(const QString &reason, bool isRefresh);
};
