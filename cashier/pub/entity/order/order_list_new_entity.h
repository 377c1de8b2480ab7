#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/order/practice_line.h"

#include <QList>
#include <QString>
#include <optional>

// A paged list of orders, each with its goods lines, their attached lines and its delivery
// records. Amounts held as integers are fen.
struct OrderListNewEntity {
    // One sub-line attached to a goods line; its amounts are integers.
    struct Supplies {
        std::optional<qint64> batchNo;
        std::optional<QString> busiOrderId;
        std::optional<QString> busiSubOrderId;
        std::optional<qint64> createTime;
        std::optional<QString> goodsId;
        // "isAttact" is the key as the server spells it.
        std::optional<QString> isAttact;
        std::optional<QString> masterGoodsId;
        std::optional<QString> merchId;
        std::optional<qint64> methodAmount;
        std::optional<qint64> payAmount;
        std::optional<qint64> payPrice;
        std::optional<QString> propertyValue;
        std::optional<qint64> refundAmount;
        std::optional<qint64> refundNum;
        std::optional<qint64> salePrice;
        std::optional<QString> shopId;
        std::optional<QString> skuId;
        std::optional<QString> skuName;
        std::optional<qint64> skuNum;
        std::optional<QString> spuId;
        std::optional<QString> spuName;
        std::optional<qint64> totalAmount;
        std::optional<qint64> totalDiscountAmount;
        std::optional<qint64> totalGoodPayAmount;
        std::optional<qint64> totalVipAmount;
        std::optional<qint64> updateTime;

        CASHIER_RECORD(Supplies)
    };

    // One practice line of a goods line: the order view's practice line with a batch number in front.
    struct MethodList : PracticeLine {
        std::optional<qint64> batchNo;

        CASHIER_RECORD(MethodList)
    };

    // One goods line; its prices and amounts come as texts, only the quantity as an integer.
    struct OrderGoodsList {
        std::optional<QString> addSupplies;
        // "dicountPrice" is the key as the server spells it.
        std::optional<QString> dicountPrice;
        std::optional<QString> goodsId;
        std::optional<QString> incomeAmount;
        std::optional<QList<MethodList>> methodList;
        std::optional<QString> payPrice;
        std::optional<QString> produceMethod;
        std::optional<QString> propertyValue;
        std::optional<QString> refundAmount;
        std::optional<QString> remark;
        std::optional<QString> salePrice;
        std::optional<qint64> skuNum;
        std::optional<QString> skuWeight;
        std::optional<QString> spuName;
        std::optional<QString> spuType;
        std::optional<QList<Supplies>> supplies;
        std::optional<QString> totalPrice;
        std::optional<QString> electronicInvoice;

        CASHIER_RECORD(OrderGoodsList)
    };

    // The order header.
    struct TessaryOrder {
        std::optional<QString> busiOrderId;
        std::optional<QString> checkoutType;
        std::optional<qint64> createTime;
        std::optional<QString> deliveryId;
        std::optional<qint64> discountAmount;
        std::optional<qint64> goodsAmount;
        std::optional<qint64> goodsNum;
        std::optional<qint64> guestNum;
        std::optional<QString> merchId;
        std::optional<qint64> orderAmount;
        std::optional<QString> orderId;
        std::optional<qint64> orderIncome;
        std::optional<qint64> orderTime;
        std::optional<QString> orderType;
        std::optional<qint64> payDiscountAmt;
        std::optional<QString> payId;
        std::optional<QString> payType;
        std::optional<qint64> realPayAmt;
        std::optional<qint64> remainPayAmt;
        std::optional<QString> remark;
        std::optional<QString> selfPickTime;
        std::optional<QString> serviceType;
        std::optional<QString> shopId;
        std::optional<QString> shopName;
        std::optional<QString> shortCode;
        std::optional<QString> source;
        std::optional<QString> status;
        std::optional<QString> tableId;
        std::optional<qint64> totalAmount;
        std::optional<qint64> totalFee;
        std::optional<QString> type;
        std::optional<qint64> updateTime;
        std::optional<QString> userId;
        std::optional<QString> userMobile;
        std::optional<QString> userName;

        CASHIER_RECORD(TessaryOrder)
    };

    // One delivery record of the order.
    struct DeliverInfoList {
        std::optional<QString> busiOrderId;
        std::optional<QString> channelCode;
        std::optional<qint64> createTime;
        std::optional<QString> deliveryOrderId;
        std::optional<QString> merchId;
        std::optional<QString> shopId;
        std::optional<QString> status;
        std::optional<qint64> totalAmount;
        std::optional<qint64> updateTime;

        CASHIER_RECORD(DeliverInfoList)
    };

    // One order with its goods and delivery data.
    struct Rows {
        std::optional<QList<DeliverInfoList>> deliverInfoList;
        // Kept as the kind read: 1.5 stays a real, 2 an integer.
        std::optional<entity::Number> distance;
        std::optional<TessaryOrder> tessaryOrder;
        std::optional<QList<OrderGoodsList>> orderGoodsList;
        std::optional<QString> receiverAddress;
        std::optional<QString> receiverLat;
        std::optional<QString> receiverLng;
        std::optional<QString> receiverName;
        std::optional<QString> receiverPhone;

        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, qint64)
    CASHIER_RECORD(OrderListNewEntity)
};
