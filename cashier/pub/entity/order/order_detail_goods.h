#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/order/order_detail.h"

#include <QList>
#include <QString>
#include <optional>

// The goods lines of one order with their ordered and refunded quantities, for a partial refund.
// Besides the JSON fields, lines and add-ons hold what the refund dialog edits: `selected` and
// `selectedNum` (the refundable quantity after reading); neither is written.
struct OrderDetailGoods {
    // One add-on line of a goods line; amounts are fen.
    struct Supplies {
        std::optional<QString> busiOrderId;
        std::optional<QString> busiSubOrderId;
        std::optional<qint64> createTime;
        std::optional<qint64> dicountPrice;
        std::optional<QString> goodsId;
        std::optional<QString> isAttact;
        std::optional<QString> masterGoodsId;
        std::optional<QString> merchId;
        std::optional<qint64> payAmount;
        std::optional<qint64> payPrice;
        std::optional<QString> propertyValue;
        std::optional<qint64> refundAmount;
        std::optional<qint64> refundNum;
        std::optional<QString> refundStatus;
        std::optional<qint64> salePrice;
        std::optional<QString> shopId;
        std::optional<QString> skuId;
        std::optional<QString> skuName;
        // Required: a line without it cannot be read.
        std::optional<qint64> skuNum;
        std::optional<QString> spuId;
        std::optional<QString> spuName;
        std::optional<qint64> updateTime;
        std::optional<qint64> vipPrice;

        bool selected = false;
        qint64 selectedNum = 0;

        // skuNum − refundNum (an empty refundNum counts 0), not floored at 0. The reader guarantees
        // a skuNum; on a record built without one this is 0 − refundNum.
        qint64 refundableNum() const;

        CASHIER_RECORD(Supplies)
    };

    // One goods line; its prices are texts.
    struct GoodsDetailInfo {
        std::optional<QString> addSupplies;
        // "dicountPrice" is the key as the server spells it.
        std::optional<QString> dicountPrice;
        std::optional<QString> goodsId;
        std::optional<QString> incomeAmount;
        std::optional<QList<MethodList>> methodList;
        // Paid unit price, fen as an integer text.
        std::optional<QString> payPrice;
        std::optional<QString> produceMethod;
        std::optional<QString> propertyValue;
        std::optional<QString> refundAmount;
        std::optional<QString> remark;
        std::optional<QString> salePrice;
        // Required: a line without it cannot be read.
        std::optional<qint64> skuNum;
        std::optional<QString> spuName;
        std::optional<QList<Supplies>> supplies;
        // The add-ons that can still be refunded: copies of those of `supplies` with a refundable
        // quantity above 0. Written under "refundSupplies", never read.
        std::optional<QList<Supplies>> refundSupplies;
        std::optional<QString> totalPrice;
        std::optional<qint64> refundNum;
        // "2": weighed goods.
        std::optional<QString> spuType;
        std::optional<QString> skuWeight;
        std::optional<QString> languageSpuName;

        bool selected = false;
        qint64 selectedNum = 0;

        // skuNum − refundNum (an empty refundNum counts 0), not floored at 0.
        qint64 refundableNum() const;

        CASHIER_RECORD(GoodsDetailInfo)
    };

    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<GoodsDetailInfo>> rows;
    std::optional<qint64> total;

    CASHIER_RECORD(OrderDetailGoods)
};
