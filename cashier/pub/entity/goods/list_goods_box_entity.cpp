/*
 * Maps the paged list of packaging boxes to and from JSON, with one field table for a box and one
 * for the page around it.
 */
#include "pub/entity/goods/list_goods_box_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace list_goods_box {

CASHIER_RECORD_IMPL(Rows)
{
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(boxBasePrice),
        CASHIER_FIELD(boxId),
        CASHIER_FIELD(boxName),
        CASHIER_FIELD(boxPrice),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(status),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(updateUser),
    });
    return m;
}

} // namespace list_goods_box

CASHIER_RECORD_IMPL(ListGoodsBoxEntity)
{
    // The field list matches the members that CASHIER_PAGED_LIST_MEMBERS declares in the struct,
    // so the two macros must change together.
    static const entity::RecordMeta m =
        entity::RecordMeta("ListGoodsBoxEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ListGoodsBoxEntity);
