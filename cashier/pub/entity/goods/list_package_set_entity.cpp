/*
 * Ties the reply of saved optional groups to its JSON keys through the shared paged-list fields;
 * its row type comes from query_goods_package.
 */
#include "pub/entity/goods/list_package_set_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ListPackageSetEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("ListPackageSetEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ListPackageSetEntity);
