#pragma once

// A price typed at the price button goes to every cart line of its SKU, with the SKU's member
// price from the goods cache (fetched from the server when the cache has no sale price for it,
// and the new price itself when there is still none). The ordering cart and the pay-first cart
// both edit prices this way.

#include "net/repository/goods_api.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/log/log_work.h"
#include "pub/service/cache_service.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// `lines` belongs to `owner`; the lines are looked up again after every wait, since the cart may
// change meanwhile, and nothing more is touched once `owner` is gone. `logName` names the caller
// in the log line of a price that is not a whole number of fen. False when nothing was set
// (unreadable price, or the owner went away); the caller then does not recalculate.
inline QCoro::Task<bool> applyEditedSkuPrice(QPointer<QObject> owner, QList<GoodsInfo> *lines, QString priceText,
                                            QString skuId, QString logName)
{
    bool ok = false;
    const qint64 price = priceText.trimmed().toLongLong(&ok);
    if (!ok) {
        LogWork::writeLog(logName + QStringLiteral(".editGoodsPrice: not a whole number: ") + priceText,
                          LogErrorType::logic);
        co_return false;
    }
    QStringList itemIds;
    for (const GoodsInfo &line : std::as_const(*lines))
        if (line.skuId.value_or(QString()) == skuId)
            itemIds << line.itemId.value_or(QString());
    CacheService &cache = CacheService::instance();
    for (const QString &itemId : std::as_const(itemIds)) {
        auto find = [&]() -> GoodsInfo * {
            for (GoodsInfo &line : *lines)
                if (line.itemId.value_or(QString()) == itemId && line.skuId.value_or(QString()) == skuId)
                    return &line;
            return nullptr;
        };
        GoodsInfo *line = find();
        if (!line)
            continue;
        line->price = price;
        CacheService::SkuPtr sku = cache.getSkuInfoBySkuId(skuId);
        if (!sku || !sku->salePrice) {
            const QString spuId = line->spuId.value_or(QString());
            const std::optional<GoodsSpuEntity> reply = co_await GoodsApi::instance().queryGoodsSpu(spuId);
            if (!owner)
                co_return false;
            if (reply && reply->detail)
                cache.addGoodsDetailByMap(spuId, *reply->detail);
            sku = cache.getSkuInfoBySkuId(skuId);
            line = find();
            if (!line)
                continue;
        }
        line->vipPrice = sku && sku->vipPrice ? *sku->vipPrice : price;
    }
    co_return true;
}
