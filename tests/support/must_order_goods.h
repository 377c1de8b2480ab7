#pragma once

// The shop's must-order goods of the counters (channel "POS_FAST"): one SKU that every new cart
// of the pay-first and fast-food counters starts with.

#include "pub/get_logic/service_and_must_list_logic.h"

inline void counterMustOrder(const char *spuId, const char *skuId, qint64 salePrice)
{
    MustEatVoList mustOrder;
    mustOrder.status = QStringLiteral("1");
    mustOrder.channelList = QStringList{QStringLiteral("POS_FAST")};
    mustOrder.openTableRule = QStringLiteral("2");
    GoodsDefaultSkuDto sku;
    sku.spuId = QString::fromLatin1(spuId);
    sku.skuId = QString::fromLatin1(skuId);
    sku.groupId = QStringLiteral("g1");
    sku.salePrice = salePrice;
    mustOrder.goodsDefaultSkuDTO = QList<GoodsDefaultSkuDto>{sku};
    ServiceAndMustListEntity settings;
    settings.mustEatVoList = QList<MustEatVoList>{mustOrder};
    ServiceAndMustListLogic::to()->setServiceAndMust(settings);
}
