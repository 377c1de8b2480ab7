#include "pub/entity/store/query_store_detail_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryStoreDetailEntity::Rows)
{
    static const entity::RecordMeta m("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(expireTime), CASHIER_FIELD(expiredCleanupNum), CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId), CASHIER_FIELD(skuId), CASHIER_FIELD(skuName),
        CASHIER_FIELD(storeId), CASHIER_FIELD(storeNum), CASHIER_FIELD(storeOrderId),
        CASHIER_FIELD(storeSkuId), CASHIER_FIELD(takeOutNum), CASHIER_FIELD(unitName),
        CASHIER_FIELD(surplusNum),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryStoreDetailEntity)
{
    static const entity::RecordMeta m("QueryStoreDetailEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryStoreDetailEntity);
