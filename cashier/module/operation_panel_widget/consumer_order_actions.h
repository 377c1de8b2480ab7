#pragma once

// The operation panels' buttons that act on the whole order: the dine-in ordering page's wait
// call, send-the-order-first and cancel-order, and verifying a group-buy voucher before ordering,
// which the pay-first counter's and fast food's panels show too. Each button view makes one; the
// dine-in buttons read the dine-in cart that is open when they are made.

#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>

class DineInOrderingPort;

class ConsumerOrderActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Verifying a voucher before ordering is allowed by the shop.
    Q_PROPERTY(bool couponEnable READ couponEnable NOTIFY couponEnableChanged)
    // The dine-in cart this button was made with is still open; the states below are its own.
    Q_PROPERTY(bool hasCart READ hasCart NOTIFY cartChanged)
    Q_PROPERTY(bool reverseOrder READ reverseOrder NOTIFY cartChanged)
    Q_PROPERTY(bool sendOrderFirstVisible READ sendOrderFirstVisible NOTIFY cartChanged)
    Q_PROPERTY(bool sendOrderFirstEnabled READ sendOrderFirstEnabled NOTIFY cartChanged)
    Q_PROPERTY(bool canWaitCall READ canWaitCall NOTIFY cartChanged)
    Q_PROPERTY(QString waitCallTitle READ waitCallTitle NOTIFY cartChanged)
public:
    explicit ConsumerOrderActions(QObject *parent = nullptr);

    bool couponEnable() const;
    bool hasCart() const { return _openCart() != nullptr; }
    bool reverseOrder() const;
    bool sendOrderFirstVisible() const;
    bool sendOrderFirstEnabled() const;
    bool canWaitCall() const;
    QString waitCallTitle() const;

    Q_INVOKABLE void sendOrderFirstTapped();
    Q_INVOKABLE void waitCallTapped();

    // "cancelOrder": after the permission and the cancel-order dialog, the cart empties, the table
    // is freed on the table screen and the page goes back.
    Q_INVOKABLE void cancelOrderTapped() { cancelOrder(); }
    static QCoro::Task<> cancelOrder();

    // "group_purchase_first": permission, the code dialog, then the verification.
    Q_INVOKABLE void groupPurchaseFirstTapped() { groupPurchaseFirst(); }
    static QCoro::Task<> groupPurchaseFirst();
    static QCoro::Task<> _verificationCouponFirstPrepare(std::optional<QString> code, PayTypeInfo payType,
                                                         QString couponSource);

Q_SIGNALS:
    void couponEnableChanged();
    void cartChanged();

private:
    DineInOrderingPort *_openCart() const;
    DineInOrderingPort *_cart = nullptr;
};
