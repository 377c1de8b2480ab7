/*
 * Describes an option's three fields; `selected` is among them, so the mark is part of the
 * record's JSON.
 */
#include "pub/entity/table/selected_item_info.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(SelectedItemInfo)
{
    static const entity::RecordMeta m = entity::RecordMeta("SelectedItemInfo", entity::Style::handWritten, {
        CASHIER_FIELD(areaId),
        CASHIER_FIELD(name),
        CASHIER_FIELD(selected),
    });
    return m;
}
