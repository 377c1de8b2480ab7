/*
 * Maps the recharge reply and its payment detail to and from JSON; the detail is reached through
 * the reply's shared detail fields, and only the reply has a factory row here.
 */
#include "pub/entity/member/member_recharge_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(MemberRechargeDetail)
{
    static const entity::RecordMeta m("MemberRechargeDetail", entity::Style::handWritten, {
        CASHIER_FIELD(amount), CASHIER_FIELD(busiOrderId), CASHIER_FIELD(orderId), CASHIER_FIELD(orderStatus),
        CASHIER_FIELD(payAmount), CASHIER_FIELD(payId), CASHIER_FIELD(payStatus),
    });
    return m;
}

CASHIER_RECORD_IMPL(MemberRechargeEntity)
{
    static const entity::RecordMeta m("MemberRechargeEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(MemberRechargeEntity);
