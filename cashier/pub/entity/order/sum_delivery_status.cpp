/*
 * Maps the reply that counts delivery orders per status: the outer record holds the paging and
 * result values, and its list nests Rows, which has its own table but, unlike the outer record, no
 * factory row.
 */
#include "pub/entity/order/sum_delivery_status.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(SumDeliveryStatus::Rows)
{
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(num),
        CASHIER_FIELD(status),
    });
    return m;
}

CASHIER_RECORD_IMPL(SumDeliveryStatus)
{
    static const entity::RecordMeta m = entity::RecordMeta("SumDeliveryStatus", entity::Style::handWritten, {
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(rows),
        CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(SumDeliveryStatus);
