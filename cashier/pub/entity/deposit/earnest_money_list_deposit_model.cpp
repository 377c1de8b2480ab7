#include "pub/entity/deposit/earnest_money_list_deposit_model.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(EarnestMoneyListDepositModel::Rows)
{
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::generated, {
        CASHIER_FIELD(depositId),
        CASHIER_FIELD(depositNo),
        CASHIER_FIELD(customerPhoneNo),
        CASHIER_FIELD(customerName),
        CASHIER_FIELD(remainAmount),
        CASHIER_FIELD(status),
    });
    return m;
}

CASHIER_RECORD_IMPL(EarnestMoneyListDepositModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("EarnestMoneyListDepositModel", entity::Style::generated, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(rows),
        CASHIER_FIELD(total),
    });
    return m;
}
