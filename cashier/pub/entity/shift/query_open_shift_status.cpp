#include "pub/entity/shift/query_open_shift_status.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/reply_shapes.h"

CASHIER_RECORD_IMPL(QueryOpenShiftStatus)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("QueryOpenShiftStatus", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryOpenShiftStatus);
