#include "pub/entity/order/order_detail.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(FeeList)
{
    static const entity::RecordMeta m = entity::RecordMeta("FeeList", entity::Style::handWritten, {
        CASHIER_FIELD(amt),
        CASHIER_FIELD(name),
    });
    return m;
}

CASHIER_RECORD_IMPL(MethodList)
{
    // "isAttact" is the key as the server spells it.
    static const entity::RecordMeta m = entity::RecordMeta("MethodList", entity::Style::handWritten, {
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
    });
    return m;
}
