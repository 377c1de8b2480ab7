#include "pub/entity/kds/mqtt_kds_content.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(PushDTOList)
{
    static const entity::RecordMeta m = entity::RecordMeta("PushDTOList", entity::Style::generated, {
        CASHIER_FIELD(itemId),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(goodsNum),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(itemGoodsType),
        CASHIER_FIELD(preparingNum),
        CASHIER_FIELD(cookingNum),
        CASHIER_FIELD(deliveringNum),
        CASHIER_FIELD(completedNum),
        CASHIER_FIELD(refundNum),
        CASHIER_FIELD(tableDesc),
        CASHIER_FIELD(pickupNum),
        CASHIER_FIELD(unitName),
        CASHIER_FIELD(propertyValue),
        CASHIER_FIELD(method),
        CASHIER_FIELD(attach),
        CASHIER_FIELD(orderSource),
        CASHIER_FIELD(isPackageSubGoods),
        CASHIER_FIELD(isBox),
        CASHIER_FIELD(boxName),
        CASHIER_FIELD(boxNum),
        CASHIER_FIELD(isAdd),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(version),
        CASHIER_FIELD(optNum),
        CASHIER_FIELD(lifeCycle),
        CASHIER_FIELD(preparedTime),
        CASHIER_FIELD(cookedTime),
        CASHIER_FIELD(deliveredTime),
        CASHIER_FIELD(refundedTime),
        CASHIER_FIELD(waitFlag),
        CASHIER_FIELD(urgentFlag),
        CASHIER_FIELD(openTime),
    });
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
