#pragma once

// One held order: a snapshot of a pay-first or fast-food cart set aside to serve the next
// customer. Held orders live in memory only and never change once made.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/order_discount.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/entity/coupon/coupon_record.h"
#include "pub/entity/table/table_info.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

struct TakeOrderList {
    QList<GoodsInfo> goodsList;
    // Absent counts as no guests when the order is recalled.
    std::optional<qint64> peopleNum;
    QString tableId;
    std::optional<TableInfo> tableInfo;
    QString remark;
    bool isWholePack = false;
    std::optional<QString> dishesCode;
    AllStatisticGoods allStatisticGoods;
    // The group-buy vouchers verified for the cart, by verification record id.
    QMap<QString, CouponRecord> couponRecords;
    OrderDiscount orderDiscount;
    // The local time the record was made, "HH:mm:ss" on the program's clock.
    QString holdTime;

    // An empty held order stamped with the current time.
    TakeOrderList();

    // The number of guests the cart gets back when the order is recalled.
    qint64 guestCount() const { return peopleNum.value_or(0); }
    // Tells two held orders apart even when their contents are equal.
    quint64 serial() const { return _serial; }

private:
    quint64 _serial = 0;
};
