#include "pub/entity/shift/query_handover_shift_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/shift/shift_header_fields.h"

CASHIER_RECORD_IMPL(QueryHandoverShiftList::HandoverShiftList)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("HandoverShiftList", entity::Style::handWritten, shiftHeaderFields<RecordSelf>());
    return m;
}

CASHIER_RECORD_IMPL(QueryHandoverShiftList::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(handoverShiftList).writeEmptyAs(nullptr),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryHandoverShiftList)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("QueryHandoverShiftList", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryHandoverShiftList);
