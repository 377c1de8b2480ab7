#include "pub/entity/credit/credit_statistics_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CreditStatistics)
{
    static const entity::RecordMeta m("CreditStatistics", entity::Style::handWritten, {
        CASHIER_FIELD(amount), CASHIER_FIELD(num), CASHIER_FIELD(type),
    });
    return m;
}

CASHIER_RECORD_IMPL(CreditStatisticsEntity)
{
    static const entity::RecordMeta m("CreditStatisticsEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(CreditStatisticsEntity);
