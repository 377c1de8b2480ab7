#include "pub/entity/shift/discount_statistics_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/reply_shapes.h"

CASHIER_RECORD_IMPL(DiscountStatisticsList)
{
    static const entity::RecordMeta m = entity::RecordMeta("DiscountStatisticsList", entity::Style::handWritten, {
        CASHIER_FIELD(discountAmt),
        CASHIER_FIELD(discountContent),
        CASHIER_FIELD(num),
        CASHIER_FIELD(statisticsType),
    });
    return m;
}

CASHIER_RECORD_IMPL(DiscountStatisticsEntity::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(discountAmt),
        CASHIER_FIELD(discountStatisticsList),
        CASHIER_FIELD(num),
        CASHIER_FIELD(statisticsType),
    });
    return m;
}

CASHIER_RECORD_IMPL(DiscountStatisticsEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("DiscountStatisticsEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(DiscountStatisticsEntity);
