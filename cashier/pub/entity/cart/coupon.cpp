/*
 * Lists the fields through which the server's verdict on a chosen coupon is read and written, and
 * gives the record its factory row.
 */
#include "pub/entity/cart/coupon.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(Coupon)
{
    static const entity::RecordMeta m("Coupon", entity::Style::handWritten, {
        CASHIER_FIELD(amount),
        CASHIER_FIELD(couponEntityId),
        CASHIER_FIELD(couponName),
        CASHIER_FIELD(itemId),
        CASHIER_FIELD(msg),
        CASHIER_FIELD(used),
    });
    return m;
}
CASHIER_FACTORY_ROW(Coupon);
