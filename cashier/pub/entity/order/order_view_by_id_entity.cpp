#include "pub/entity/order/order_view_by_id_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/order/amount_row_fields.h"

CASHIER_RECORD_IMPL(OrderViewByIdEntity::DiscountList)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("DiscountList", entity::Style::handWritten, amountRowFields<RecordSelf>());
    return m;
}

CASHIER_RECORD_IMPL(OrderViewByIdEntity::GoodsList)
{
    static const entity::RecordMeta m = entity::RecordMeta("GoodsList", entity::Style::handWritten, {
        CASHIER_FIELD(addSupplies),
        CASHIER_FIELD(dicountPrice),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(incomeAmount),
        CASHIER_FIELD(isFreeGoods),
        CASHIER_FIELD(methodList),
        CASHIER_FIELD(payPrice),
        CASHIER_FIELD(produceMethod),
        CASHIER_FIELD(propertyValue),
        CASHIER_FIELD(refundAmount),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(skuNum),
        CASHIER_FIELD(skuWeight),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(totalPrice),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderViewByIdEntity::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(discountList),
        CASHIER_FIELD(feeList),
        CASHIER_FIELD(goodsAmt),
        CASHIER_FIELD(goodsList),
        CASHIER_FIELD(orderAmount),
        CASHIER_FIELD(orderDiscountAmount),
        CASHIER_FIELD(orderRealPayAmount),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderViewByIdEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("OrderViewByIdEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(OrderViewByIdEntity);
