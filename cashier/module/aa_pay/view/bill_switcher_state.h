#pragma once

// The bar of bills at the top of the split-bill cart: one item per bill of the order, the paid
// ones marked, a tap makes a bill the current bill of the pay page.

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

    int selectedIndex() const { return _selectedIndex; }
    QVariantList items() const;
    // Paid and nothing left on the bill itself (its total less its own payments).
    static bool isPaid(const BillData &bill);

    Q_INVOKABLE void tap(int index);

Q_SIGNALS:
    void changed();

private:
    void _watchCheckout();
    int _selectedIndex = 0;
    QPointer<AfterAccountCashierLogic> _checkout;
};
