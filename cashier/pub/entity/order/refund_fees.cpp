#include "pub/entity/order/refund_fees.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(part_refund::RefundFees)
{
    static const entity::RecordMeta m = entity::RecordMeta("RefundFees", entity::Style::handWritten, {
        CASHIER_FIELD(feeId),
        CASHIER_FIELD(num),
    });
    return m;
}
