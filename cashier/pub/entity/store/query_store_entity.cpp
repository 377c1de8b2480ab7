#include "pub/entity/store/query_store_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(StoreInfo)
{
    static const entity::RecordMeta m("StoreInfo", entity::Style::handWritten, {
        CASHIER_FIELD(createTime), CASHIER_FIELD(createUser), CASHIER_FIELD(isDefault),
        CASHIER_FIELD(merchId), CASHIER_FIELD(shopId), CASHIER_FIELD(source),
        CASHIER_FIELD(status), CASHIER_FIELD(storeId), CASHIER_FIELD(storeName),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryStoreEntity)
{
    static const entity::RecordMeta m("QueryStoreEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryStoreEntity);
