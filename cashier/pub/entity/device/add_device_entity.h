#pragma once

#include "pub/entity/base/reply_shapes.h"

// The reply of the device registration.
struct AddDeviceEntity {
    struct Detail {
        std::optional<QString> connectStatus;
        std::optional<qint64> createTime;
        std::optional<QString> deviceId; // the cashier id to keep
        std::optional<QString> deviceSn;
        std::optional<QString> deviceType;
        std::optional<QString> merchId;
        std::optional<QString> shopId;
        std::optional<QString> status;
        std::optional<qint64> updateTime;
        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(AddDeviceEntity)
};
