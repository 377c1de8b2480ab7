#include "pub/entity/member/list_coupon_entity_member.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ListCouponEntityMember::Data)
{
    static const entity::RecordMeta m("Data", entity::Style::handWritten, {
        CASHIER_FIELD(items),
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(total),
    });
    return m;
}

CASHIER_RECORD_IMPL(ListCouponEntityMember)
{
    static const entity::RecordMeta m("ListCouponEntityMember", entity::Style::handWritten, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(ListCouponEntityMember);
