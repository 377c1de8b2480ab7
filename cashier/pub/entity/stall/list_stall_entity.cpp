#include "pub/entity/stall/list_stall_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace list_stall {

CASHIER_RECORD_IMPL(TicketInfos)
{
    static const entity::RecordMeta m = entity::RecordMeta("TicketInfos", entity::Style::handWritten, {
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(status),
        CASHIER_FIELD(ticketId),
        CASHIER_FIELD(ticketName),
        CASHIER_FIELD(ticketType),
        CASHIER_FIELD(printNum),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(updateUser),
    });
    return m;
}

CASHIER_RECORD_IMPL(DeviceInfos)
{
    static const entity::RecordMeta m = entity::RecordMeta("DeviceInfos", entity::Style::handWritten, {
        CASHIER_FIELD(brandType),
        CASHIER_FIELD(connectStatus),
        CASHIER_FIELD(connectType),
        CASHIER_FIELD(deviceId),
        CASHIER_FIELD(deviceKey),
        CASHIER_FIELD(deviceModel),
        CASHIER_FIELD(deviceName),
        CASHIER_FIELD(deviceSn),
        CASHIER_FIELD(deviceType),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(paperWidth),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(status),
    });
    return m;
}

CASHIER_RECORD_IMPL(AreaInfos)
{
    static const entity::RecordMeta m = entity::RecordMeta("AreaInfos", entity::Style::handWritten, {
        CASHIER_FIELD(areaId),
        CASHIER_FIELD(areaName),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(sortNum),
        CASHIER_FIELD(status),
        CASHIER_FIELD(updateTime),
    });
    return m;
}

} // namespace list_stall

CASHIER_RECORD_IMPL(StallInfo)
{
    // The server sends null in these lists now and then; such an element is an empty record.
    static const entity::RecordMeta m = entity::RecordMeta("StallInfo", entity::Style::handWritten, {
        CASHIER_FIELD(areaInfos).nullElementsAsEmpty(),
        CASHIER_FIELD(deviceInfos).nullElementsAsEmpty(),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(printType),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(stallId),
        CASHIER_FIELD(stallName),
        CASHIER_FIELD(stallType),
        CASHIER_FIELD(status),
        CASHIER_FIELD(ticketMaps).nullElementsAsEmpty(),
    });
    return m;
}

CASHIER_RECORD_IMPL(ListStallEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("ListStallEntity", entity::Style::handWritten, {
        CASHIER_FIELD(rows),
    });
    return m;
}
CASHIER_FACTORY_ROW(ListStallEntity);
