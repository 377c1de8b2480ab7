#pragma once

// The rules of the operation column of a split order: the checkout panel's operations, refused
// while any bill has payments where they would change goods, table or order; the discount of a
// bill that has payments disabled; and the way back into the split editor.

#include "pub/entity/order/return_preview_order_info_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>

class AaPayOperationPanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool discountEnabled READ discountEnabled NOTIFY changed)
public:
    explicit AaPayOperationPanelState(QObject *parent = nullptr);

    // The bill has an entry with payments in the checkout's split pay list; false for none.
    static bool billIsPay(const BillData *bill);
    // True (and a toast naming the paid bills) while any bill has payments.
    static bool refusedForPaidBills();
    // The current bill (the one at the switcher's index; none past the end) has no payments.
    bool discountEnabled() const;

    Q_INVOKABLE void giftTapped();
    Q_INVOKABLE void returnTapped();
    Q_INVOKABLE void tableChangeTapped();
    Q_INVOKABLE void cancelOrderTapped();
    Q_INVOKABLE void discountTapped();
    Q_INVOKABLE void editSplitTapped();
    QCoro::Task<> editSplitTask();

Q_SIGNALS:
    void changed();
};
