#include "pub/entity/shift/pay_name_statistics_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(PayNameStatisticsEntity::Rows)
{
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(businessIncome),
        CASHIER_FIELD(orderCount),
        CASHIER_FIELD(payName),
    });
    return m;
}

CASHIER_RECORD_IMPL(PayNameStatisticsEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("PayNameStatisticsEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(PayNameStatisticsEntity);
