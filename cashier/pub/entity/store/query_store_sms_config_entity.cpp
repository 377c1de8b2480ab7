#include "pub/entity/store/query_store_sms_config_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryStoreSmsConfigEntity::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(storeSmsConfig), CASHIER_FIELD(storeTempSmsConfig),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryStoreSmsConfigEntity)
{
    static const entity::RecordMeta m("QueryStoreSmsConfigEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryStoreSmsConfigEntity);
