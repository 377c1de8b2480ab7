#pragma once

#include "pub/entity/base/reply_shapes.h"

// A list of storage locations. Registered with the record factory, but no server operation asks for
// it: the screens take their locations from the store list replies.
struct AccessLocationListBean {
    // One storage location.
    struct Rows {
        std::optional<qint64> createTime; // any number, whole part kept
        std::optional<QString> isDefault;
        std::optional<QString> merchId;
        std::optional<QString> shopId;
        std::optional<QString> source;
        std::optional<QString> status;
        std::optional<QString> storeId;
        std::optional<QString> storeName;
        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, qint64)
    CASHIER_RECORD(AccessLocationListBean)
};
