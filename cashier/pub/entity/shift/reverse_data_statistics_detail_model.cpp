#include "pub/entity/shift/reverse_data_statistics_detail_model.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"



CASHIER_RECORD_IMPL(ReverseDataStatisticsDetailModel::Rows)
{
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::generated, {
        CASHIER_FIELD(reverseOrderId),
        CASHIER_FIELD(orderIncome),
        CASHIER_FIELD(oriOutOrderId),
        CASHIER_FIELD(oriShiftListId),
        CASHIER_FIELD(oriOrderIncome),
        CASHIER_FIELD(cashierId),
        CASHIER_FIELD(cashierName),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(reverseType),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(oriCashierId),
        CASHIER_FIELD(oriCashierName),
        CASHIER_FIELD(finishTime),
        CASHIER_FIELD(oriShiftName),
    });
    return m;
}

CASHIER_RECORD_IMPL(ReverseDataStatisticsDetailModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("ReverseDataStatisticsDetailModel", entity::Style::generated, {
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(total),
        CASHIER_FIELD(rows),
    });
    return m;
}
CASHIER_FACTORY_ROW(ReverseDataStatisticsDetailModel);
