#pragma once

#include "pub/constants/flag_codes.h"
#include "pub/entity/base/record_io.h"
#include "pub/entity/codes/member_coupon_type.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One goods (SKU) or goods group that a coupon's goods range names. An entry without "skuName" is a
// goods group.
struct ApplicableGoodsLinkId {
    std::optional<QString> skuName;
    std::optional<qint64> price; // fen
    std::optional<QString> skuId;
    std::optional<QString> groupName;
    std::optional<QString> groupId;

    bool isGroup() const { return !skuName.has_value(); }

    CASHIER_RECORD(ApplicableGoodsLinkId)
};

// One time-of-day window of a coupon, bounds as the server formats them.
struct ApplicableTime {
    std::optional<QString> start;
    std::optional<QString> end;

    CASHIER_RECORD(ApplicableTime)
};

struct ApplicableShopList {
    std::optional<QString> shopId;
    std::optional<QString> shopName;

    CASHIER_RECORD(ApplicableShopList)
};

// One coupon of a member: a cash coupon ("couponType" "0001") worth `couponAmount`, or a goods
// coupon redeeming `couponBindSkuId`. The pre-check and the bill preview mark it usable with
// "used" "1". Two records are the same coupon when their `couponEntityId` values are equal.
struct CouponEntity {
    std::optional<QStringList> applicableChannel; // "1" scan-code, "2" cashier, "3" takeaway, "4" self-service
    std::optional<QList<ApplicableGoodsLinkId>> applicableGoodsLinkId;
    std::optional<QString> applicableGoodsLinkType;
    std::optional<QString> applicableGoodsRange; // "0" all, "1" linked only, "2" all but linked, else the bound SKU
    std::optional<QList<ApplicableTime>> applicableTime;
    std::optional<QStringList> applicableWeek; // "1" Monday .. "7" Sunday
    std::optional<qint64> couponAmount;        // fen
    std::optional<QString> couponBindSkuId;
    std::optional<QString> couponBindSkuName;
    std::optional<QString> couponCode;
    std::optional<QString> couponEntityId;
    std::optional<QString> couponName;
    std::optional<QString> couponType;
    std::optional<QString> effectiveTimeEnd;
    std::optional<QString> effectiveTimeStart;
    std::optional<QString> isThreshold; // "0": no minimum spend
    std::optional<qint64> lowerThreshold; // fen
    std::optional<QString> merchId;
    std::optional<QString> shopId;
    std::optional<QString> status;
    std::optional<QString> used; // "1": usable on the current order
    std::optional<QString> msgCode;
    std::optional<QString> msg;
    std::optional<QList<ApplicableShopList>> applicableShopList;

    CouponEntity() = default;
    // The placeholder of a coupon that the bill preview reports as applied: every other field is
    // empty, the two text lists included.
    CouponEntity(std::optional<QString> couponEntityId, std::optional<QString> couponName, std::optional<QString> used);

    bool isCashCoupon() const { return couponType == MemberCouponType::cash; }
    bool hasThreshold() const { return isThreshold.value_or(QString()) != Flag::no && isThreshold; }
    bool isUsable() const { return used == Flag::yes; }
    // Same coupon instance (two absent ids count as equal).
    static bool sameCoupon(const std::optional<CouponEntity> &a, const std::optional<CouponEntity> &b);

    CASHIER_RECORD(CouponEntity)
};

// Reply of the coupon pre-check: the coupons sent, each marked usable or not.
struct CouponPreCheckEntity {
    std::optional<QList<CouponEntity>> couponCheckList;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(CouponPreCheckEntity)
};
