#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

// Business income by payment name for a period of the business analysis page.
struct PayNameStatisticsEntity {
    struct Rows {
        // Fen written as decimal digits in a text.
        std::optional<QString> businessIncome;
        // A count as text.
        std::optional<QString> orderCount;
        std::optional<QString> payName;

        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, entity::Number)
    CASHIER_RECORD(PayNameStatisticsEntity)
};
