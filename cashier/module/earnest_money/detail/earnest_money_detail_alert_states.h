#pragma once

#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "pub/widget/text_editing_controller.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>

#include <optional>

// The refund dialog of the deposit selected in the records: its choices live in the records'
// state, the typed amount and reason in this dialog's own controllers (empty at every opening).
class EarnestMoneyDetailRefundAlertState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The records whose selected deposit is refunded.
    Q_PROPERTY(EarnestMoneyDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY changed)
    // The name of the method the deposit was paid with; labels the original route.
    Q_PROPERTY(QString paymentName READ paymentName WRITE setPaymentName NOTIFY changed)
    Q_PROPERTY(TextEditingController *amount READ amount CONSTANT)
    Q_PROPERTY(TextEditingController *reason READ reason CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // "<kind> balance ￥46.00" and "<kind> No.：DJ1" of the summary line.
    Q_PROPERTY(QString summaryAmount READ summaryAmount NOTIFY changed)
    Q_PROPERTY(QString summaryNo READ summaryNo NOTIFY changed)
    // {label, chosen} per refund type and per route offered, in order.
    Q_PROPERTY(QVariantList refundTypes READ refundTypes NOTIFY changed)
    Q_PROPERTY(QVariantList refundMethods READ refundMethods NOTIFY changed)
    Q_PROPERTY(bool partial READ partial NOTIFY changed)
    // The keypad's maximum: the balance in yuan.
    Q_PROPERTY(double maxAmount READ maxAmount NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    // A refund or transfer of the records runs: the confirm button waits for its reply.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    static constexpr int reasonMaxLength = 100;

    explicit EarnestMoneyDetailRefundAlertState(QObject *parent = nullptr);

    EarnestMoneyDetailViewModel *viewModel() const { return _viewModel.data(); }
    void setViewModel(EarnestMoneyDetailViewModel *viewModel);
    QString paymentName() const { return _paymentName; }
    void setPaymentName(const QString &name);
    TextEditingController *amount() const { return _amount; }
    TextEditingController *reason() const { return _reason; }
    QString title() const;
    QString summaryAmount() const;
    QString summaryNo() const;
    QVariantList refundTypes() const;
    QVariantList refundMethods() const;
    bool partial() const;
    double maxAmount() const;
    QString footer() const;
    QString confirmText() const;
    bool busy() const;

    // Choosing partial again from the other type starts from an empty amount.
    Q_INVOKABLE void chooseRefundType(int index);
    Q_INVOKABLE void chooseRefundMethod(int index);
    // Before the keypad opens: no system keyboard stays up.
    Q_INVOKABLE void amountKeypadOpening();
    // The keypad closed: a trailing point goes ("12." is 12).
    Q_INVOKABLE void amountKeypadClosed();
    // The keypad took a key back that would pass the balance.
    Q_INVOKABLE void amountOverLimit();
    // Checks the amount and reason, sends the refund and, once taken, reloads the records and
    // closes `view`'s dialog; a refusal keeps the dialog as it is.
    Q_INVOKABLE void confirm(QQuickItem *view);

    // The amount in fen that a confirm sends: none for a full refund.
    std::optional<qint64> amountToSend() const;

Q_SIGNALS:
    void changed();

private:
    EarnestMoneyDetailViewModel *_vm() const { return _viewModel.data(); }
    void _setBusy(bool busy);

    QPointer<EarnestMoneyDetailViewModel> _viewModel;
    TextEditingController *_amount = nullptr;
    TextEditingController *_reason = nullptr;
    QString _paymentName;
    bool _busy = false;
};

// The transfer dialog of the selected deposit's whole balance into the shop's income.
class EarnestMoneyDetailForwardAlertState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The records whose selected deposit's balance is transferred.
    Q_PROPERTY(EarnestMoneyDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY changed)
    Q_PROPERTY(QString amountContent READ amountContent NOTIFY changed)
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit EarnestMoneyDetailForwardAlertState(QObject *parent = nullptr);

    EarnestMoneyDetailViewModel *viewModel() const { return _viewModel.data(); }
    void setViewModel(EarnestMoneyDetailViewModel *viewModel);
    QString amountContent() const;
    QString content() const;
    bool busy() const;

    // Sends the transfer and, once taken, reloads the records and closes `view`'s dialog.
    Q_INVOKABLE void confirm(QQuickItem *view);

Q_SIGNALS:
    void changed();

private:
    void _setBusy(bool busy);

    QPointer<EarnestMoneyDetailViewModel> _viewModel;
    bool _busy = false;
};
