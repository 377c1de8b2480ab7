#include "pub/entity/coupon/verification_coupon_first_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CouponInfoWithTable)
{
    static const entity::RecordMeta m("CouponInfoWithTable", entity::Style::generated, {
        CASHIER_FIELD(verificationRecordId), CASHIER_FIELD(tableId), CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(goodsId), CASHIER_FIELD(skuId), CASHIER_FIELD(num),
    });
    return m;
}

CASHIER_RECORD_IMPL(VerificationCouponFirstList)
{
    static const entity::RecordMeta m("VerificationCouponFirstList", entity::Style::generated, {
        CASHIER_FIELD(retCode).required(), CASHIER_FIELD(retMsg).required(), CASHIER_FIELD(rows),
    });
    return m;
}
CASHIER_FACTORY_ROW(VerificationCouponFirstList);
