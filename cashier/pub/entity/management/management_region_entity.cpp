#include "pub/entity/management/management_region_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ManagementRegionEntity::AreaStatisticsList)
{
    static const entity::RecordMeta m("AreaStatisticsList", entity::Style::handWritten, {
        CASHIER_FIELD(areaId), CASHIER_FIELD(areaName), CASHIER_FIELD(averagePrice), CASHIER_FIELD(businessAmount),
        CASHIER_FIELD(businessIncome), CASHIER_FIELD(discountAmount), CASHIER_FIELD(guestNum),
        CASHIER_FIELD(orderCount), CASHIER_FIELD(refundAmount), CASHIER_FIELD(storeTaxIncome),
    });
    return m;
}

CASHIER_RECORD_IMPL(ManagementRegionEntity::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(areaStatisticsList), CASHIER_FIELD(averagePrice), CASHIER_FIELD(businessAmount),
        CASHIER_FIELD(businessIncome), CASHIER_FIELD(discountAmount), CASHIER_FIELD(guestNum),
        CASHIER_FIELD(orderCount), CASHIER_FIELD(refundAmount),
    });
    return m;
}

CASHIER_RECORD_IMPL(ManagementRegionEntity)
{
    static const entity::RecordMeta m("ManagementRegionEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ManagementRegionEntity);
