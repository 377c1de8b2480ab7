/*
 * Maps the list of marketing activities to and from JSON, each activity through its own table and
 * the list under "data" beside the return code and message. The isUnion flags stay texts, so an
 * absent flag is empty and remains distinct from "0".
 */
#include "pub/entity/order/cashier_act_list_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CashierActListEntityData)
{
    static const entity::RecordMeta m = entity::RecordMeta("CashierActListEntityData", entity::Style::handWritten, {
        CASHIER_FIELD(activityId),
        CASHIER_FIELD(activityName),
        CASHIER_FIELD(activityType),
        CASHIER_FIELD(activityTypeName),
        CASHIER_FIELD(isUnionVip),
        CASHIER_FIELD(isUnionManual),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(updateTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(CashierActListEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("CashierActListEntity", entity::Style::handWritten, {
        CASHIER_FIELD(data),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(CashierActListEntity);
