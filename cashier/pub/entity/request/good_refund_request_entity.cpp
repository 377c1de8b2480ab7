/*
 * Serialises a goods return from an unpaid order. Each record's table names its keys, and the text
 * function dumps what toJson() builds.
 */
#include "pub/entity/request/good_refund_request_entity.h"

#include "pub/entity/base/record_meta.h"

QString goodRefundRequestEntityToJson(const GoodRefundRequestEntity &request)
{
    return QString::fromStdString(request.toJson().dump());
}

CASHIER_RECORD_IMPL(RefundGoods)
{
    static const entity::RecordMeta m = entity::RecordMeta("RefundGoods", entity::Style::handWritten, {
        CASHIER_FIELD(itemId),
        CASHIER_FIELD(num),
    });
    return m;
}

CASHIER_RECORD_IMPL(GoodRefundRequestEntity)
{
    // goodsList stands second in the table but is written last, because withWriteOrder names all
    // three keys again; a new field belongs in both lists.
    static const entity::RecordMeta m = entity::RecordMeta("GoodRefundRequestEntity", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(goodsList).writeEmptyAs(entity::Json::array()),
        CASHIER_FIELD(remark),
    }).withWriteOrder({"busiOrderId", "remark", "goodsList"});
    return m;
}
