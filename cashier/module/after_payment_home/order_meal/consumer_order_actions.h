#pragma once

// The ordering operation panel's buttons that act on the whole order: cancel the order of the
// table and verify a group-buy voucher before ordering. The button views make one each and read
// the cart controller of the route themselves.

#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>

class ConsumerOrderActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Verifying a voucher before ordering is allowed by the shop.
    Q_PROPERTY(bool couponEnable READ couponEnable NOTIFY couponEnableChanged)
public:
    explicit ConsumerOrderActions(QObject *parent = nullptr);

    bool couponEnable() const;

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
};
