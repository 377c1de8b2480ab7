/*
 * Ties the members of a paged location list and of its rows to their JSON keys. Only the list is
 * registered with the factory; a row is read and written through the list's table.
 */
#include "pub/entity/access/access_location_list_bean.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(AccessLocationListBean::Rows)
{
    static const entity::RecordMeta m("Rows", entity::Style::generated, {
        CASHIER_FIELD(createTime), CASHIER_FIELD(isDefault), CASHIER_FIELD(merchId), CASHIER_FIELD(shopId),
        CASHIER_FIELD(source), CASHIER_FIELD(status), CASHIER_FIELD(storeId), CASHIER_FIELD(storeName),
    });
    return m;
}

CASHIER_RECORD_IMPL(AccessLocationListBean)
{
    static const entity::RecordMeta m("AccessLocationListBean", entity::Style::generated, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(AccessLocationListBean);
