#pragma once

// The held-orders panel of the fast-food screen ("OptionsReceipt"): the held orders as numbered
// cards, the lines of the selected one, and close, delete and retrieve. The held orders and the
// selection live in QuickMealReceiptTakeOrderListNotifier; the panel keeps nothing of its own.

#include "pub/widget/dialog/dialog_utils.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// The fast-food held orders as the delete confirmation sees them.
class QuickMealHeldOrderList final : public HeldOrderList {
public:
    static QuickMealHeldOrderList &instance();
    int count() const override;
    int selectedIndex() const override;
    void deleteAt(int index) override;
    void setSelectedIndex(int index) override;
    void closePanel() override;
};

class QuickMealOptionsReceiptContainerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool hasOrders READ hasOrders NOTIFY changed)
    // Each card as {"position", "total", "time", "selected"}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    // The selected held order's lines as {"name", "num", "amount"}.
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
public:
    static constexpr const char *tag = "OptionsReceipt";
    static constexpr int closeDelayMs = 100;

    explicit QuickMealOptionsReceiptContainerState(QObject *parent = nullptr);

    int selectedIndex() const;
    bool hasOrders() const;
    QVariantList cards() const;
    QVariantList lines() const;

    Q_INVOKABLE void selectCard(int index);
    // The close button: every attached panel closes.
    Q_INVOKABLE void bottomButtonArea();
    // The close icon: this panel only.
    Q_INVOKABLE void close();
    Q_INVOKABLE void bottomButtonDelete() { deleteTask(); }
    Q_INVOKABLE void bottomButtonSure() { retrieveTask(); }
    QCoro::Task<> deleteTask();
    // Holds a cart with lines first, brings the selected held order back, removes it from the
    // list and closes the panels 100 ms later.
    QCoro::Task<> retrieveTask();

Q_SIGNALS:
    void changed();
};
