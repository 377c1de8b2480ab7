#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// The marketing activity of a calculated cart or of a dine-in bill preview. `used` is 0 when the
// server did not apply it, and `msg` then says why.
struct Activity {
    std::optional<QString> activityId;
    std::optional<QString> activityName;
    std::optional<QString> activityType;
    std::optional<QString> activityTypeName;
    std::optional<QString> msg;
    std::optional<qint64> used;

    CASHIER_RECORD(Activity)
};
