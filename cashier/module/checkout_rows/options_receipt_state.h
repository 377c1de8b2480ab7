#pragma once

// The held-order panel of the pay-first counter: the held orders as cards, the goods of the
// selected one, and cancel, delete and retrieve. Everything lives in the registered TakeOrderLogic
// (found when the state is made); the panel keeps nothing of its own.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

class TakeOrderLogic;

class OptionsReceiptContainerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool hasOrders READ hasOrders NOTIFY changed)
    // Each card as {"position", "total", "time", "selected"}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    // The selected order's goods lines as {"name", "num", "amount"}.
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
public:
    static constexpr const char *tag = "OptionsReceipt";

    explicit OptionsReceiptContainerState(QObject *parent = nullptr);

    int selectedIndex() const { return _selectedIndex; }
    bool hasOrders() const;
    QVariantList cards() const;
    QVariantList lines() const;

    Q_INVOKABLE void selectCard(int index);
    // Closes every option panel of the counter, this one included.
    Q_INVOKABLE void cancel();
    // Closes this panel only (its close icon).
    Q_INVOKABLE void close();
    // Asks before deleting the selected held order.
    Q_INVOKABLE void deleteOrder();
    // Brings the selected held order back into the cart, swapping it with a cart that holds goods.
    Q_INVOKABLE void retrieve();

Q_SIGNALS:
    void changed();

private:
    void _redraw();

    QPointer<TakeOrderLogic> _takeOrderLogic;
    int _selectedIndex = 0;
};
