#pragma once

// The list of goods that could not be ordered because they changed on the server, for the
// goods-change dialog: one row per SKU with its name and the server's description.

#include "pub/entity/order/place_order_result.h"

#include <QList>
#include <QObject>
#include <QVariantList>

#include <QQuickItem>

class GoodsInfoChangeList : public QObject {
    Q_OBJECT
    // Each row as {"skuName", "errDesc", "grey"}: odd positions (counting from 1) are grey.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    using ErrSkuList = PlaceOrderResult::ErrSkuList;
    static constexpr auto typeName = "GoodsInfoChangeList";

    explicit GoodsInfoChangeList(QObject *parent = nullptr);
    static void registerType();

    // Takes the navigation arguments: a non-empty list replaces the list (a list of ErrSkuList,
    // or of their JSON maps).
    Q_INVOKABLE void onInit(const QVariant &arguments);
    // The same with the route arguments of the dialog `view` stands in.
    Q_INVOKABLE void onInitFor(QQuickItem *view);

    const QList<ErrSkuList> &list() const { return _list; }
    QVariantList rows() const;

Q_SIGNALS:
    void changed();

private:
    QList<ErrSkuList> _list;
};
