#pragma once

#include "pub/event/event_bus_util.h"

#include <QString>
#include <optional>

// An SPU's cached stock or record changed; the goods tiles read the new stock back from the cache.
class RefreshSpuGoodsStockNum : public Event {
public:
    explicit RefreshSpuGoodsStockNum(std::optional<QString> spuId)
        : spuId(std::move(spuId))
    {
    }
    std::optional<QString> spuId;
};

// A SKU's cached stock changed; none when the changed SKU was not in the SKU index.
class RefreshSkuGoodsStockNum : public Event {
public:
    explicit RefreshSkuGoodsStockNum(std::optional<QString> skuId)
        : skuId(std::move(skuId))
    {
    }
    std::optional<QString> skuId;
};

// An SPU's stock settings were saved on the server from a goods browser's stock dialog: a goods
// browser that shows it fetches it again.
class GoodsStockSaved : public Event {
public:
    explicit GoodsStockSaved(QString spuId)
        : spuId(std::move(spuId))
    {
    }
    QString spuId;
};
