/*
 * Maps the import result and the reply around it to their fields; only the outer reply gets a
 * factory row.
 */
#include "pub/entity/goods/excel_create_goods_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ExcelCreateGoodsEntityDetail)
{
    // Presence of errorGoodsList alone signals failure, so its modifiers affect which dialog the
    // user sees.
    static const entity::RecordMeta m = entity::RecordMeta("ExcelCreateGoodsEntityDetail", entity::Style::handWritten, {
        CASHIER_FIELD(errorGoodsList).emptyAsList(false).dropNullElements(),
        CASHIER_FIELD(errorNum),
        CASHIER_FIELD(errorUrl),
        CASHIER_FIELD(successNum),
    });
    return m;
}

CASHIER_RECORD_IMPL(ExcelCreateGoodsEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("ExcelCreateGoodsEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ExcelCreateGoodsEntity);
