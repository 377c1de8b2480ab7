#pragma once

#include "pub/entity/base/reply_shapes.h"

// The SMS settings of goods storage.
struct QueryStoreSmsConfigEntity {
    struct Detail {
        std::optional<QString> storeSmsConfig;     // "1" on, "0" off
        std::optional<QString> storeTempSmsConfig; // whole number as text, "0" when not set
        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, entity::Number)
    CASHIER_RECORD(QueryStoreSmsConfigEntity)
};
