/*
 * Describes the table state reply as one flat record: the result code and message sit beside the
 * table's own values, and the type has a factory row.
 */
#include "pub/entity/table/single_table_info.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(SingleTableInfo)
{
    static const entity::RecordMeta m = entity::RecordMeta("SingleTableInfo", entity::Style::handWritten, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(tableStatus),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(peopleNowNum),
    });
    return m;
}
CASHIER_FACTORY_ROW(SingleTableInfo);
