#include "pub/entity/member/coupon_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ApplicableGoodsLinkId)
{
    static const entity::RecordMeta m("ApplicableGoodsLinkId", entity::Style::handWritten, {
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(price),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(groupName),
        CASHIER_FIELD(groupId),
    });
    return m;
}

CASHIER_RECORD_IMPL(ApplicableTime)
{
    static const entity::RecordMeta m("ApplicableTime", entity::Style::handWritten, {
        CASHIER_FIELD(start),
        CASHIER_FIELD(end),
    });
    return m;
}

CASHIER_RECORD_IMPL(ApplicableShopList)
{
    static const entity::RecordMeta m("ApplicableShopList", entity::Style::handWritten, {
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(shopName),
    });
    return m;
}

// Hand-written style: a missing text list reads as an empty one and every scalar is written (null
// when empty); the object lists are written only when present.
CASHIER_RECORD_IMPL(CouponEntity)
{
    static const entity::RecordMeta m("CouponEntity", entity::Style::handWritten, {
        CASHIER_FIELD(applicableChannel),
        CASHIER_FIELD(applicableGoodsLinkId),
        CASHIER_FIELD(applicableGoodsLinkType),
        CASHIER_FIELD(applicableGoodsRange),
        CASHIER_FIELD(applicableTime),
        CASHIER_FIELD(applicableWeek),
        CASHIER_FIELD(couponAmount),
        CASHIER_FIELD(couponBindSkuId),
        CASHIER_FIELD(couponBindSkuName),
        CASHIER_FIELD(couponCode),
        CASHIER_FIELD(couponEntityId),
        CASHIER_FIELD(couponName),
        CASHIER_FIELD(couponType),
        CASHIER_FIELD(effectiveTimeEnd),
        CASHIER_FIELD(effectiveTimeStart),
        CASHIER_FIELD(isThreshold),
        CASHIER_FIELD(lowerThreshold),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(status),
        CASHIER_FIELD(used),
        CASHIER_FIELD(msgCode),
        CASHIER_FIELD(msg),
        CASHIER_FIELD(applicableShopList),
    });
    return m;
}

CouponEntity::CouponEntity(std::optional<QString> couponEntityId, std::optional<QString> couponName,
                           std::optional<QString> used)
    : couponEntityId(std::move(couponEntityId)), couponName(std::move(couponName)), used(std::move(used))
{
}

bool CouponEntity::sameCoupon(const std::optional<CouponEntity> &a, const std::optional<CouponEntity> &b)
{
    // Compared in place: no coupon and a coupon without an id are the same (no id either way).
    static const std::optional<QString> none;
    const std::optional<QString> &idA = a ? a->couponEntityId : none;
    const std::optional<QString> &idB = b ? b->couponEntityId : none;
    return idA == idB;
}

CASHIER_RECORD_IMPL(CouponPreCheckEntity)
{
    static const entity::RecordMeta m("CouponPreCheckEntity", entity::Style::handWritten, {
        CASHIER_FIELD(couponCheckList),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(CouponPreCheckEntity);
