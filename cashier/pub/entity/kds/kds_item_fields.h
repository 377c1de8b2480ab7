#pragma once

// The field groups of a kitchen item (KdsItem), for the tables of PushDTOList and ItemList. Both
// start with the same thirty-one keys; then the push item has "optNum", the progress keys and the
// flags, the pull item the flags and the progress keys. Only the two records' .cpp files include
// this.

#include "pub/entity/base/record_meta.h"

// "itemId" to "version".
CASHIER_FIELD_GROUP(kdsItemHeadFields)
{
    return {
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
    };
}

// The stage of the item and the times it reached each.
CASHIER_FIELD_GROUP(kdsItemProgressFields)
{
    return {
        CASHIER_FIELD(lifeCycle),
        CASHIER_FIELD(preparedTime),
        CASHIER_FIELD(cookedTime),
        CASHIER_FIELD(deliveredTime),
        CASHIER_FIELD(refundedTime),
    };
}

// The hold and urgent marks and the opening time.
CASHIER_FIELD_GROUP(kdsItemFlagFields)
{
    return {
        CASHIER_FIELD(waitFlag),
        CASHIER_FIELD(urgentFlag),
        CASHIER_FIELD(openTime),
    };
}
