#pragma once

#include "pub/entity/base/record_io.h"

// One line of an order's operation log.
struct OperationLogItem {
    std::optional<QString> optTime;
    std::optional<QString> optUser;
    std::optional<QString> optDevice;
    std::optional<QString> optContent;
    CASHIER_RECORD(OperationLogItem)
};

struct OperationLogEntity {
    std::optional<QList<OperationLogItem>> rows;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    CASHIER_RECORD(OperationLogEntity)
};
