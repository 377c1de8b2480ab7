#pragma once

// Keeps the goods browser and the goods cache current while a selling screen is open: goods
// pushes, goods reloads and the carts' badge events. The home screens route the events here;
// nothing is kept between calls. Without a registered goods browser the cache is still updated.

#include "net/mqtt/mqtt_goods_content.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/event/event_bus_util.h"

#include <QObject>
#include <QStringList>
#include <QCoro/QCoroTask>

class CashierMqttUtils {
public:
    CashierMqttUtils() = delete;

    // A goods-topic message.
    static QCoro::Task<> mqttRefreshGoods(MqttGoodsContent content);
    // A goods-list reload event.
    static void mqttRefreshGoodsNext();
    // A cart's badge event.
    static void mqttRefreshGoodsChangeListener(const TabBarBadgeEvent &event);

    // How a home screen routes the three kinds of events on the bus here: goods-topic messages,
    // reload events and badge events. The subscriptions end with `context`.
    static void routeBusEvents(QObject *context);

private:
    static void _onlyModifyGoodsDetail(const MqttGoodsContent &content);
    static QCoro::Task<> _fetchNewGoodsListSpu(QStringList spuIds);
    static void _updateGoodsByGroupIdAndTag(const SpuList &goods);
    static QCoro::Task<> _updateGoodsDetail(SpuList goods);
    static void _updateSellOutGoodsByGroupIdAndTag(const QString &spuId, const QStringList &ids);
    static void _deleteGoodsByGroupIdAndTag(const QString &spuId);
};
