#include "pub/entity/order/refund_goods.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(part_refund::RefundGoods)
{
    static const entity::RecordMeta m = entity::RecordMeta("RefundGoods", entity::Style::handWritten, {
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(num),
        CASHIER_FIELD(itemId),
    });
    return m;
}
