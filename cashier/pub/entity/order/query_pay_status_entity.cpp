#include "pub/entity/order/query_pay_status_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryPayStatusDetail)
{
    static const entity::RecordMeta m = entity::RecordMeta("QueryPayStatusDetail", entity::Style::handWritten, {
        CASHIER_FIELD(amount),
        CASHIER_FIELD(orderStatus),
        CASHIER_FIELD(payId),
        CASHIER_FIELD(payStatus),
        CASHIER_FIELD(payType),
        CASHIER_FIELD(paymentNameId),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryPayStatusEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("QueryPayStatusEntity", entity::Style::handWritten, {
        CASHIER_DETAIL_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(QueryPayStatusEntity);
