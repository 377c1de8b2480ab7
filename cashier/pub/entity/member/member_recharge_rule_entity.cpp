/*
 * Describes the reply with a recharge activity as four nested tables: the reply holds the
 * activity, the activity its rules, and a rule its coupons. Only the outermost type has a factory
 * row here; the others are reached through the fields that contain them.
 */
#include "pub/entity/member/member_recharge_rule_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(MemberRechargeRuleData::RechargeRuleDtoList::Coupons)
{
    static const entity::RecordMeta m("Coupons", entity::Style::handWritten, {
        CASHIER_FIELD(count), CASHIER_FIELD(couponId), CASHIER_FIELD(couponName), CASHIER_FIELD(couponType),
    });
    return m;
}

CASHIER_RECORD_IMPL(MemberRechargeRuleData::RechargeRuleDtoList)
{
    // Table order is the order of reading and writing, so "status" has to stay ahead of "coupons".
    // A rule with rechargeActual 10000 and rechargePresent 500 means 100 yuan paid and 5 yuan
    // given on top.
    static const entity::RecordMeta m("RechargeRuleDtoList", entity::Style::handWritten, {
        CASHIER_FIELD(growthAttain), CASHIER_FIELD(rechargeActual), CASHIER_FIELD(ratioPresent),
        CASHIER_FIELD(rechargeId), CASHIER_FIELD(rechargePresent), CASHIER_FIELD(rechargeRuleId),
        CASHIER_FIELD(scoreAttain), CASHIER_FIELD(status), CASHIER_FIELD(coupons),
    });
    return m;
}

CASHIER_RECORD_IMPL(MemberRechargeRuleData)
{
    static const entity::RecordMeta m("MemberRechargeRuleData", entity::Style::handWritten, {
        CASHIER_FIELD(endTime), CASHIER_FIELD(name), CASHIER_FIELD(rechargeId), CASHIER_FIELD(rechargeRuleDTOList),
        CASHIER_FIELD(reduceType), CASHIER_FIELD(startTime), CASHIER_FIELD(type),
    });
    return m;
}

CASHIER_RECORD_IMPL(MemberRechargeRuleEntity)
{
    static const entity::RecordMeta m("MemberRechargeRuleEntity", entity::Style::handWritten, {CASHIER_DATA_REPLY_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(MemberRechargeRuleEntity);
