#pragma once

#include "pub/entity/base/data_reply_shape.h"

// One recharge activity with the rules the member recharge dialog offers.
struct MemberRechargeRuleData {
    // One recharge rule. "status" is read and written before "coupons".
    struct RechargeRuleDtoList {
        // A coupon given with the recharge.
        struct Coupons {
            std::optional<qint64> count;
            std::optional<QString> couponId;
            std::optional<QString> couponName;
            std::optional<QString> couponType;
            CASHIER_RECORD(Coupons)
        };

        std::optional<qint64> growthAttain;
        std::optional<qint64> rechargeActual;  // fen the member pays: the recharge's charge amount
        std::optional<qint64> ratioPresent;
        std::optional<QString> rechargeId;
        std::optional<qint64> rechargePresent; // gift fen added to the balance
        std::optional<QString> rechargeRuleId;
        std::optional<qint64> scoreAttain;
        std::optional<QString> status;         // "1": deactivated, cannot be chosen
        std::optional<QList<Coupons>> coupons;
        CASHIER_RECORD(RechargeRuleDtoList)
    };

    std::optional<QString> endTime;
    std::optional<QString> name;
    std::optional<QString> rechargeId;
    std::optional<QList<RechargeRuleDtoList>> rechargeRuleDTOList;
    std::optional<QString> reduceType;
    std::optional<QString> startTime;
    std::optional<QString> type;

    CASHIER_RECORD(MemberRechargeRuleData)
};

// Reply of "vip/memberMgt/v1/getMemberRecharge".
struct MemberRechargeRuleEntity {
    CASHIER_DATA_REPLY_MEMBERS(MemberRechargeRuleData)
    CASHIER_RECORD(MemberRechargeRuleEntity)
};
