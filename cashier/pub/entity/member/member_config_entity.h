#pragma once

#include "pub/entity/base/record_io.h"

// The merchant's member configuration, reply of "vip/memberMgt/v1/getMemberConfig". The program acts
// on `memberDiscountRule` only: "1" (also an empty value or no configuration) being a member is
// enough for member benefits, "2" member benefits depend on the member paying the bill. The other
// fields are carried and written back.
struct MemberConfigData {
    std::optional<QString> configId;
    std::optional<QString> deductType;
    std::optional<QString> memberDiscountRule;
    std::optional<QString> memberRechargeMode;
    std::optional<QString> memberStoreNotice;
    std::optional<QString> onlineRegisterEnable;
    std::optional<QString> paymentBecomeMember;
    std::optional<QString> rechargeSettleMode;
    std::optional<QString> scoreReset;
    std::optional<QString> scoreResetType;
    std::optional<QString> smsSwitch;
    std::optional<QString> vipPriceType;

    CASHIER_RECORD(MemberConfigData)
};

struct MemberConfigEntity {
    // Empty when the reply has no configuration; callers treat that as no result.
    std::optional<MemberConfigData> data;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<bool> success;

    CASHIER_RECORD(MemberConfigEntity)
};
