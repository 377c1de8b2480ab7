#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/cart/activity.h"
#include "pub/entity/cart/coupon.h"
#include "pub/entity/cart/goods_info.h"

#include <QList>
#include <QString>
#include <optional>

// Totals of a calculated cart (fen, except the count).
struct AllStatisticGoods {
    std::optional<qint64> allOriginalPriceSum;
    std::optional<qint64> allDiscountPriceTotalSum;
    std::optional<qint64> allRealPriceSum;
    std::optional<qint64> allGoodsNum;

    CASHIER_RECORD(AllStatisticGoods)
};

// One service fee: `amt` (fen) charged `num` times.
struct ServiceFee {
    std::optional<qint64> num;
    std::optional<qint64> amt; // fen
    std::optional<QString> name;

    // amt x num; an absent value counts as 0.
    qint64 feeAmount() const { return amt.value_or(0) * num.value_or(0); }

    CASHIER_RECORD(ServiceFee)
};

// The calculated cart: the lines with the server's sums, the whole-cart discounts, fees, tax and
// totals. The selling screens also show their own carts on the customer screen in this shape.
struct ReturnGoodsCalculateDetail {
    std::optional<QList<GoodsInfo>> goodsList;
    std::optional<QList<DiscountInfo>> discountList; // in the server's order
    std::optional<AllStatisticGoods> allStatisticGoods;
    std::optional<Activity> activity;
    std::optional<qint64> deliveryFee;      // fen
    std::optional<qint64> orderAmt;         // fen, before discounts
    std::optional<qint64> orderDiscountAmt; // fen
    std::optional<qint64> orderRealAmt;     // fen, payable
    std::optional<qint64> packageFee;       // fen
    std::optional<qint64> seqId;            // the request's, echoed
    std::optional<QString> actId;
    std::optional<qint64> serviceFee; // fen, total
    std::optional<QList<ServiceFee>> serviceFeeList;
    std::optional<Coupon> coupon;
    std::optional<qint64> taxAmount;        // fen
    std::optional<qint64> includeTaxAmount; // fen, included in the prices

    ReturnGoodsCalculateDetail() = default;
    // A cart of the dine-in screens in the calculated shape. The first three are passed by every
    // caller; every field not named here starts absent.
    struct Args {
        std::optional<AllStatisticGoods> allStatisticGoods = {};
        std::optional<QList<GoodsInfo>> goodsList = {};
        std::optional<qint64> orderRealAmt = {};
        // optional
        std::optional<qint64> orderAmt = {};
        std::optional<qint64> packageFee = {};
        std::optional<qint64> serviceFee = {};
        std::optional<qint64> taxAmount = {};
    };
    explicit ReturnGoodsCalculateDetail(Args args);

    CASHIER_RECORD(ReturnGoodsCalculateDetail)
};

// Reply of the cart calculation ("ReturnGoodsCalculateEntity" in the factory).
struct ReturnGoodsCalculateEntity {
    CASHIER_DETAIL_MEMBERS(ReturnGoodsCalculateDetail, qint64)

    CASHIER_RECORD(ReturnGoodsCalculateEntity)
};
