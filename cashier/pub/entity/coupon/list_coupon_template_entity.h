#pragma once

// The shop's coupon templates, offered as coupons given with a member recharge.

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One coupon template; its writer's map goes out with the recharge request.
struct CouponList {
    std::optional<QStringList> applicableChannel;
    std::optional<entity::Number> couponAmount;
    std::optional<QString> couponBindSkuId;
    std::optional<QString> couponBindSkuName;
    std::optional<QString> couponName;
    std::optional<QString> couponTemplateId;
    std::optional<QString> couponType;
    std::optional<QString> createTime;
    std::optional<QString> effectiveTime;
    std::optional<QString> effectiveTimeType;
    std::optional<QString> failureReason;
    std::optional<entity::Number> issuedNumbers;
    std::optional<entity::Number> usedNumbers;
    // How many coupons of the template to give, a text: "1" when ticked, "0" unticks.
    std::optional<QString> count;

    CASHIER_RECORD(CouponList)
};

namespace list_coupon_template {

struct Data {
    std::optional<QList<CouponList>> items;
    std::optional<entity::Number> limit;
    std::optional<entity::Number> offset;
    std::optional<entity::Number> total;

    CASHIER_RECORD(Data)
};

} // namespace list_coupon_template

// The reply of "marketing/market-coupon/v1/listCouponTemplate".
struct ListCouponTemplateEntity {
    std::optional<list_coupon_template::Data> data;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(ListCouponTemplateEntity)
};
