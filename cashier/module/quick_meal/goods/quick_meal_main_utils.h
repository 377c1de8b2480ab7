#pragma once

// Keeps the fast-food goods browser and the goods cache in step with the goods pushes of the
// cashier's MQTT goods topic while the fast-food screen is open: stale details dropped, changed
// goods fetched again and put in place in every group showing them, goods sold out or removed,
// and the goods list rebuilt with the cart's counts afterwards. No state of its own.

#include "net/mqtt/mqtt_goods_content.h"
#include "pub/entity/goods/list_goods_spu.h"

#include <QStringList>
#include <QCoro/QCoroTask>

class QuickMealMainUtils {
public:
    QuickMealMainUtils() = delete;

    static QCoro::Task<> mqttRefreshGoods(MqttGoodsContent content);

    // The goods-list reload: the groups rebuilt from the goods cache, then the in-cart counts
    // recounted from the fast-food cart's lines.
    static void refreshGoodsListNext();

    // Whether the fast-food screen is open (its route on the navigator, or a goods browser shown).
    static bool isScreenOpen();

    // Installed at start: goods-topic messages and goods-list reloads reach the steps above while
    // the fast-food screen is open. Calling it again changes nothing.
    static void installGoodsRouting();

private:
    static void _onlyModifyGoodsDetail(const MqttGoodsContent &content);
    static QCoro::Task<> _fetchNewGoodsListSpu(QStringList spuIds);
    static void _updateGoodsByGroupIdAndTag(const SpuList &goods);
    static void _updateSellOutGoodsByGroupIdAndTag(const QString &spuId, const QStringList &groupIds);
    static void _deleteGoodsByGroupIdAndTag(const QString &spuId);
};
