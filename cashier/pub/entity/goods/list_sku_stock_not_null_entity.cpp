/*
 * Ties the reply listing SKUs with a stock setting to its JSON keys, as paged fields around one
 * flat row type.
 */
#include "pub/entity/goods/list_sku_stock_not_null_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace list_sku_stock_not_null {

CASHIER_RECORD_IMPL(Rows)
{
    // latestStockNum is an entity::Number rather than a qint64, unlike the text fields around it.
    // The name text "Rows" is also used by the goods tags' row type; the namespaces keep the two
    // apart.
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(priceRange),
        CASHIER_FIELD(saleStatus),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(source),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(latestStockNum),
        CASHIER_FIELD(unitName),
        CASHIER_FIELD(isAutoLoad),
    });
    return m;
}

} // namespace list_sku_stock_not_null

CASHIER_RECORD_IMPL(ListSkuStockNotNullEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("ListSkuStockNotNullEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ListSkuStockNotNullEntity);
