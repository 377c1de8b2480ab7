#include "pub/entity/management/management_dishes_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ManagementDishesEntity::Rows)
{
    static const entity::RecordMeta m("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(businessIncome), CASHIER_FIELD(isAttact), CASHIER_FIELD(refundAmount), CASHIER_FIELD(refundNum),
        CASHIER_FIELD(saleAmount), CASHIER_FIELD(saleNum), CASHIER_FIELD(spuId), CASHIER_FIELD(spuName),
        CASHIER_FIELD(saleAvgAmount), CASHIER_FIELD(refundAvgAmount), CASHIER_FIELD(totalDiscountAmount),
        CASHIER_FIELD(refundNumNew), CASHIER_FIELD(saleNumNew), CASHIER_FIELD(storeTaxIncome),
    });
    return m;
}

CASHIER_RECORD_IMPL(ManagementDishesEntity)
{
    static const entity::RecordMeta m("ManagementDishesEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ManagementDishesEntity);
