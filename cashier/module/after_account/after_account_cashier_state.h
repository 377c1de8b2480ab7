#pragma once

#include <QObject>
#include <QQmlEngine>

// The checkout page's own state: after its first frame the page takes the scans that no input
// field took (page "AfterAccountCashier", not an ordering page) and hands them to the checkout
// controller; it gives them back when it goes.
class AfterAccountCashierState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr const char *pageType = "AfterAccountCashier";

    explicit AfterAccountCashierState(QObject *parent = nullptr);
    ~AfterAccountCashierState() override;

    Q_INVOKABLE void registerBlindScan();
    // A system back request: the checkout handles it; the route never pops by itself.
    Q_INVOKABLE bool popRequested();

private:
    bool _registered = false;
};
