#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/order_discount.h"
#include "pub/entity/member/coupon_entity.h"

#include <QList>
#include <QString>
#include <optional>

// The whole cart as it is sent for calculation ("orderView") and for creating the order
// ("submitOrder"). The shop and merchant ids are the login record's when the request is built;
// "activityType" "2", "serviceType" "1" and "source" "2" are fixed, and the keys the counter never
// fills are always sent as null.
struct RequestGoodsCalculate {
    std::optional<QList<GoodsInfo>> goodsInfo; // left out when absent
    std::optional<QString> remark;
    std::optional<OrderDiscount> orderDiscount; // left out when absent
    std::optional<QString> shopId;
    std::optional<QString> merchId;
    std::optional<QString> tableId;
    std::optional<QString> tel; // the member's phone, or the member id when there is none
    std::optional<qint64> peopleNum;
    std::optional<QString> dishCode;
    std::optional<qint64> orderRealAmt; // fen
    std::optional<qint64> serviceFee;   // fen
    std::optional<qint64> packageFee;   // fen
    std::optional<qint64> orderAmt;     // fen
    std::optional<qint64> seqId;        // echoed by the answer; callers use the time in milliseconds
    std::optional<QString> actId;
    std::optional<QString> isUseAuto; // "1" the server chooses the activity
    std::optional<QString> wipeType;
    std::optional<QString> manualWipeType;
    std::optional<qint64> manualWipeAmt; // fen
    std::optional<bool> isUpdateInfo;
    std::optional<QString> countryDialCode;
    // The chosen member coupon, written by its own record; left out when absent.
    std::optional<CouponEntity> couponEntity;
    std::optional<QString> vipName;
    std::optional<QString> commissionStaffId;
    std::optional<QString> commissionStaffName;
    std::optional<QString> useMemberFlag; // "1" member benefits are used

    RequestGoodsCalculate() = default;
    // The first group is passed by every caller (a value may still be absent); the rest is optional.
    struct Args {
        std::optional<QString> actId = {};
        std::optional<QString> countryDialCode = {};
        std::optional<CouponEntity> couponEntity = {};
        std::optional<QList<GoodsInfo>> goodsInfo = {};
        std::optional<QString> isUseAuto = {};
        std::optional<qint64> manualWipeAmt = {};
        std::optional<QString> manualWipeType = {};
        std::optional<OrderDiscount> orderDiscount = {};
        std::optional<qint64> peopleNum = {};
        std::optional<QString> remark = {};
        std::optional<QString> tableId = {};
        std::optional<QString> tel = {};
        std::optional<QString> useMemberFlag = {};
        std::optional<QString> wipeType = {};
        // optional
        std::optional<QString> commissionStaffId = {};
        std::optional<QString> commissionStaffName = {};
        std::optional<QString> dishCode = {};
        std::optional<bool> isUpdateInfo = {};
        std::optional<qint64> orderAmt = {};
        std::optional<qint64> orderRealAmt = {};
        std::optional<qint64> packageFee = {};
        std::optional<qint64> seqId = {};
        std::optional<qint64> serviceFee = {};
        std::optional<QString> vipName = {};
    };
    explicit RequestGoodsCalculate(Args args);

    CASHIER_RECORD(RequestGoodsCalculate)
};

// The request body: the JSON text of the request's map.
QString requestGoodsCalculateToJson(const RequestGoodsCalculate &request);
