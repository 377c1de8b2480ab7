#include "pub/entity/shift/reverse_data_statistics_list_model.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"



CASHIER_RECORD_IMPL(ReverseDataStatisticsListModel::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::generated, {
        CASHIER_FIELD(num),
        CASHIER_FIELD(amount),
        CASHIER_FIELD(reverseType),
        CASHIER_FIELD(oriOutOrderIdList),
    });
    return m;
}

CASHIER_RECORD_IMPL(ReverseDataStatisticsListModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("ReverseDataStatisticsListModel", entity::Style::generated, {
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(total),
        CASHIER_FIELD(detail),
    });
    return m;
}
CASHIER_FACTORY_ROW(ReverseDataStatisticsListModel);
