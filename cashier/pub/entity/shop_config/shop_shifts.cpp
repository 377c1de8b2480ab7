#include "pub/entity/shop_config/shop_shifts.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ShopShifts)
{
    static const entity::RecordMeta m("ShopShifts", entity::Style::handWritten, {
        CASHIER_FIELD(endTime), CASHIER_FIELD(shiftId), CASHIER_FIELD(shiftName), CASHIER_FIELD(startTime),
    });
    return m;
}
