#pragma once

#include "module/order_detail/order_pay_logic.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The pay dialog of an open order: puts the order's payment controller and a fresh credit-customer
// search for the dialog's life, reads what the panels show from the controller and hands every tap
// to it. The dialog's own rules are the settle button's (nothing owed, something paid or bound, no
// change on account) and the close-or-cancel button's.
class OrderPayDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OrderPayLogic *logic READ logic NOTIFY changed)
    Q_PROPERTY(bool hasMember READ hasMember NOTIFY changed)
    Q_PROPERTY(QString memberLevelName READ memberLevelName NOTIFY changed)
    Q_PROPERTY(QString memberLineText READ memberLineText NOTIFY changed)
    Q_PROPERTY(QString memberBalanceText READ memberBalanceText NOTIFY changed)
    Q_PROPERTY(QString memberCouponText READ memberCouponText NOTIFY changed)
    Q_PROPERTY(QVariantList payMethods READ payMethods NOTIFY changed)
    Q_PROPERTY(QString closeKey READ closeKey NOTIFY changed)
    Q_PROPERTY(QString originalPriceText READ originalPriceText NOTIFY changed)
    Q_PROPERTY(QString receivableText READ receivableText NOTIFY changed)
    Q_PROPERTY(QVariantList depositRows READ depositRows NOTIFY changed)
    Q_PROPERTY(QVariantList payRows READ payRows NOTIFY changed)
    Q_PROPERTY(bool invoiceShown READ invoiceShown NOTIFY changed)
    Q_PROPERTY(bool invoiceChecked READ invoiceChecked NOTIFY changed)
    Q_PROPERTY(bool printChecked READ printChecked NOTIFY changed)
    Q_PROPERTY(QString settleText READ settleText NOTIFY changed)
    Q_PROPERTY(bool settleBlue READ settleBlue NOTIFY changed)
    // Why nothing may be paid or settled now (the order's payments are being read or could not be
    // read, or its total is unknown); the settle button says it and the pay tiles rest.
    Q_PROPERTY(QString totalRefusal READ totalRefusal NOTIFY changed)
public:
    explicit OrderPayDialogState(QObject *parent = nullptr);
    ~OrderPayDialogState() override;

    // From the view when it is made: the view (its dialog owns the controllers) and the dialog's
    // order detail record (its JSON form).
    Q_INVOKABLE void start(QQuickItem *view, const QVariant &orderDetail);

    OrderPayLogic *logic() const { return _logic; }
    bool hasMember() const;
    QString memberLevelName() const;
    QString memberLineText() const;
    QString memberBalanceText() const;
    QString memberCouponText() const;
    QVariantList payMethods() const;
    QString closeKey() const;
    QString originalPriceText() const;
    QString receivableText() const;
    QVariantList depositRows() const;
    QVariantList payRows() const;
    Q_INVOKABLE QVariant payRowAt(int index) const;
    bool invoiceShown() const;
    bool invoiceChecked() const;
    bool printChecked() const;
    QString settleText() const;
    bool settleBlue() const;
    QString totalRefusal() const;

    Q_INVOKABLE void tapPayMethod(int index);
    Q_INVOKABLE void revokePayment(int index);
    Q_INVOKABLE void queryPayment(int index);
    Q_INVOKABLE void revokeDeposit(int index) { revokeDepositTask(index); }
    Q_INVOKABLE void invoiceTapped() { invoiceTask(); }
    Q_INVOKABLE void printToggled(bool checked);
    Q_INVOKABLE void settleTapped() { settleTask(); }
    Q_INVOKABLE void closeOrCancelTapped() { closeOrCancelTask(); }
    Q_INVOKABLE void closeTapped();

    // The flows behind the taps, for callers that wait for them.
    QCoro::Task<> revokeDepositTask(int index);
    QCoro::Task<> invoiceTask();
    QCoro::Task<> settleTask();
    QCoro::Task<> closeOrCancelTask();

Q_SIGNALS:
    void changed();

private:
    const MemberInfo *_member() const;
    DialogHandle _handle() const;
    // While the controller follows a payment the dialog stays: its poll ends with the dialog.
    bool _refusesClosing() const;

    QPointer<QQuickItem> _view;
    QPointer<OrderPayLogic> _logic;
    bool _settling = false;
};
