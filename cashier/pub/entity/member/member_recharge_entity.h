#pragma once

#include "pub/entity/base/reply_shapes.h"

// The recharge order of one member recharge and its payment.
struct MemberRechargeDetail {
    std::optional<qint64> amount;
    std::optional<QString> busiOrderId; // polled while the payment is under way
    std::optional<QString> orderId;
    std::optional<QString> orderStatus;
    std::optional<qint64> payAmount;
    std::optional<QString> payId;       // closes an unfinished payment together with busiOrderId
    std::optional<QString> payStatus;   // "0", "1" under way, "2" paid, anything else failed

    CASHIER_RECORD(MemberRechargeDetail)
};

// Reply of "shop/tessaryBusi/v1/vipRecharge".
struct MemberRechargeEntity {
    CASHIER_DETAIL_MEMBERS(MemberRechargeDetail, qint64)
    CASHIER_RECORD(MemberRechargeEntity)
};
