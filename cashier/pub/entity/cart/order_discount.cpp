#include "pub/entity/cart/order_discount.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(OrderDiscount)
{
    static const entity::RecordMeta m("OrderDiscount", entity::Style::handWritten, {
        CASHIER_FIELD(discountType),
        CASHIER_FIELD(orderReduceAmt),
        CASHIER_FIELD(orderRate),
        CASHIER_FIELD(remark),
    });
    return m;
}
