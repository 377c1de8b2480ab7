#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

// One order with its placings, as the member recharge poll reads it; only "payStatus" is acted on.
struct OrderDetailEntity {
    struct GoodDiscount {
        std::optional<QString> type;
        std::optional<qint64> rate;
        std::optional<qint64> rateAmt;
        std::optional<qint64> reduceAmt;
        std::optional<qint64> giveAwayAmt;

        CASHIER_RECORD(GoodDiscount)
    };

    // A goods line of one placing; amounts are fen.
    struct GoodDetailList {
        std::optional<qint64> goodAmt;
        // "goodAttachs" is the key as the server spells it.
        std::optional<QString> goodAttachs;
        std::optional<qint64> goodDiscountAmt;
        std::optional<QString> goodMethod;
        std::optional<qint64> goodNum;
        std::optional<qint64> goodPayAmt;
        std::optional<qint64> goodPrice;
        std::optional<QString> goodSkuName;
        std::optional<QString> goodSpuName;
        std::optional<qint64> goodVipAmt;
        std::optional<QString> isPackage;
        std::optional<QString> isDiscount;
        std::optional<qint64> itemId;
        std::optional<QString> goodsId;
        std::optional<GoodDiscount> goodDiscountVO;

        CASHIER_RECORD(GoodDetailList)
    };

    // One placing of the order.
    struct SubOrders {
        std::optional<QList<GoodDetailList>> goodDetailList;
        std::optional<QString> subOrderTime;

        CASHIER_RECORD(SubOrders)
    };

    struct OrderDetailServiceFee {
        std::optional<QString> busiOrderId;

        CASHIER_RECORD(OrderDetailServiceFee)
    };

    struct Detail {
        std::optional<QString> batchNo;
        std::optional<QString> eatType;
        std::optional<QString> orderNo;
        std::optional<QString> orderTime;
        std::optional<qint64> peopleNum;
        std::optional<QString> serviceType;
        std::optional<QList<SubOrders>> subOrders;
        std::optional<QList<OrderDetailServiceFee>> serviceFeeList;
        std::optional<QString> tableId;
        // "2" paid, "3" payment failed, anything else: not settled yet.
        std::optional<QString> payStatus;
        std::optional<qint64> totalAmt;
        std::optional<qint64> totalDiscountAmt;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(OrderDetailEntity)
};
