#include "pub/entity/goods/query_goods_unit_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace list_goods_unit {

CASHIER_RECORD_IMPL(Rows)
{
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(idSysDefault),
        CASHIER_FIELD(source),
        CASHIER_FIELD(spuUnitNum),
        CASHIER_FIELD(unitId),
        CASHIER_FIELD(unitName),
        CASHIER_FIELD(unitType),
        CASHIER_FIELD(weightUnitDesc),
    });
    return m;
}

} // namespace list_goods_unit

CASHIER_RECORD_IMPL(ListGoodsUnitEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("ListGoodsUnitEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ListGoodsUnitEntity);
