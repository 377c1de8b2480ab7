#include "pub/entity/device/get_shop_config_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(GetShopConfigEntity::Data)
{
    static const entity::RecordMeta m("Data", entity::Style::handWritten, {
        CASHIER_FIELD(cancelWay), CASHIER_FIELD(createTime), CASHIER_FIELD(id),
        CASHIER_FIELD(merchId), CASHIER_FIELD(merchName), CASHIER_FIELD(orgNo),
        CASHIER_FIELD(shopId), CASHIER_FIELD(shopName), CASHIER_FIELD(updateTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(GetShopConfigEntity)
{
    static const entity::RecordMeta m("GetShopConfigEntity", entity::Style::handWritten, {
        CASHIER_FIELD(data), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg), CASHIER_FIELD(success),
    });
    return m;
}
CASHIER_FACTORY_ROW(GetShopConfigEntity);
