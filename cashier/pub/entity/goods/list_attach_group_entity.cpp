/*
 * Maps the shop's add-on groups to and from JSON in three levels: the reply holds rows, a row is a
 * group, and a group holds its add-ons. Each level has its own field table, and only the reply is
 * registered with the factory.
 */
#include "pub/entity/goods/list_attach_group_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace list_attach_group {

CASHIER_RECORD_IMPL(AttachVos)
{
    // Here "isDefault" is a real member of the add-on, unlike the constant of that name in the
    // group's table.
    static const entity::RecordMeta m = entity::RecordMeta("AttachVos", entity::Style::handWritten, {
        CASHIER_FIELD(attachGoodsNum),
        CASHIER_FIELD(attachName),
        CASHIER_FIELD(attachPrice),
        CASHIER_FIELD(attachSkuId),
        CASHIER_FIELD(attachSpuId),
        CASHIER_FIELD(masterSpuList),
        CASHIER_FIELD(status),
        CASHIER_FIELD(isDefault),
    });
    return m;
}

CASHIER_RECORD_IMPL(Rows)
{
    // The server expects a group's "isDefault" key, always null; a group never reads one.
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(attachGroupId),
        CASHIER_FIELD(attachGroupName),
        CASHIER_FIELD(attachVos),
        CASHIER_FIELD(allSelected),
        CASHIER_FIELD(selected),
        entity::constantField("isDefault", nullptr),
    });
    return m;
}

} // namespace list_attach_group

CASHIER_RECORD_IMPL(ListAttachGroupEntity)
{
    // The fields are listed one by one because "attachConfig" stands beside the paging ones.
    static const entity::RecordMeta m = entity::RecordMeta("ListAttachGroupEntity", entity::Style::handWritten, {
        CASHIER_FIELD(attachConfig),
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(rows),
        CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(ListAttachGroupEntity);
