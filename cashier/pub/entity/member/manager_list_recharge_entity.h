#pragma once

#include "pub/entity/base/data_reply_shape.h"

// One recharge activity of the shop.
struct ManagerListRechargeData {
    std::optional<QString> endTime;
    std::optional<QString> name;
    std::optional<QString> rechargeId;
    std::optional<QString> startTime;
    std::optional<QString> status; // "0" not started, "1" in progress, "2" ended, "3" disabled
    std::optional<QString> type;

    CASHIER_RECORD(ManagerListRechargeData)
};

// Reply of "vip/memberMgt/v1/listRecharge": the shop's recharge activities in server order.
struct ManagerListRechargeEntity {
    CASHIER_DATA_REPLY_MEMBERS(QList<ManagerListRechargeData>)

    CASHIER_RECORD(ManagerListRechargeEntity)
};
