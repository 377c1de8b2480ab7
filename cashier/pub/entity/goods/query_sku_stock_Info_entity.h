#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace query_sku_stock_info {

// The stock settings of one SKU; also one item of the stock-setting request, where every key is
// written, the empty ones as null.
struct Detail {
    std::optional<QString> isAutoLoad; // "1": refilled daily to "latestAutoLoadNum" at "autoLoadTime"
    std::optional<QString> isRegularReleaseStock; // "1": released at "regularReleaseStockTime"
    std::optional<qint64> saleMinNum;
    std::optional<double> saleMinWeight;
    std::optional<QString> skuId;
    std::optional<QString> spuId;
    std::optional<entity::Number> latestStockNum;
    std::optional<entity::Number> latestAutoLoadNum;
    std::optional<QString> autoLoadTime;            // "HH:mm:ss"
    std::optional<QString> regularReleaseStockTime; // "yyyy-MM-dd HH:mm:ss"
    std::optional<QStringList> packageStrList;      // set meals that contain the goods

    // The settings that a stock-setting request item carries besides the SKU id.
    struct Settings {
        std::optional<QString> autoLoadTime;
        std::optional<QString> isAutoLoad;
        std::optional<QString> isRegularReleaseStock;
        std::optional<entity::Number> latestAutoLoadNum;
        std::optional<entity::Number> latestStockNum;
        std::optional<QString> regularReleaseStockTime;
    };

    Detail() = default;
    explicit Detail(std::optional<QString> skuId, Settings settings = {});

    CASHIER_RECORD(Detail)
};

} // namespace query_sku_stock_info

// The reply of "shop/goodsManage/v1/querySkuStockInfo".
struct QuerySkuStockInfoEntity {
    CASHIER_DETAIL_MEMBERS(query_sku_stock_info::Detail, qint64)

    CASHIER_RECORD(QuerySkuStockInfoEntity)
};
