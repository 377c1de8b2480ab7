#include "pub/entity/shop_config/remark_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(RemarkRows)
{
    static const entity::RecordMeta m("RemarkRows", entity::Style::handWritten, {
        CASHIER_FIELD(createTime), CASHIER_FIELD(createUser), CASHIER_FIELD(id), CASHIER_FIELD(merchId),
        CASHIER_FIELD(remark), CASHIER_FIELD(remarkTypeId), CASHIER_FIELD(shopId), CASHIER_FIELD(status),
        CASHIER_FIELD(updateTime), CASHIER_FIELD(updateUser),
    });
    return m;
}

CASHIER_RECORD_IMPL(RemarkEntity)
{
    static const entity::RecordMeta m("RemarkEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(RemarkEntity);
