/*
 * Registers four order reply shapes with the record factory and gives each its field table. Three
 * take their keys from the shared detail fields and differ in the type their header gives
 * "detail": a text, an integer or a nested record. The fourth lists its keys itself, because it
 * has no envelope.
 */
#include "pub/entity/order/create_order_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CreateOrderEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("CreateOrderEntity", entity::Style::handWritten, {
        CASHIER_DETAIL_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(CreateOrderEntity);

CASHIER_RECORD_IMPL(ConfirmOrderEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("ConfirmOrderEntity", entity::Style::handWritten, {
        CASHIER_DETAIL_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(ConfirmOrderEntity);

CASHIER_RECORD_IMPL(PayEntity::Detail)
{
    // The record name "Detail" is used again for AddCashierOrderEntity's nested record; the
    // enclosing C++ type keeps the two tables apart, so a field added to one does not reach the
    // other.
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(amount),
        CASHIER_FIELD(orderId),
        CASHIER_FIELD(payId),
        CASHIER_FIELD(payStatus),
        CASHIER_FIELD(chnOrderId),
        CASHIER_FIELD(status),
    });
    return m;
}

CASHIER_RECORD_IMPL(PayEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("PayEntity", entity::Style::handWritten, {
        CASHIER_DETAIL_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(PayEntity);

CASHIER_RECORD_IMPL(AddCashierOrderEntity::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(orderId),
        CASHIER_FIELD(orderStatus),
        CASHIER_FIELD(totalAmount),
    });
    return m;
}

CASHIER_RECORD_IMPL(AddCashierOrderEntity)
{
    // The shared detail fields are not used here: only these four keys belong to the record, with
    // no return code or message to read.
    static const entity::RecordMeta m = entity::RecordMeta("AddCashierOrderEntity", entity::Style::handWritten, {
        CASHIER_FIELD(detail),
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(AddCashierOrderEntity);
