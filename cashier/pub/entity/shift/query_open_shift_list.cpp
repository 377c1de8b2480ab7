#include "pub/entity/shift/query_open_shift_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryOpenShiftList::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(createUserName),
        CASHIER_FIELD(handoverEndTime),
        CASHIER_FIELD(handoverStartTime),
        CASHIER_FIELD(notHandoverShiftNum),
        CASHIER_FIELD(shiftListId),
        CASHIER_FIELD(finishOrderNum),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryOpenShiftList)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("QueryOpenShiftList", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryOpenShiftList);
