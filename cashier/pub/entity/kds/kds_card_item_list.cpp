#include "pub/entity/kds/kds_card_item_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ItemList)
{
    static const entity::RecordMeta m = entity::RecordMeta("ItemList", entity::Style::generated, {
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
        CASHIER_FIELD(waitFlag),
        CASHIER_FIELD(urgentFlag),
        CASHIER_FIELD(openTime),
        CASHIER_FIELD(lifeCycle),
        CASHIER_FIELD(preparedTime),
        CASHIER_FIELD(cookedTime),
        CASHIER_FIELD(deliveredTime),
        CASHIER_FIELD(refundedTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(KdsDeviceItemVoList)
{
    static const entity::RecordMeta m = entity::RecordMeta("KdsDeviceItemVoList", entity::Style::generated, {
        CASHIER_FIELD(deviceId),
        CASHIER_FIELD(itemList),
    });
    return m;
}

CASHIER_RECORD_IMPL(KdsCardItemList)
{
    static const entity::RecordMeta m = entity::RecordMeta("KdsCardItemList", entity::Style::generated, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(kdsDeviceItemVoList),
    });
    return m;
}
CASHIER_FACTORY_ROW(KdsCardItemList);
