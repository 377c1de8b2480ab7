#pragma once

// The bar of bills at the top of the split-bill cart: one item per bill of the order, the paid
// ones marked, a tap makes a bill the current bill of the pay page. The highlighted item is the
// current bill itself, so a bar made again over a bill chosen earlier marks the bill the cart and
// the bill detail show.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

class AfterAccountCashierLogic;
struct BillData;

class BillSwitcherState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
public:
    explicit BillSwitcherState(QObject *parent = nullptr);

    // The current bill's position: the chosen one, the last bill when the choice lies past the
    // list (as the cart reads it), 0 without bills.
    int selectedIndex() const;
    QVariantList items() const;
    // Paid and nothing left on the bill itself (its total less its own payments).
    static bool isPaid(const BillData &bill);

    Q_INVOKABLE void tap(int index);

Q_SIGNALS:
    void changed();

private:
    void _watchCheckout();
    QPointer<AfterAccountCashierLogic> _checkout;
};
