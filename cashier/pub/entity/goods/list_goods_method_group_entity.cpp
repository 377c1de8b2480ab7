/*
 * Maps the paged list of practice groups to and from JSON: the page holds groups, and a group
 * holds its practices, each level with its own field table.
 */
#include "pub/entity/goods/list_goods_method_group_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace list_goods_method_group {

CASHIER_RECORD_IMPL(MethodLists)
{
    static const entity::RecordMeta m = entity::RecordMeta("MethodLists", entity::Style::handWritten, {
        CASHIER_FIELD(methodGoodsNum),
        CASHIER_FIELD(methodId),
        CASHIER_FIELD(methodName),
        CASHIER_FIELD(methodPrice),
        CASHIER_FIELD(methodSpuList),
        CASHIER_FIELD(status),
    });
    return m;
}

CASHIER_RECORD_IMPL(Rows)
{
    // "allSelected" is read first but written after "methodLists", next to "selected". Both lists
    // name the same five keys, so a new field needs a place in each.
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(allSelected),
        CASHIER_FIELD(methodGroupId),
        CASHIER_FIELD(methodGroupName),
        CASHIER_FIELD(methodLists),
        CASHIER_FIELD(selected),
    }).withWriteOrder({"methodGroupId", "methodGroupName", "methodLists", "allSelected", "selected"});
    return m;
}

} // namespace list_goods_method_group

CASHIER_RECORD_IMPL(ListGoodsMethodGroupEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("ListGoodsMethodGroupEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ListGoodsMethodGroupEntity);
