#pragma once

#include "module/order_detail/refund_dialog_logic.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

// The frame of the refund dialog: the two tabs (whole order, part of it), the deposit rules, and
// the confirm that hands the refund of the shown tab to the dialog's refund controller. An order
// paid partly from a deposit is never refunded in part: the partial tab turns into the offer of a
// reverse settlement, and a whole refund is confirmed first. The dialog closes with true only
// after a refund went through.
class RefundDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RefundDialogLogic *logic READ logic NOTIFY changed)
    // 0 the whole-refund tab, 1 the partial one.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
public:
    static constexpr int wholeTab = 0;
    static constexpr int partialTab = 1;

    explicit RefundDialogState(QObject *parent = nullptr);
    ~RefundDialogState() override;

    // From the view when it is made: the view, the controller made for this opening and the
    // order's payment rows (records in their JSON form).
    Q_INVOKABLE void start(QQuickItem *view, RefundDialogLogic *logic, const QVariant &paymentNameVoList);

    RefundDialogLogic *logic() const { return _logic; }
    int currentIndex() const { return _currentIndex; }
    // A payment row of the order was paid from a deposit.
    bool hasDepositPayment() const { return _hasDepositPayment; }

    // A tab of the bar was tapped.
    Q_INVOKABLE void tabTapped(int index) { onTabChanged(index); }
    // The partial tab of a deposit order goes back to the previous tab and offers the reverse
    // settlement instead; confirmed, the dialog closes and the order is reverse-settled.
    QCoro::Task<> onTabChanged(int index);
    Q_INVOKABLE void confirmTapped() { confirm(); }
    // One confirm at a time.
    QCoro::Task<> confirm();
    Q_INVOKABLE void closeTapped();

Q_SIGNALS:
    void changed();

private:
    DialogHandle _handle() const;

    QPointer<QQuickItem> _view;
    QPointer<RefundDialogLogic> _logic;
    int _currentIndex = wholeTab;
    bool _hasDepositPayment = false;
    bool _confirming = false;
};
