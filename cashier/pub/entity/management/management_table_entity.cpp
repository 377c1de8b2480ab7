#include "pub/entity/management/management_table_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ManagementTableEntity::TableStatisticsList)
{
    static const entity::RecordMeta m("TableStatisticsList", entity::Style::handWritten, {
        CASHIER_FIELD(averagePrice), CASHIER_FIELD(businessAmount), CASHIER_FIELD(businessIncome),
        CASHIER_FIELD(discountAmount), CASHIER_FIELD(guestNum), CASHIER_FIELD(orderCount), CASHIER_FIELD(refundAmount),
        CASHIER_FIELD(tableDesc), CASHIER_FIELD(tableId), CASHIER_FIELD(storeTaxIncome),
    });
    return m;
}

CASHIER_RECORD_IMPL(ManagementTableEntity::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(averagePrice), CASHIER_FIELD(businessAmount), CASHIER_FIELD(businessIncome),
        CASHIER_FIELD(discountAmount), CASHIER_FIELD(guestNum), CASHIER_FIELD(orderCount), CASHIER_FIELD(refundAmount),
        CASHIER_FIELD(tableStatisticsList),
    });
    return m;
}

CASHIER_RECORD_IMPL(ManagementTableEntity)
{
    static const entity::RecordMeta m("ManagementTableEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ManagementTableEntity);
