#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QString>
#include <optional>

// The cashier's open shift. Times are milliseconds since the Unix epoch.
struct QueryOpenShiftList {
    struct Detail {
        std::optional<QString> createUser;
        std::optional<QString> createUserName;
        // End of the statistics period; when empty, handover and statistics requests send now.
        std::optional<qint64> handoverEndTime;
        std::optional<qint64> handoverStartTime;
        std::optional<qint64> notHandoverShiftNum;
        std::optional<QString> shiftListId;
        std::optional<qint64> finishOrderNum;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(QueryOpenShiftList)
};
