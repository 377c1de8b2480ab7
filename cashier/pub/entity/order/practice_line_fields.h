#pragma once

// The field group of a practice line (PracticeLine), for the tables of the practice-line records.
// Only their .cpp files include this.

#include "pub/entity/base/record_meta.h"

CASHIER_FIELD_GROUP(practiceLineFields)
{
    return {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(busiSubOrderId),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(isAttact),
        CASHIER_FIELD(masterGoodsId),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(payAmount),
        CASHIER_FIELD(payPrice),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(skuNum),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(updateTime),
    };
}
