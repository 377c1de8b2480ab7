#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// One marketing activity that a cashier can apply to a sale.
struct CashierActListEntityData {
    // A cart keeps the chosen activity by this id and sends it as "actId".
    std::optional<QString> activityId;
    std::optional<QString> activityName;
    std::optional<QString> activityType;
    std::optional<QString> activityTypeName;
    // "0": cannot be combined with member benefits.
    std::optional<QString> isUnionVip;
    // "0": cannot be combined with a manual order discount or reduction.
    std::optional<QString> isUnionManual;
    std::optional<qint64> createTime;
    std::optional<qint64> updateTime;

    CASHIER_RECORD(CashierActListEntityData)
};

// The marketing activities available to the cashier, under "data".
struct CashierActListEntity {
    std::optional<QList<CashierActListEntityData>> data;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(CashierActListEntity)
};
