#include "pub/entity/goods/query_package_set_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryPackageSetEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("QueryPackageSetEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryPackageSetEntity);
