#include "pub/entity/shift/query_handover_shift_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryHandoverShiftList::HandoverShiftList)
{
    static const entity::RecordMeta m = entity::RecordMeta("HandoverShiftList", entity::Style::handWritten, {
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
    });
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
