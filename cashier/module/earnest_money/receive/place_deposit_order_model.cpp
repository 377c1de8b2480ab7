/*
 * Field tables of the two answer records. A member added to either struct needs its own
 * CASHIER_FIELD line here to be part of the table, which is built once, on the first call.
 */
#include "module/earnest_money/receive/place_deposit_order_model.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(PlaceDepositOrderModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("PlaceDepositOrderModel", entity::Style::handWritten, {
        CASHIER_FIELD(depositId),
        CASHIER_FIELD(payId),
        CASHIER_FIELD(payStatus),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
    });
    return m;
}

CASHIER_RECORD_IMPL(TableOpenCashierModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("TableOpenCashierModel", entity::Style::handWritten, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(busiOrderId),
    });
    return m;
}
