#include "pub/entity/shift/pay_statistics_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(PayStatisticsEntity::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(actualPayAmount),
        CASHIER_FIELD(num),
        CASHIER_FIELD(paymentName),
        CASHIER_FIELD(paymentNameId),
    });
    return m;
}

CASHIER_RECORD_IMPL(PayStatisticsEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("PayStatisticsEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(PayStatisticsEntity);
