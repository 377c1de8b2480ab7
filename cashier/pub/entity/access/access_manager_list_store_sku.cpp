/*
 * Lists the keys by which a stored goods line and its page are read and written, and enters the
 * page type in the factory.
 */
#include "pub/entity/access/access_manager_list_store_sku.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(AccessManagerSingleStoreSku)
{
    // isSelect and canTakeOutNum serve the dialogs but stand in the table too, so a reply that has
    // these keys fills them.
    static const entity::RecordMeta m("AccessManagerSingleStoreSku", entity::Style::generated, {
        CASHIER_FIELD(expiredCleanupNum), CASHIER_FIELD(skuId), CASHIER_FIELD(skuName), CASHIER_FIELD(storeNum),
        CASHIER_FIELD(storeSkuId), CASHIER_FIELD(surplusNum), CASHIER_FIELD(takeOutNum), CASHIER_FIELD(unitName),
        CASHIER_FIELD(isSelect), CASHIER_FIELD(canTakeOutNum),
    });
    return m;
}

CASHIER_RECORD_IMPL(AccessManagerListStoreSku)
{
    static const entity::RecordMeta m("AccessManagerListStoreSku", entity::Style::generated, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(AccessManagerListStoreSku);
