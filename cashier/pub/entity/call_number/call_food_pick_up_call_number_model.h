#pragma once

#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/order/practice_line.h"

// The call-number rows of a shop as the server keeps them, the order behind each row and the
// numbers still in the making. Every key is written, empty ones as null; integer fields take any
// JSON number and keep its integer part. The nested names (Detail, GoodsDetailVOList, Supplies,
// MethodList) belong to these records only and are unrelated to the records of the same names
// elsewhere.

// The order behind a row, decoded from the JSON text of its "callDetail". The screens use only the
// goods lines.
struct CallFoodPickUpCallNumberDetailModel {
    // One add-on of a goods line.
    struct Supplies {
        std::optional<QString> skuId;
        std::optional<QString> spuId;
        std::optional<QString> shopId;
        std::optional<qint64> skuNum;
        std::optional<qint64> batchNo;
        std::optional<QString> goodsId;
        std::optional<QString> merchId;
        std::optional<QString> skuName;
        std::optional<QString> spuName;
        std::optional<QString> isAttact;
        std::optional<qint64> payPrice;
        std::optional<QString> unitName;
        std::optional<qint64> payAmount;
        std::optional<qint64> refundNum;
        std::optional<qint64> salePrice;
        std::optional<qint64> createTime;
        std::optional<QString> busiOrderId;
        std::optional<qint64> totalAmount;
        std::optional<qint64> dicountPrice;
        std::optional<qint64> methodAmount;
        std::optional<qint64> refundAmount;
        std::optional<QString> masterGoodsId;
        std::optional<QString> propertyValue;
        std::optional<QString> busiSubOrderId;
        std::optional<qint64> totalVipAmount;
        std::optional<qint64> totalGoodPayAmount;
        std::optional<qint64> totalDiscountAmount;
        CASHIER_RECORD(Supplies)
    };

    // One practice (cooking method) of a goods line: the fields of every practice line.
    struct MethodList : PracticeLine {
        CASHIER_RECORD(MethodList)
    };

    // One goods line of the order.
    struct GoodsDetailVOList {
        std::optional<qint64> skuNum;
        std::optional<QString> goodsId;
        std::optional<QString> spuName;
        std::optional<QString> spuType;
        std::optional<QStringList> tagList;
        std::optional<QString> payPrice;
        std::optional<QList<Supplies>> supplies;
        std::optional<QString> salePrice;
        std::optional<QString> skuWeight;
        std::optional<QList<MethodList>> methodList;
        std::optional<QString> totalPrice;
        std::optional<QString> addSupplies;
        std::optional<QString> isFreeGoods;
        std::optional<QString> dicountPrice;
        std::optional<QString> incomeAmount;
        std::optional<QString> refundAmount;
        std::optional<QString> produceMethod;
        std::optional<QString> propertyValue;
        CASHIER_RECORD(GoodsDetailVOList)
    };

    std::optional<QString> no;
    std::optional<QString> cardNo;
    std::optional<QString> remark;
    std::optional<QString> source;
    std::optional<QString> status;
    std::optional<QString> payTime;
    std::optional<QString> payType;
    std::optional<QString> vipName;
    std::optional<QString> cardType;
    std::optional<qint64> guestNum;
    std::optional<QString> shopName;
    std::optional<QString> orderName;
    std::optional<QString> orderTime; // as the server formats it, unlike the row's epoch time
    std::optional<qint64> payAmount;
    std::optional<QString> paySource;
    std::optional<QString> tableCode;
    std::optional<QString> userMobile;
    std::optional<QString> busiOrderId;
    std::optional<qint64> orderAmount;
    std::optional<qint64> orderIncome;
    std::optional<QStringList> payTypeList;
    std::optional<QString> serviceType;
    std::optional<qint64> totalAmount;
    std::optional<QString> countryDialCode;
    std::optional<QList<GoodsDetailVOList>> goodsDetailVOList;
    std::optional<qint64> payDiscountAmount;
    std::optional<qint64> orderDiscountAmount;
    CASHIER_RECORD(CallFoodPickUpCallNumberDetailModel)

    // The goods lines of a row's "callDetail" text; none when the text is absent or empty, is no
    // JSON object or cannot be read as an order detail.
    static std::optional<QList<GoodsDetailVOList>> goodsOfCallDetail(const std::optional<QString> &callDetail);
};

// The reply of the call-number list query.
struct CallFoodPickUpCallNumberModel {
    // One call-number row: an order that has a pick-up number.
    struct Detail {
        std::optional<QString> busiOrderId;
        std::optional<QString> callDetail; // the order as JSON text
        std::optional<QString> callNumber;
        std::optional<QString> callNumberId;
        std::optional<QString> callStatus; // "0" waiting, "1" called, "2" picked up, "3" finished
        std::optional<qint64> createTime;
        std::optional<QString> createUser;
        std::optional<QString> deleted;
        std::optional<QString> merchId;
        std::optional<QString> orderSource;
        std::optional<qint64> orderTime; // epoch milliseconds
        std::optional<QString> serviceType;
        std::optional<QString> shopId;
        std::optional<qint64> updateTime;
        std::optional<QString> updateUser;
        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(QList<Detail>, qint64)
    CASHIER_RECORD(CallFoodPickUpCallNumberModel)
};

// The reply listing the pick-up numbers whose orders are still being made.
struct CallFoodPickUpMakingNumberModel {
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<qint64> total;
    std::optional<QStringList> detail;
    CASHIER_RECORD(CallFoodPickUpMakingNumberModel)
};
