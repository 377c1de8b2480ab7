/*
 * Builds the field table of the set meal creation reply once, on first use, and adds the type's
 * factory row.
 */
#include "pub/entity/goods/creat_goods_package_data.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/reply_shapes.h"

CASHIER_RECORD_IMPL(CreatGoodsPackageData)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("CreatGoodsPackageData", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(CreatGoodsPackageData);
