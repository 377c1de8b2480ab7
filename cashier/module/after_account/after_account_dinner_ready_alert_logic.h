#pragma once

// The alert shown before a payment while the order still holds dishes that wait until the table
// calls for them: it lists those lines and asks whether to go on. It keeps no state: every list
// is read afresh from the checkout cart.

#include "pub/entity/cart/goods_info.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class AfterAccountShoppingTrolleyDinnerReadyAlertLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the alert's dialog kind")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    static constexpr const char *typeName = "AfterAccountShoppingTrolleyDinnerReadyAlertLogic";
    explicit AfterAccountShoppingTrolleyDinnerReadyAlertLogic(QObject *parent = nullptr);

    // The held lines (waitStatus "0") of the cart, in cart order.
    QList<GoodsInfo> waitCallGoodsList() const;
    QString getAttach(const std::optional<QList<AttachInfo>> &attaches, qint64 count) const;
    std::optional<QString> getMethod(const std::optional<QList<MethodInfo>> &methods) const;

    // What each entry shows: name, quantity, practice, add-ons, remark, packing, gift, the
    // missing-choice tags and the set-meal items ("subs"); no price and no wait tag.
    QVariantList rows() const;

Q_SIGNALS:
    void rowsChanged();
};
