/*
 * Holds the reply's field table in a function static, so later calls reuse it, and adds the
 * factory row.
 */
#include "pub/entity/goods/create_goods_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/reply_shapes.h"

CASHIER_RECORD_IMPL(CreateGoodsEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("CreateGoodsEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(CreateGoodsEntity);
