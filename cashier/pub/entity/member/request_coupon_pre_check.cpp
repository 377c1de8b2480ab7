/*
 * Builds the JSON body of the coupon pre-check from the order's goods lines and the member's
 * coupons. The goods table is defined here, while the coupons use the CouponEntity record from the
 * included header.
 */
#include "pub/entity/member/request_coupon_pre_check.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(RequestCouponPreCheck::Goods)
{
    static const entity::RecordMeta m("Goods", entity::Style::handWritten, {
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(realAmount),
    });
    return m;
}

CASHIER_RECORD_IMPL(RequestCouponPreCheck)
{
    static const entity::RecordMeta m("RequestCouponPreCheck", entity::Style::handWritten, {
        CASHIER_FIELD(goodsList),
        CASHIER_FIELD(couponEntityList),
        CASHIER_FIELD(channel),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
    });
    return m;
}

QString requestGoodsCalculateToJson(const RequestCouponPreCheck &request)
{
    // dump() without an indent gives compact text on one line, and fromStdString decodes it as
    // UTF-8.
    return QString::fromStdString(request.toJson().dump());
}
