#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// Whether this cashier has an open shift.
struct QueryOpenShiftStatus {
    // A plain boolean, not a nested record: true when a shift is open.
    std::optional<bool> detail;
    std::optional<entity::Number> limit;
    std::optional<entity::Number> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<entity::Number> total;

    CASHIER_RECORD(QueryOpenShiftStatus)
};
