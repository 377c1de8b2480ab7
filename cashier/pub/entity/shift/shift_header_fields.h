#pragma once

// The field group of a shift header (ShiftHeader), in the order of the shift header and the shift
// history. Only the .cpp files of those records include this.

#include "pub/entity/base/record_meta.h"

CASHIER_FIELD_GROUP(shiftHeaderFields)
{
    return {
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(createUserName),
        CASHIER_FIELD(endTime),
        CASHIER_FIELD(handoverModel),
        CASHIER_FIELD(handoverStartTime),
        CASHIER_FIELD(handoverType),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(pettyCash),
        CASHIER_FIELD(shiftId),
        CASHIER_FIELD(shiftListId),
        CASHIER_FIELD(shiftName),
        CASHIER_FIELD(shiftStatus),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(startTime),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(updateUser),
        CASHIER_FIELD(handoverEndTime),
    };
}
