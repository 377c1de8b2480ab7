#include "pub/entity/coupon/list_coupon_template_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CouponList)
{
    static const entity::RecordMeta m = entity::RecordMeta("CouponList", entity::Style::handWritten, {
        CASHIER_FIELD(applicableChannel),
        CASHIER_FIELD(couponAmount),
        CASHIER_FIELD(couponBindSkuId),
        CASHIER_FIELD(couponBindSkuName),
        CASHIER_FIELD(couponName),
        CASHIER_FIELD(couponTemplateId),
        CASHIER_FIELD(couponType),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(effectiveTime),
        CASHIER_FIELD(effectiveTimeType),
        CASHIER_FIELD(failureReason),
        CASHIER_FIELD(issuedNumbers),
        CASHIER_FIELD(usedNumbers),
        CASHIER_FIELD(count),
    });
    return m;
}

namespace list_coupon_template {

CASHIER_RECORD_IMPL(Data)
{
    static const entity::RecordMeta m = entity::RecordMeta("Data", entity::Style::handWritten, {
        CASHIER_FIELD(items),
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(total),
    });
    return m;
}

} // namespace list_coupon_template

CASHIER_RECORD_IMPL(ListCouponTemplateEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("ListCouponTemplateEntity", entity::Style::handWritten, {
        CASHIER_FIELD(data),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(ListCouponTemplateEntity);
