#pragma once

#include "pub/entity/base/data_reply_shape.h"
#include "pub/entity/member/coupon_entity.h"

// One page of a member's coupons, reply of "marketing/market-coupon/v1/listCouponEntityByMember".
struct ListCouponEntityMember {
    struct Data {
        // The coupons in the server's order; absent or null leaves the field empty and the writer
        // leaves the key out.
        std::optional<QList<CouponEntity>> items;
        std::optional<qint64> limit;
        std::optional<qint64> offset;
        std::optional<qint64> total; // coupons in all pages
        CASHIER_RECORD(Data)
    };

    CASHIER_DATA_REPLY_MEMBERS(Data)

    CASHIER_RECORD(ListCouponEntityMember)
};
