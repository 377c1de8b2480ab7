/*
 * Maps the paged list of goods groups to and from JSON, the page's table reaching each group
 * through its rows.
 */
#include "pub/entity/goods/list_goods_group_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace list_goods_group {

CASHIER_RECORD_IMPL(Rows)
{
    // Other lists name their record "Rows" too; the namespace keeps these types distinct.
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(groupName),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(sortNum),
        CASHIER_FIELD(spuGroupNum),
    });
    return m;
}

} // namespace list_goods_group

CASHIER_RECORD_IMPL(ListGoodsGroupEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("ListGoodsGroupEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ListGoodsGroupEntity);
