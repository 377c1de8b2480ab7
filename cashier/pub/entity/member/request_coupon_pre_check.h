#pragma once

#include "pub/entity/member/coupon_entity.h"

// Body of the coupon pre-check: the member's coupons as received with the goods lines of the
// current order. "channel" is always "2" (cashier ordering).
struct RequestCouponPreCheck {
    // One goods line of the order.
    struct Goods {
        std::optional<QString> skuId;
        std::optional<QString> groupId;
        std::optional<QString> realAmount; // the line's real price sum in fen, as decimal digits

        CASHIER_RECORD(Goods)
    };

    std::optional<QList<Goods>> goodsList;
    std::optional<QList<CouponEntity>> couponEntityList;
    std::optional<QString> channel = QStringLiteral("2");
    std::optional<QString> merchId;
    std::optional<QString> shopId;

    CASHIER_RECORD(RequestCouponPreCheck)
};

// The JSON text the pre-check call sends.
QString requestGoodsCalculateToJson(const RequestCouponPreCheck &request);
