#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/goods/query_sku_stock_Info_entity.h"

#include <QList>
#include <QString>
#include <optional>

// The request that saves the stock settings of some SKUs or releases their sold-out state. Every
// key of every item is written, the empty ones as null.
struct RequestSetStockInfoEntity {
    std::optional<QString> merchId; // the logged-in user's; null without a login record
    std::optional<QString> shopId;
    std::optional<QString> stockType; // StockSetType
    std::optional<QList<query_sku_stock_info::Detail>> stockInfoList;

    RequestSetStockInfoEntity() = default;
    RequestSetStockInfoEntity(QString stockType, QList<query_sku_stock_info::Detail> items);

    entity::Json toJson() const;
};

// The request body: the JSON text of `toJson`.
QString requestSetStockInfoEntityToJson(const RequestSetStockInfoEntity &request);
