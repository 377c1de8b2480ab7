#include "pub/entity/deposit/earnest_money_deposit_detail_model.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(EarnestMoneyDepositDetailModel::BaseInfo)
{
    static const entity::RecordMeta m = entity::RecordMeta("BaseInfo", entity::Style::generated, {
        CASHIER_FIELD(depositNo),
        CASHIER_FIELD(customerPhoneNo),
        CASHIER_FIELD(customerName),
        CASHIER_FIELD(paperVoucherNo),
        CASHIER_FIELD(type),
        CASHIER_FIELD(status),
        CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(remainAmount),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(createTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(EarnestMoneyDepositDetailModel::DepositDetailList)
{
    static const entity::RecordMeta m = entity::RecordMeta("DepositDetailList", entity::Style::generated, {
        CASHIER_FIELD(detailTypeCode),
        CASHIER_FIELD(detailTypeDesc),
        CASHIER_FIELD(amount),
        CASHIER_FIELD(method),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(flowId),
        CASHIER_FIELD(reason),
        CASHIER_FIELD(methodCode),
    });
    return m;
}

CASHIER_RECORD_IMPL(EarnestMoneyDepositDetailModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("EarnestMoneyDepositDetailModel", entity::Style::generated, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(baseInfo),
        CASHIER_FIELD(depositDetailList),
    });
    return m;
}
