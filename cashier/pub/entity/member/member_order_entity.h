#pragma once

#include "pub/entity/base/data_reply_shape.h"

// One member order (a recharge, a consumption, their cancellations and refunds, an import), shown in
// the detail drawer of the member transactions. Built empty with `MemberOrderEntityData{}`.
struct MemberOrderEntityData {
    // A coupon given with the order, shown as its name, "*" and its count.
    struct Coupon {
        std::optional<qint64> count;
        std::optional<QString> couponType;
        std::optional<QString> couponName;
        std::optional<QString> couponId;
        CASHIER_RECORD(Coupon)
    };

    std::optional<qint64> balanceActual;
    std::optional<qint64> balancePresent;
    std::optional<qint64> balanceSum;
    std::optional<qint64> createTime;
    std::optional<qint64> growthAttain;
    std::optional<QString> levelId;
    std::optional<QString> levelName;
    std::optional<QString> memberId;
    std::optional<QString> memberName;
    std::optional<QString> memberTel;
    std::optional<QString> merchId;
    std::optional<QString> merchName;
    std::optional<QString> operatorId;
    std::optional<QString> operatorName;
    std::optional<QString> orderId;
    std::optional<QString> orgNo;
    std::optional<qint64> rechargeActual;
    std::optional<qint64> rechargePresent;
    std::optional<qint64> rechargeSun;
    std::optional<QString> remark;
    std::optional<qint64> scoreAttain;
    std::optional<QString> shopId;
    std::optional<QString> shopName;
    std::optional<QString> someoneOrderId; // the business order behind the member order
    std::optional<QString> status;         // "4" stops the cancellation of a recharge
    std::optional<QString> type;           // "1" recharge ... "6" member import
    std::optional<qint64> updateTime;
    std::optional<QString> countryDialCode;
    std::optional<QString> cardNo;
    std::optional<QList<Coupon>> coupon;   // written as null when empty

    CASHIER_RECORD(MemberOrderEntityData)
};

// Reply of "vip/memberMgt/v1/getMemberOrder".
struct MemberOrderEntity {
    CASHIER_DATA_REPLY_MEMBERS(MemberOrderEntityData)

    CASHIER_RECORD(MemberOrderEntity)
};
