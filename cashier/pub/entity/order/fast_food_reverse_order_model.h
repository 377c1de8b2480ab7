#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>

#include <optional>

// The answer to reopening a settled fast-food order: the envelope and the reopened order's id.
struct FastFoodReverseOrderModel {
    struct Detail {
        std::optional<QString> busiOrderId;

        CASHIER_RECORD(Detail)
    };

    std::optional<Detail> detail;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(FastFoodReverseOrderModel)
};
