#include "pub/entity/order/place_order_result.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

QStringList PlaceOrderResult::changedSkuIds() const
{
    QStringList ids;
    if (!errSkuList)
        return ids;
    ids.reserve(errSkuList->size());
    for (const auto &entry : *errSkuList)
        ids.append(entry.skuId.value_or(QString()));
    return ids;
}

CASHIER_RECORD_IMPL(PlaceOrderResult::ErrSkuList)
{
    static const entity::RecordMeta m = entity::RecordMeta("ErrSkuList", entity::Style::handWritten, {
        CASHIER_FIELD(errDesc),
        CASHIER_FIELD(errType),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
    });
    return m;
}

CASHIER_RECORD_IMPL(PlaceOrderResult)
{
    static const entity::RecordMeta m = entity::RecordMeta("PlaceOrderResult", entity::Style::handWritten, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(errSkuList),
    });
    return m;
}
CASHIER_FACTORY_ROW(PlaceOrderResult);
