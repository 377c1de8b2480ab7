#include "pub/entity/coupon/coupon_prepare_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CouponPrepareDetail)
{
    static const entity::RecordMeta m = entity::RecordMeta("CouponPrepareDetail", entity::Style::handWritten, {
        CASHIER_FIELD(dealId),
        CASHIER_FIELD(originPrice),
        CASHIER_FIELD(title),
        CASHIER_FIELD(count),
        CASHIER_FIELD(minConsume),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(couponBuyPrice),
        CASHIER_FIELD(couponCode).secret(),
        CASHIER_FIELD(type),
        CASHIER_FIELD(couponId),
        CASHIER_FIELD(skuIdList),
        CASHIER_FIELD(couponCodeList).secret(),
        CASHIER_FIELD(ksOrderId),
        CASHIER_FIELD(deductionPrice),
        CASHIER_FIELD(chnOpenId),
    }).withWriteOrder({
        "dealId", "originPrice", "title", "count", "minConsume", "salePrice", "couponBuyPrice", "couponCode", "type",
        "couponId", "skuIdList", "couponCodeList", "ksOrderId", "chnOpenId", "deductionPrice",
    });
    return m;
}

CASHIER_RECORD_IMPL(CouponPrepareEntity)
{
    static const entity::RecordMeta m("CouponPrepareEntity", entity::Style::handWritten, {
        CASHIER_FIELD(detail),
    });
    return m;
}
CASHIER_FACTORY_ROW(CouponPrepareEntity);
