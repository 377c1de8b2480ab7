#include "pub/entity/order/page_all_order_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(PageAllOrderEntityItems)
{
    static const entity::RecordMeta m = entity::RecordMeta("PageAllOrderEntityItems", entity::Style::handWritten, {
        CASHIER_FIELD(actual),
        CASHIER_FIELD(balanceSum),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(memberName),
        CASHIER_FIELD(memberTel),
        CASHIER_FIELD(orderId),
        CASHIER_FIELD(present),
        CASHIER_FIELD(sum),
        CASHIER_FIELD(type),
        CASHIER_FIELD(operatorName),
        CASHIER_FIELD(shopName),
        CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(paymentName),
        CASHIER_FIELD(cardNo),
    });
    return m;
}

CASHIER_RECORD_IMPL(PageAllOrderEntityData)
{
    static const entity::RecordMeta m = entity::RecordMeta("PageAllOrderEntityData", entity::Style::handWritten, {
        CASHIER_FIELD(items),
        CASHIER_FIELD(pageNum),
        CASHIER_FIELD(pageSize),
        CASHIER_FIELD(total),
    });
    return m;
}

CASHIER_RECORD_IMPL(PageAllOrderEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("PageAllOrderEntity", entity::Style::handWritten, {
        CASHIER_FIELD(data),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(success),
    });
    return m;
}
CASHIER_FACTORY_ROW(PageAllOrderEntity);
