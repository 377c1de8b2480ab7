/*
 * Gives the field tables of add-ons and practices, which have no factory row here.
 */
#include "pub/entity/goods/goods_attaches.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(GoodsAttaches)
{
    static const entity::RecordMeta m = entity::RecordMeta("GoodsAttaches", entity::Style::handWritten, {
        CASHIER_FIELD(attachName),
        CASHIER_FIELD(attachNum),
        CASHIER_FIELD(attachPrice),
        CASHIER_FIELD(skuId),
    });
    return m;
}

CASHIER_RECORD_IMPL(GoodsMethod)
{
    // Two rows fill the one member methodId: with "method Id" 7 and "methodId" 8 the result is 8,
    // and swapping the rows would give 7.
    static const entity::RecordMeta m = entity::RecordMeta("GoodsMethod", entity::Style::handWritten, {
        // Read first, so that "methodId" read next wins when both are there.
        CASHIER_FIELD_KEY(methodId, "method Id").readOnly(),
        CASHIER_FIELD(methodId),
        CASHIER_FIELD(methodName),
        CASHIER_FIELD(methodPrice),
    }).withTextForm({{"methodId", "methodId"}, {"methodName", "methodName"}, {"methodPrice", "methodPrice"}});
    return m;
}
