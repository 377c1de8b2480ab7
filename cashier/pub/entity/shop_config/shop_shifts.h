#pragma once

#include "pub/entity/base/record_io.h"

// One shift definition of the shop.
struct ShopShifts {
    std::optional<QString> endTime;
    std::optional<QString> shiftId;
    std::optional<QString> shiftName;
    std::optional<QString> startTime;
    CASHIER_RECORD(ShopShifts)
};
