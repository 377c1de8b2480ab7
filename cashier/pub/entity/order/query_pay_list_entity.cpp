#include "pub/entity/order/query_pay_list_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryPayListEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("QueryPayListEntity", entity::Style::handWritten, {
        CASHIER_FIELD(detail),
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(rows),
        CASHIER_FIELD(total),
        CASHIER_FIELD(tessaryDepositList),
    });
    return m;
}
CASHIER_FACTORY_ROW(QueryPayListEntity);
