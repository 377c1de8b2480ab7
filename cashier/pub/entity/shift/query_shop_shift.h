#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/shop_config/shop_shifts.h"

#include <optional>

// The shop's shift definitions, in the server's order.
struct QueryShopShift {
    CASHIER_PAGED_LIST_MEMBERS(ShopShifts, entity::Number)
    CASHIER_RECORD(QueryShopShift)
};
