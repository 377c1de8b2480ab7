/*
 * Describes the two voucher records to the entity layer by naming their fields, each in one static
 * RecordMeta that is built on the first call and shared by later ones. A field added to either
 * struct needs its own CASHIER_FIELD line here to be part of the description.
 */
#include "module/vouches_verify/after_coupon_prepare_entity.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CouponSkuInfo)
{
    static const entity::RecordMeta m = entity::RecordMeta("CouponSkuInfo", entity::Style::handWritten, {
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(skuId),
    });
    return m;
}

CASHIER_RECORD_IMPL(AfterCouponPrepareEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("AfterCouponPrepareEntity", entity::Style::handWritten, {
        CASHIER_FIELD(couponCode),
        CASHIER_FIELD(couponInfo),
        CASHIER_FIELD(couponCodeList),
        CASHIER_FIELD(title),
        CASHIER_FIELD(skuList),
        CASHIER_FIELD(originPrice),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(couponBuyPrice),
        CASHIER_FIELD(deductionPrice),
        CASHIER_FIELD(count),
        CASHIER_FIELD(minConsume),
        CASHIER_FIELD(type),
        CASHIER_FIELD(skuIdList),
    });
    return m;
}
