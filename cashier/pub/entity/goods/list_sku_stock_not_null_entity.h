#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

namespace list_sku_stock_not_null {

// One SKU with a stock setting.
struct Rows {
    std::optional<QString> priceRange;
    std::optional<QString> saleStatus;
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<QString> source;
    std::optional<QString> spuId;
    std::optional<QString> spuName;
    std::optional<QString> spuType; // "2" weighed goods, "3" set meal
    std::optional<entity::Number> latestStockNum;
    std::optional<QString> unitName;
    std::optional<QString> isAutoLoad;

    CASHIER_RECORD(Rows)
};

} // namespace list_sku_stock_not_null

// The reply of "shop/goodsManage/v1/listSkuStockNotNull": the sold-out page's list.
struct ListSkuStockNotNullEntity {
    CASHIER_PAGED_LIST_MEMBERS(list_sku_stock_not_null::Rows, entity::Number)

    CASHIER_RECORD(ListSkuStockNotNullEntity)
};
