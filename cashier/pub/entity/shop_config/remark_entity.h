#pragma once

// A flat paged list of preset remarks.

#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/shop_config/remark_preset.h"

// One preset in the flat list: the keys of a grouped preset without "source".
struct RemarkRows : RemarkPreset {
    CASHIER_RECORD(RemarkRows)
};

struct RemarkEntity {
    CASHIER_PAGED_LIST_MEMBERS(RemarkRows, qint64)
    CASHIER_RECORD(RemarkEntity)
};
