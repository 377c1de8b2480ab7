#include "pub/entity/shift/shift_order_statistics_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/reply_shapes.h"

CASHIER_RECORD_IMPL(OrderStatistics)
{
    static const entity::RecordMeta m = entity::RecordMeta("OrderStatistics", entity::Style::handWritten, {
        CASHIER_FIELD(amount),
        CASHIER_FIELD(num),
        CASHIER_FIELD(statisticsSubType),
        CASHIER_FIELD(statisticsType),
    });
    return m;
}

CASHIER_RECORD_IMPL(ShiftOrderStatisticsEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("ShiftOrderStatisticsEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ShiftOrderStatisticsEntity);
