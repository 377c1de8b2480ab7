/*
 * Describes three nested levels to the record reader: a page of operations, an operation, and the
 * goods lines it touched. Only the page has a factory row.
 */
#include "pub/entity/access/access_manager_operate_record.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(AccessManagerSingleOperateRecord::SkuList)
{
    // This short name shows up in text output. It is never registered, so registerRow cannot find
    // it clashing with another type.
    static const entity::RecordMeta m("SkuList", entity::Style::generated, {
        CASHIER_FIELD(num), CASHIER_FIELD(skuId), CASHIER_FIELD(skuName), CASHIER_FIELD(storeSkuId),
        CASHIER_FIELD(unitName),
    });
    return m;
}

CASHIER_RECORD_IMPL(AccessManagerSingleOperateRecord)
{
    // A number as the first line's num fails this record with the path skuList[0].num.
    static const entity::RecordMeta m("AccessManagerSingleOperateRecord", entity::Style::generated, {
        CASHIER_FIELD(createTime), CASHIER_FIELD(createUser), CASHIER_FIELD(optType), CASHIER_FIELD(remark),
        CASHIER_FIELD(skuList), CASHIER_FIELD(staffId), CASHIER_FIELD(staffName), CASHIER_FIELD(storeOptId),
        CASHIER_FIELD(storeOrderId),
    });
    return m;
}

CASHIER_RECORD_IMPL(AccessManagerOperateRecord)
{
    static const entity::RecordMeta m("AccessManagerOperateRecord", entity::Style::generated, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(AccessManagerOperateRecord);
