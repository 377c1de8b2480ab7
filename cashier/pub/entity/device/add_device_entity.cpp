#include "pub/entity/device/add_device_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(AddDeviceEntity::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(connectStatus), CASHIER_FIELD(createTime), CASHIER_FIELD(deviceId),
        CASHIER_FIELD(deviceSn), CASHIER_FIELD(deviceType), CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId), CASHIER_FIELD(status), CASHIER_FIELD(updateTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(AddDeviceEntity)
{
    static const entity::RecordMeta m("AddDeviceEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(AddDeviceEntity);
