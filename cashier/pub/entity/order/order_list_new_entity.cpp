#include "pub/entity/order/order_list_new_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/order/practice_line_fields.h"

CASHIER_RECORD_IMPL(OrderListNewEntity::Supplies)
{
    static const entity::RecordMeta m = entity::RecordMeta("Supplies", entity::Style::handWritten, {
        CASHIER_FIELD(batchNo),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(busiSubOrderId),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(isAttact),
        CASHIER_FIELD(masterGoodsId),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(methodAmount),
        CASHIER_FIELD(payAmount),
        CASHIER_FIELD(payPrice),
        CASHIER_FIELD(propertyValue),
        CASHIER_FIELD(refundAmount),
        CASHIER_FIELD(refundNum),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(skuNum),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(totalDiscountAmount),
        CASHIER_FIELD(totalGoodPayAmount),
        CASHIER_FIELD(totalVipAmount),
        CASHIER_FIELD(updateTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderListNewEntity::MethodList)
{
    static const entity::RecordMeta m = entity::RecordMeta("MethodList", entity::Style::handWritten,
        entity::joinFields({{CASHIER_FIELD(batchNo)}, practiceLineFields<RecordSelf>()}));
    return m;
}

CASHIER_RECORD_IMPL(OrderListNewEntity::OrderGoodsList)
{
    static const entity::RecordMeta m = entity::RecordMeta("OrderGoodsList", entity::Style::handWritten, {
        CASHIER_FIELD(addSupplies),
        CASHIER_FIELD(dicountPrice),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(incomeAmount),
        CASHIER_FIELD(methodList),
        CASHIER_FIELD(payPrice),
        CASHIER_FIELD(produceMethod),
        CASHIER_FIELD(propertyValue),
        CASHIER_FIELD(refundAmount),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(skuNum),
        CASHIER_FIELD(skuWeight),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(supplies),
        CASHIER_FIELD(totalPrice),
        CASHIER_FIELD(electronicInvoice),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderListNewEntity::TessaryOrder)
{
    static const entity::RecordMeta m = entity::RecordMeta("TessaryOrder", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(checkoutType),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(deliveryId),
        CASHIER_FIELD(discountAmount),
        CASHIER_FIELD(goodsAmount),
        CASHIER_FIELD(goodsNum),
        CASHIER_FIELD(guestNum),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(orderAmount),
        CASHIER_FIELD(orderId),
        CASHIER_FIELD(orderIncome),
        CASHIER_FIELD(orderTime),
        CASHIER_FIELD(orderType),
        CASHIER_FIELD(payDiscountAmt),
        CASHIER_FIELD(payId),
        CASHIER_FIELD(payType),
        CASHIER_FIELD(realPayAmt),
        CASHIER_FIELD(remainPayAmt),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(selfPickTime),
        CASHIER_FIELD(serviceType),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(shopName),
        CASHIER_FIELD(shortCode),
        CASHIER_FIELD(source),
        CASHIER_FIELD(status),
        CASHIER_FIELD(tableId),
        CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(totalFee),
        CASHIER_FIELD(type),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(userId),
        CASHIER_FIELD(userMobile),
        CASHIER_FIELD(userName),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderListNewEntity::DeliverInfoList)
{
    static const entity::RecordMeta m = entity::RecordMeta("DeliverInfoList", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(channelCode),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(deliveryOrderId),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(status),
        CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(updateTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderListNewEntity::Rows)
{
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(deliverInfoList),
        CASHIER_FIELD(distance),
        CASHIER_FIELD(tessaryOrder),
        CASHIER_FIELD(orderGoodsList),
        CASHIER_FIELD(receiverAddress),
        CASHIER_FIELD(receiverLat),
        CASHIER_FIELD(receiverLng),
        CASHIER_FIELD(receiverName),
        CASHIER_FIELD(receiverPhone),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderListNewEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("OrderListNewEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(OrderListNewEntity);
