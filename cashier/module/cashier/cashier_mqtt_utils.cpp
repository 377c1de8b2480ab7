/*
 * Turns goods pushes and bus events into changes of the goods cache and, when one is registered,
 * of the goods browser. A push takes one of three ways: it drops cached details, applies the stock
 * it carries, or fetches the named goods and applies each returned row by its status. The last two
 * then clear the badges and announce a list refresh. Work that waits for the network runs in
 * coroutines, which take their arguments by value because the caller's objects may be gone when
 * they resume.
 */
#include "module/cashier/cashier_mqtt_utils.h"

#include "module/cashier/list_goods_spu_controller.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "net/repository/goods_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/goods_push_status.h"
#include "pub/service/cache_service.h"
#include "pub/entity/goods/list_goods_spu_by_sku_or_spu.h"

namespace {
// Null when no browser is registered, so callers test the result before using it.
ListGoodsSpuController *registeredBrowser()
{
    return ListGoodsSpuController::isRegistered() ? ListGoodsSpuController::to() : nullptr;
}
} // namespace

QCoro::Task<> CashierMqttUtils::mqttRefreshGoods(MqttGoodsContent content)
{
    // A detail-only push ends here: the cached details go, and neither badges nor lists are
    // refreshed.
    if (content.onlyModifyDetail && !content.onlyModifyDetail->isEmpty() &&
        *content.onlyModifyDetail == Flag::yes) {
        _onlyModifyGoodsDetail(content);
        co_return;
    }
    // A push with a stock list is applied as it stands; its SPU ids are then not fetched, even if
    // it has some.
    if (!content.spuStockList || content.spuStockList->empty()) {
        if (!content.spuIdList.isEmpty())
            co_await _fetchNewGoodsListSpu(content.spuIdList);
    } else {
        cacheService().changeSpuStock(content.spuStockList);
    }
    // Runs after the fetch has been awaited, so listeners find the list changes already made.
    // Details of updated goods may still be on their way.
    mqttRefreshGoodsChangeListener(TabBarBadgeEvent::clearAll());
    EventBusUtil::fireRefreshGoodsList();
}

void CashierMqttUtils::mqttRefreshGoodsNext()
{
    if (ListGoodsSpuController *browser = registeredBrowser())
        browser->progressDialogRefreshGoodsNext();
}

void CashierMqttUtils::mqttRefreshGoodsChangeListener(const TabBarBadgeEvent &event)
{
    if (ListGoodsSpuController *browser = registeredBrowser())
        browser->goodsChangeListener(event);
}

void CashierMqttUtils::routeBusEvents(QObject *context)
{
    EventBusUtil::listen<MqttEntity>(
        [](const MqttEntity &entity) {
            if (entity.realTopic != TopicApis::goodsTopic())
                return;
            // The task is not awaited; the coroutine works on its own copy of the content and goes
            // on after this handler returns.
            if (const MqttGoodsContent *goods = entity.contentAs<MqttGoodsContent>())
                mqttRefreshGoods(*goods);
        },
        context);
    EventBusUtil::listen<RefreshGoodsListNext>([](const RefreshGoodsListNext &) { mqttRefreshGoodsNext(); },
                                               context);
    EventBusUtil::listen<TabBarBadgeEvent>(
        [](const TabBarBadgeEvent &event) { mqttRefreshGoodsChangeListener(event); }, context);
}

void CashierMqttUtils::_onlyModifyGoodsDetail(const MqttGoodsContent &content)
{
    for (const QString &spuId : content.spuIdList)
        cacheService().deleteGoodsDetail(spuId);
}

QCoro::Task<> CashierMqttUtils::_fetchNewGoodsListSpu(QStringList spuIds)
{
    const auto result = co_await GoodsApi::instance().getGoodsListSpuBySkuOrSpu(std::nullopt, spuIds);
    // A failed or empty reply leaves cache and browser as they were.
    if (!result || !result->has_value() || !(*result)->rows)
        co_return;
    for (const NewGoodsInfo &row : *(*result)->rows) {
        // The cached detail goes first, whatever the status, so an outdated one cannot be served
        // while or after the row is handled.
        const QString spuId = row.spuId.value_or(QString());
        if (!spuId.isEmpty())
            cacheService().deleteGoodsDetail(spuId);
        const QString status = row.currentStatus.value_or(QString());
        if (status == GoodsPushStatus::updated) {
            if (row.goodsSpu) {
                _updateGoodsByGroupIdAndTag(*row.goodsSpu);
                // Started without waiting, so a slow detail query does not hold up the remaining
                // rows.
                _updateGoodsDetail(*row.goodsSpu);
            }
        } else if (status == GoodsPushStatus::soldOut) {
            if (row.tagAndGroupIdList && !row.tagAndGroupIdList->isEmpty() && !spuId.isEmpty())
                _updateSellOutGoodsByGroupIdAndTag(spuId, *row.tagAndGroupIdList);
        } else if (!spuId.isEmpty()) {
            // Reached for every status other than updated and sold out, a missing one included.
            _deleteGoodsByGroupIdAndTag(spuId);
        }
    }
}

void CashierMqttUtils::_updateGoodsByGroupIdAndTag(const SpuList &goods)
{
    ListGoodsSpuController *browser = registeredBrowser();
    // The browser is edited only when it has groups and the goods name theirs; the cache is
    // updated in either case.
    if (browser && !browser->goodsGroups().isEmpty() && goods.tagAndGroupIdList && !goods.tagAndGroupIdList->isEmpty())
        browser->replaceGoods(goods);
    cacheService().updateSpuInfo(std::optional<SpuList>(goods));
    if (browser)
        browser->update();
}

QCoro::Task<> CashierMqttUtils::_updateGoodsDetail(SpuList goods)
{
    const QString spuId = goods.spuId.value_or(QString());
    if (spuId.isEmpty())
        co_return;
    std::optional<GoodsSpuEntity> reply = co_await GoodsApi::instance().queryGoodsSpuNet(spuId);
    // Without a detail in the reply the cache keeps none for these goods, since the caller has
    // already deleted the old one.
    if (reply && reply->detail)
        cacheService().addGoodsDetailByMap(spuId, std::move(*reply->detail));
}

void CashierMqttUtils::_updateSellOutGoodsByGroupIdAndTag(const QString &spuId, const QStringList &ids)
{
    ListGoodsSpuController *browser = registeredBrowser();
    if (browser && !browser->goodsGroups().isEmpty())
        browser->sellOutGoods(spuId, ids);
    // The cached stock is cleared even when no browser is there to show it.
    cacheService().clearSpuStock(spuId);
    if (browser)
        browser->update();
}

void CashierMqttUtils::_deleteGoodsByGroupIdAndTag(const QString &spuId)
{
    if (ListGoodsSpuController *browser = registeredBrowser()) {
        browser->removeGoods(spuId);
        browser->update();
    }
}
