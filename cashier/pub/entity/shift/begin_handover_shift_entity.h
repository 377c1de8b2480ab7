#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QString>
#include <optional>

// The pre-check of handing over the open shift.
struct BeginHandoverShiftEntity {
    struct Detail {
        // Orders of the shift not settled yet; below 1 (or empty) the handover goes straight on.
        std::optional<qint64> notFinishOrderNum;
        // "1": the shop lets the shift be handed over while such orders remain.
        std::optional<QString> notFinishedOrderFlag;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(BeginHandoverShiftEntity)
};
