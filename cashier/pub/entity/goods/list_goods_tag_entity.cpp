/*
 * Ties the goods tags reply to its JSON keys: the paged reply holds tags as Rows, and a tag's
 * spuList holds the goods that carry it.
 */
#include "pub/entity/goods/list_goods_tag_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace list_goods_tag {

// Not the catalogue's SpuList: the namespace keeps this two-key type apart from the global one,
// though both descriptions are given the same name text, "SpuList".
CASHIER_RECORD_IMPL(SpuList)
{
    static const entity::RecordMeta m = entity::RecordMeta("SpuList", entity::Style::handWritten, {
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuName),
    });
    return m;
}

CASHIER_RECORD_IMPL(Rows)
{
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(showType),
        CASHIER_FIELD(sortNum),
        CASHIER_FIELD(source),
        CASHIER_FIELD(spuGroupNum),
        CASHIER_FIELD(spuList),
        CASHIER_FIELD(status),
        CASHIER_FIELD(tagId),
        CASHIER_FIELD(tagName),
    });
    return m;
}

} // namespace list_goods_tag

CASHIER_RECORD_IMPL(ListGoodsTagEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("ListGoodsTagEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ListGoodsTagEntity);
