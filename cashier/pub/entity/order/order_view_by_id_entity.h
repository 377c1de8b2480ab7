#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/order/amount_row.h"
#include "pub/entity/order/order_detail.h"

#include <QList>
#include <QString>
#include <optional>

// The view of one order: amounts (fen), goods lines with their practices, fees and discounts.
struct OrderViewByIdEntity {
    // One discount entry of the order.
    struct DiscountList : AmountRow {
        CASHIER_RECORD(DiscountList)
    };

    // One goods line; its prices and amounts come as texts, only the quantity as an integer.
    struct GoodsList {
        std::optional<QString> addSupplies;
        // "dicountPrice" is the key as the server spells it.
        std::optional<QString> dicountPrice;
        std::optional<QString> goodsId;
        std::optional<QString> incomeAmount;
        std::optional<QString> isFreeGoods;
        std::optional<QList<MethodList>> methodList;
        std::optional<QString> payPrice;
        std::optional<QString> produceMethod;
        std::optional<QString> propertyValue;
        std::optional<QString> refundAmount;
        std::optional<QString> salePrice;
        std::optional<qint64> skuNum;
        std::optional<QString> skuWeight;
        std::optional<QString> spuName;
        std::optional<QString> spuType;
        std::optional<QString> totalPrice;

        CASHIER_RECORD(GoodsList)
    };

    struct Detail {
        std::optional<QList<DiscountList>> discountList;
        std::optional<QList<FeeList>> feeList;
        std::optional<qint64> goodsAmt;
        std::optional<QList<GoodsList>> goodsList;
        std::optional<qint64> orderAmount;
        std::optional<qint64> orderDiscountAmount;
        std::optional<qint64> orderRealPayAmount;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(OrderViewByIdEntity)
};
