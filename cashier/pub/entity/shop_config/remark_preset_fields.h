#pragma once

// The field groups of a preset remark (RemarkPreset): the grouped presets read "source" between the
// two, the flat list goes straight on. Only the two records' .cpp files include this.

#include "pub/entity/base/record_meta.h"

// "createTime" to "shopId".
CASHIER_FIELD_GROUP(remarkPresetHeadFields)
{
    return {
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(id),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(remarkTypeId),
        CASHIER_FIELD(shopId),
    };
}

// "status" to "updateUser".
CASHIER_FIELD_GROUP(remarkPresetTailFields)
{
    return {CASHIER_FIELD(status), CASHIER_FIELD(updateTime), CASHIER_FIELD(updateUser)};
}
