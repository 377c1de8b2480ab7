/*
 * Ties an order, its placings and their goods lines to JSON keys, for reading a reply whose
 * payment state is then looked at. The tables nest from the envelope through the order and its
 * placings down to the goods lines and their discounts. There is no calculation and no read hook,
 * so the members hold just what was parsed.
 */
#include "pub/entity/order/order_detail_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(OrderDetailEntity::GoodDiscount)
{
    static const entity::RecordMeta m = entity::RecordMeta("GoodDiscount", entity::Style::handWritten, {
        CASHIER_FIELD(type),
        CASHIER_FIELD(rate),
        CASHIER_FIELD(rateAmt),
        CASHIER_FIELD(reduceAmt),
        CASHIER_FIELD(giveAwayAmt),
    });
    return m;
}

// "goodAttachs" and "goodMethod" are plain texts here, whereas the set-meal items of OrderDetail
// hold lists under their similar keys. The discount is one nested record, not a list.
CASHIER_RECORD_IMPL(OrderDetailEntity::GoodDetailList)
{
    static const entity::RecordMeta m = entity::RecordMeta("GoodDetailList", entity::Style::handWritten, {
        CASHIER_FIELD(goodAmt),
        CASHIER_FIELD(goodAttachs),
        CASHIER_FIELD(goodDiscountAmt),
        CASHIER_FIELD(goodMethod),
        CASHIER_FIELD(goodNum),
        CASHIER_FIELD(goodPayAmt),
        CASHIER_FIELD(goodPrice),
        CASHIER_FIELD(goodSkuName),
        CASHIER_FIELD(goodSpuName),
        CASHIER_FIELD(goodVipAmt),
        CASHIER_FIELD(isPackage),
        CASHIER_FIELD(isDiscount),
        CASHIER_FIELD(itemId),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(goodDiscountVO),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderDetailEntity::SubOrders)
{
    static const entity::RecordMeta m = entity::RecordMeta("SubOrders", entity::Style::handWritten, {
        CASHIER_FIELD(goodDetailList),
        CASHIER_FIELD(subOrderTime),
    });
    return m;
}

// Just the order id is mapped from a service-fee entry; no amount is available from this record.
CASHIER_RECORD_IMPL(OrderDetailEntity::OrderDetailServiceFee)
{
    static const entity::RecordMeta m = entity::RecordMeta("OrderDetailServiceFee", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId),
    });
    return m;
}

// Shares its record name "Detail" with OrderDetail::Detail but has a different set of keys, so the
// two cannot stand in for each other. Money is integer fen, and "payStatus" stays a text to be
// compared with the codes listed at its declaration.
CASHIER_RECORD_IMPL(OrderDetailEntity::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(batchNo),
        CASHIER_FIELD(eatType),
        CASHIER_FIELD(orderNo),
        CASHIER_FIELD(orderTime),
        CASHIER_FIELD(peopleNum),
        CASHIER_FIELD(serviceType),
        CASHIER_FIELD(subOrders),
        CASHIER_FIELD(serviceFeeList),
        CASHIER_FIELD(tableId),
        CASHIER_FIELD(payStatus),
        CASHIER_FIELD(totalAmt),
        CASHIER_FIELD(totalDiscountAmt),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderDetailEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("OrderDetailEntity", entity::Style::handWritten, {
        CASHIER_DETAIL_FIELDS,
    });
    return m;
}
// Factory rows are given to whole replies, so the nested records above have none.
CASHIER_FACTORY_ROW(OrderDetailEntity);
