#include "pub/entity/store/query_business_time_range_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryBusinessTimeRangeEntity::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(startDateTime), CASHIER_FIELD(endDateTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryBusinessTimeRangeEntity)
{
    static const entity::RecordMeta m("QueryBusinessTimeRangeEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryBusinessTimeRangeEntity);
