#include "pub/entity/goods/query_sku_stock_Info_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace query_sku_stock_info {

Detail::Detail(std::optional<QString> skuId_, Settings settings)
    : isAutoLoad(std::move(settings.isAutoLoad)), isRegularReleaseStock(std::move(settings.isRegularReleaseStock)),
      skuId(std::move(skuId_)), latestStockNum(settings.latestStockNum),
      latestAutoLoadNum(settings.latestAutoLoadNum), autoLoadTime(std::move(settings.autoLoadTime)),
      regularReleaseStockTime(std::move(settings.regularReleaseStockTime))
{
}

CASHIER_RECORD_IMPL(Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(isAutoLoad),
        CASHIER_FIELD(isRegularReleaseStock),
        CASHIER_FIELD(saleMinNum),
        CASHIER_FIELD(saleMinWeight),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(latestStockNum),
        CASHIER_FIELD(latestAutoLoadNum),
        CASHIER_FIELD(autoLoadTime),
        CASHIER_FIELD(regularReleaseStockTime),
        CASHIER_FIELD(packageStrList),
    });
    return m;
}

} // namespace query_sku_stock_info

CASHIER_RECORD_IMPL(QuerySkuStockInfoEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("QuerySkuStockInfoEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QuerySkuStockInfoEntity);
