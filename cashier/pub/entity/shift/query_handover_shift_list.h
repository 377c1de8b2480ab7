#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/shift/shift_header.h"

#include <QString>
#include <optional>

// The header of one shift. Times are milliseconds since the Unix epoch, amounts fen.
struct QueryHandoverShiftList {
    // The shift (without the amounts of the collection statistics' record of the same name).
    struct HandoverShiftList : ShiftHeader {
        CASHIER_RECORD(HandoverShiftList)
    };

    // Always writes "handoverShiftList", as null when there is no shift.
    struct Detail {
        std::optional<HandoverShiftList> handoverShiftList;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(QueryHandoverShiftList)
};
