#include "pub/entity/coupon/vouches_verify_prepare.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(VouchesVerifyVoucheModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("VouchesVerifyVoucheModel", entity::Style::generated, {
        CASHIER_FIELD(count),
        CASHIER_FIELD(couponBuyPrice),
        CASHIER_FIELD(couponCode),
        CASHIER_FIELD(couponCodeList),
        CASHIER_FIELD(couponId),
        CASHIER_FIELD(dealId),
        CASHIER_FIELD(ksOrderId),
        CASHIER_FIELD(minConsume),
        CASHIER_FIELD(originPrice),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(skuIdList).onlyLists(),
        CASHIER_FIELD(title),
        CASHIER_FIELD(type),
        CASHIER_FIELD(chnOpenId),
    });
    return m;
}

CASHIER_RECORD_IMPL(VouchesVerifyPrepare)
{
    static const entity::RecordMeta m = entity::RecordMeta("VouchesVerifyPrepare", entity::Style::generated, {
        CASHIER_FIELD(data),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(VouchesVerifyPrepare);
