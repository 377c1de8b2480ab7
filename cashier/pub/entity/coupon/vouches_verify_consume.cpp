#include "pub/entity/coupon/vouches_verify_consume.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(VouchesVerifyConsumeModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("VouchesVerifyConsumeModel", entity::Style::generated, {
        CASHIER_FIELD(couponCodeList),
        CASHIER_FIELD(couponConsumeTime),
        CASHIER_FIELD(couponName),
        CASHIER_FIELD(couponOriginalValue),
        CASHIER_FIELD(couponSalePrice),
        CASHIER_FIELD(couponType),
        CASHIER_FIELD(message),
        CASHIER_FIELD(payId),
        CASHIER_FIELD(skuIdList).onlyLists(),
        CASHIER_FIELD(status),
    });
    return m;
}

CASHIER_RECORD_IMPL(VouchesVerifyConsume)
{
    static const entity::RecordMeta m = entity::RecordMeta("VouchesVerifyConsume", entity::Style::generated, {
        CASHIER_FIELD(data),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(VouchesVerifyConsume);
