/*
 * Maps the reply for one member order to and from JSON through three nested field tables. The
 * reply's table takes in the shared reply fields, the order's table lists the order's own keys,
 * and the coupon's table serves the elements of the order's "coupon" list. Each table is a
 * function-local static, built on the first call and then reused.
 */
#include "pub/entity/member/member_order_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(MemberOrderEntityData::Coupon)
{
    static const entity::RecordMeta m("Coupon", entity::Style::handWritten, {
        CASHIER_FIELD(count), CASHIER_FIELD(couponType), CASHIER_FIELD(couponName), CASHIER_FIELD(couponId),
    });
    return m;
}

CASHIER_RECORD_IMPL(MemberOrderEntityData)
{
    // "coupon" needs writeEmptyAs(nullptr) because a list in the hand-written style is otherwise
    // left out when empty; with the mark the key stays and holds null.
    static const entity::RecordMeta m("MemberOrderEntityData", entity::Style::handWritten, {
        CASHIER_FIELD(balanceActual), CASHIER_FIELD(balancePresent), CASHIER_FIELD(balanceSum),
        CASHIER_FIELD(createTime), CASHIER_FIELD(growthAttain), CASHIER_FIELD(levelId), CASHIER_FIELD(levelName),
        CASHIER_FIELD(memberId), CASHIER_FIELD(memberName), CASHIER_FIELD(memberTel).secret(),
        CASHIER_FIELD(merchId), CASHIER_FIELD(merchName), CASHIER_FIELD(operatorId), CASHIER_FIELD(operatorName),
        CASHIER_FIELD(orderId), CASHIER_FIELD(orgNo), CASHIER_FIELD(rechargeActual),
        CASHIER_FIELD(rechargePresent), CASHIER_FIELD(rechargeSun), CASHIER_FIELD(remark),
        CASHIER_FIELD(scoreAttain), CASHIER_FIELD(shopId), CASHIER_FIELD(shopName), CASHIER_FIELD(someoneOrderId),
        CASHIER_FIELD(status), CASHIER_FIELD(type), CASHIER_FIELD(updateTime), CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(cardNo).secret(), CASHIER_FIELD(coupon).writeEmptyAs(nullptr),
    });
    return m;
}

CASHIER_RECORD_IMPL(MemberOrderEntity)
{
    static const entity::RecordMeta m("MemberOrderEntity", entity::Style::handWritten, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(MemberOrderEntity);
