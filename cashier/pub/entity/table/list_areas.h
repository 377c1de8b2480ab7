#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/table/area_infos.h"

// The shop's table areas, offered as choices when a stall is created.
struct ListAreas {
    CASHIER_PAGED_LIST_MEMBERS(AreaInfos, qint64)
    CASHIER_RECORD(ListAreas)
};
