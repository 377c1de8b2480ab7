#include "pub/entity/shift/page_shift_refund_order_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ShiftRefundOrderList)
{
    static const entity::RecordMeta m = entity::RecordMeta("ShiftRefundOrderList", entity::Style::handWritten, {
        CASHIER_FIELD(amount),
        CASHIER_FIELD(cashierName),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(finishTime),
        CASHIER_FIELD(handoverOrderId),
        CASHIER_FIELD(orderIncome),
        CASHIER_FIELD(oriCashierId),
        CASHIER_FIELD(oriOrderIncome),
        CASHIER_FIELD(oriOutOrderId),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(shiftRefundOrderId),
        CASHIER_FIELD(oriCashierName),
        CASHIER_FIELD(cashierId),
    });
    return m;
}

CASHIER_RECORD_IMPL(PageShiftRefundOrderEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("PageShiftRefundOrderEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(PageShiftRefundOrderEntity);
