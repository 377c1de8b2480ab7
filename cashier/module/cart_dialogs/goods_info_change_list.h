#pragma once

// The list of goods that could not be ordered because they changed on the server, for the
// goods-change dialog: one row per SKU with its name and the server's description.

#include "pub/entity/order/place_order_result.h"

#include <QList>
#include <QObject>
#include <QVariantList>

class GoodsInfoChangeList : public QObject {
    Q_OBJECT
    // Each row as {"skuName", "errDesc", "grey"}: odd positions (counting from 1) are grey.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    using ErrSkuList = PlaceOrderResult::ErrSkuList;
    explicit GoodsInfoChangeList(QObject *parent = nullptr);
    // The list of one opening of the dialog.
    explicit GoodsInfoChangeList(QList<ErrSkuList> list, QObject *parent = nullptr);

    // A non-empty list replaces the list (a list of ErrSkuList, or of their JSON maps).
    Q_INVOKABLE void onInit(const QVariant &arguments);

    const QList<ErrSkuList> &list() const { return _list; }
    QVariantList rows() const;

Q_SIGNALS:
    void changed();

private:
    QList<ErrSkuList> _list;
};
