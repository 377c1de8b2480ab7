#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QString>
#include <optional>

// Whether the cashier's open shift has business data, asked on logout.
struct QueryShiftDataStatus {
    struct Detail {
        // true: transactions took place in the open shift; false: nothing to hand over.
        std::optional<bool> dataStatus;
        // The open shift; empty when none is open.
        std::optional<QString> shiftListId;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, entity::Number)
    CASHIER_RECORD(QueryShiftDataStatus)
};
