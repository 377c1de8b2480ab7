#include "pub/entity/management/management_list_area_for_statistics_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ManagementListAreaForStatisticsEntity::Rows)
{
    static const entity::RecordMeta m("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(areaId), CASHIER_FIELD(areaName), CASHIER_FIELD(createTime), CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId), CASHIER_FIELD(status), CASHIER_FIELD(updateTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(ManagementListAreaForStatisticsEntity)
{
    static const entity::RecordMeta m("ManagementListAreaForStatisticsEntity", entity::Style::handWritten, {
        CASHIER_PAGED_LIST_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(ManagementListAreaForStatisticsEntity);
