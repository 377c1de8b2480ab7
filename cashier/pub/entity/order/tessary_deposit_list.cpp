/*
 * Maps one customer deposit to its JSON keys, with no defaults, so an absent amount stays unset
 * instead of becoming zero. It has no factory row; the order preview entity nests it as the
 * elements of tessaryDepositList.
 */
#include "pub/entity/order/tessary_deposit_list.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(TessaryDepositList)
{
    static const entity::RecordMeta m = entity::RecordMeta("TessaryDepositList", entity::Style::handWritten, {
        CASHIER_FIELD(depositId),
        CASHIER_FIELD(depositNo),
        CASHIER_FIELD(customerPhoneCountryDialCode),
        CASHIER_FIELD(customerPhoneNo),
        CASHIER_FIELD(customerName),
        CASHIER_FIELD(paperVoucherNo),
        CASHIER_FIELD(type),
        CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(remainAmount),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(deductedAmount),
        CASHIER_FIELD(depositPayType),
        CASHIER_FIELD(depositPaymentName),
    });
    return m;
}
