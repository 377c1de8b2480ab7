/*
 * Maps the reply to reversing a fast food order to and from JSON, with the business order id one
 * level down in "detail". That object can be absent, so a reader has to check it before taking the
 * id.
 */
#include "pub/entity/order/fast_food_reverse_order_model.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(FastFoodReverseOrderModel::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::generated, {
        CASHIER_FIELD(busiOrderId),
    });
    return m;
}

CASHIER_RECORD_IMPL(FastFoodReverseOrderModel)
{
    // An absent detail is written as null: the three keys are always there.
    static const entity::RecordMeta m("FastFoodReverseOrderModel", entity::Style::generated, {
        CASHIER_FIELD(detail).writeEmptyAs(nullptr),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(FastFoodReverseOrderModel);
