#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// One table area as the area list and the stall detail name it.
struct AreaInfos {
    std::optional<QString> areaId;
    std::optional<QString> areaName;
    std::optional<QString> status;

    CASHIER_RECORD(AreaInfos)
};
