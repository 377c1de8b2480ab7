/*
 * Names the JSON keys of a storage order and of the page that holds such orders, and registers the
 * page type alone as one a caller can request.
 */
#include "pub/entity/access/access_manager_list_store_order.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(AccessManagerSingleStoreOrder)
{
    // customerPhone is marked secret: RecordIo::logText prints a present phone as ***, while
    // RecordIo::text and RecordIo::write still give it in full.
    static const entity::RecordMeta m("AccessManagerSingleStoreOrder", entity::Style::generated, {
        CASHIER_FIELD(createTime), CASHIER_FIELD(customerName), CASHIER_FIELD(customerPhone).secret(),
        CASHIER_FIELD(countryDialCode), CASHIER_FIELD(expireTime), CASHIER_FIELD(status), CASHIER_FIELD(storeId),
        CASHIER_FIELD(storeName), CASHIER_FIELD(storeOrderCode), CASHIER_FIELD(storeOrderId),
    });
    return m;
}

CASHIER_RECORD_IMPL(AccessManagerListStoreOrder)
{
    static const entity::RecordMeta m("AccessManagerListStoreOrder", entity::Style::generated, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(AccessManagerListStoreOrder);
