#include "pub/entity/shift/shift_refund_order_statistics_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/reply_shapes.h"

CASHIER_RECORD_IMPL(RefundOrderStatisticsList)
{
    static const entity::RecordMeta m = entity::RecordMeta("RefundOrderStatisticsList", entity::Style::handWritten, {
        CASHIER_FIELD(amount),
        CASHIER_FIELD(num),
        CASHIER_FIELD(paymentName),
    });
    return m;
}

CASHIER_RECORD_IMPL(ShiftRefundOrderStatisticsEntity::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(amount),
        CASHIER_FIELD(busiOrderIdList),
        CASHIER_FIELD(num),
        CASHIER_FIELD(refundOrderStatisticsList),
        CASHIER_FIELD(type),
    });
    return m;
}

CASHIER_RECORD_IMPL(ShiftRefundOrderStatisticsEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("ShiftRefundOrderStatisticsEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ShiftRefundOrderStatisticsEntity);
