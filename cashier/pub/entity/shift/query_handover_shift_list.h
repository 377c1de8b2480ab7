#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QString>
#include <optional>

// The header of one shift. Times are milliseconds since the Unix epoch, amounts fen.
struct QueryHandoverShiftList {
    // The shift (without the amounts of the collection statistics' record of the same name).
    struct HandoverShiftList {
        std::optional<qint64> createTime;
        std::optional<QString> createUser;
        std::optional<QString> createUserName;
        // Daily end of the shift definition, "HH:mm".
        std::optional<QString> endTime;
        // "0" open handover, "1" blind handover.
        std::optional<QString> handoverModel;
        std::optional<qint64> handoverStartTime;
        std::optional<QString> handoverType;
        std::optional<QString> merchId;
        std::optional<qint64> pettyCash;
        std::optional<QString> shiftId;
        std::optional<QString> shiftListId;
        std::optional<QString> shiftName;
        // "0" not handed over, "1" handed over.
        std::optional<QString> shiftStatus;
        std::optional<QString> shopId;
        std::optional<QString> startTime;
        std::optional<qint64> updateTime;
        std::optional<QString> updateUser;
        std::optional<qint64> handoverEndTime;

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
