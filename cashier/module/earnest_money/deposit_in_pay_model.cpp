#include "module/earnest_money/deposit_in_pay_model.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(DepositInPayModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("DepositInPayModel", entity::Style::handWritten, {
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
        CASHIER_FIELD(depositPayType),
        CASHIER_FIELD(depositPaymentName),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryDepositListInPayModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("QueryDepositListInPayModel", entity::Style::handWritten, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(rows),
    });
    return m;
}

TessaryDepositList DepositInPayModel::toDepositEntry(std::optional<qint64> deductedAmount) const
{
    TessaryDepositList entry;
    entry.depositId = depositId;
    entry.depositNo = depositNo;
    entry.customerPhoneCountryDialCode = customerPhoneCountryDialCode;
    entry.customerPhoneNo = customerPhoneNo;
    entry.customerName = customerName;
    entry.paperVoucherNo = paperVoucherNo;
    entry.type = type;
    entry.totalAmount = totalAmount;
    entry.remainAmount = remainAmount;
    entry.remark = remark;
    entry.createTime = createTime;
    entry.deductedAmount = deductedAmount;
    entry.depositPayType = depositPayType;
    entry.depositPaymentName = depositPaymentName;
    return entry;
}
