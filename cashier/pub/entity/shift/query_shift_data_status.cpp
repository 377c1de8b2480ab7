#include "pub/entity/shift/query_shift_data_status.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryShiftDataStatus::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(dataStatus),
        CASHIER_FIELD(shiftListId),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryShiftDataStatus)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("QueryShiftDataStatus", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryShiftDataStatus);
