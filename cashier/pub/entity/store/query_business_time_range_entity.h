#pragma once

#include "pub/entity/base/reply_shapes.h"

// The business-day range of the report pages.
struct QueryBusinessTimeRangeEntity {
    struct Detail {
        std::optional<QString> startDateTime;
        std::optional<QString> endDateTime;
        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(QueryBusinessTimeRangeEntity)
};
