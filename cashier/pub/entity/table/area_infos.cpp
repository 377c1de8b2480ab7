/*
 * Lists the three fields of an area in one description, built on the first call and reused
 * afterwards.
 */
#include "pub/entity/table/area_infos.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(AreaInfos)
{
    static const entity::RecordMeta m = entity::RecordMeta("AreaInfos", entity::Style::handWritten, {
        CASHIER_FIELD(areaId),
        CASHIER_FIELD(areaName),
        CASHIER_FIELD(status),
    });
    return m;
}
