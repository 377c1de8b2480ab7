#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// A selectable table area of the stall management pages.
struct SelectedItemInfo {
    std::optional<QString> areaId;
    std::optional<QString> name;
    std::optional<bool> selected;

    CASHIER_RECORD(SelectedItemInfo)
};
