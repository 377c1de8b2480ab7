#include "pub/entity/kds/mqtt_kds_content.h"

#include "pub/entity/base/record_meta.h"
#include "pub/entity/kds/kds_item_fields.h"

CASHIER_RECORD_IMPL(PushDTOList)
{
    static const entity::RecordMeta m = entity::RecordMeta("PushDTOList", entity::Style::generated,
        entity::joinFields({kdsItemHeadFields<RecordSelf>(), {CASHIER_FIELD(optNum)},
                            kdsItemProgressFields<RecordSelf>(), kdsItemFlagFields<RecordSelf>()}));
    return m;
}

CASHIER_RECORD_IMPL(MqttKdsContent)
{
    static const entity::RecordMeta m = entity::RecordMeta("MqttKdsContent", entity::Style::generated, {
        CASHIER_FIELD(msgType),
        CASHIER_FIELD(msgId),
        CASHIER_FIELD(kdsDeviceId),
        CASHIER_FIELD(optType),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(totalNum),
        CASHIER_FIELD(tableDesc),
        CASHIER_FIELD(pushDTOList),
        CASHIER_FIELD(optKdsDeviceId),
    });
    return m;
}
