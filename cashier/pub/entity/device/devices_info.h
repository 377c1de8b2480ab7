#pragma once

#include "pub/entity/base/reply_shapes.h"

// This device as the server knows it.
struct DevicesInfo {
    struct Detail {
        std::optional<QString> bindPrintType; // "0" not bound, "1" network printing / main cashier
        std::optional<QString> connectStatus;
        std::optional<qint64> createTime;
        std::optional<QString> deviceId;      // the cashier id
        std::optional<QString> deviceSn;
        std::optional<QString> deviceType;
        std::optional<QString> merchId;
        std::optional<QString> shopId;
        std::optional<QString> status;
        std::optional<QString> takeoutType;   // "0" not bound, "1" takes delivery-platform orders
        std::optional<qint64> updateTime;
        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(DevicesInfo)
};
