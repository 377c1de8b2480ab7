#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// The current state of one table, asked for when a table to settle lacks its order or guests.
struct SingleTableInfo {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QString> tableStatus;
    std::optional<QString> busiOrderId;
    std::optional<qint64> peopleNowNum;

    CASHIER_RECORD(SingleTableInfo)
};
