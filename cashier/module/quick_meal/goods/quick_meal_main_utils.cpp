/*
 * Keeps the fast-food goods list and the goods cache in step with pushed goods messages, saved
 * stock limits and list refresh events. installGoodsRouting registers the listeners, which act
 * only while the screen is open. A push either drops cached details, writes new stock into the
 * cache or fetches the named goods again; each fetched row is then replaced, marked sold out or
 * removed according to its status. Group edits go through GoodsGroupEdits and are republished by
 * QuickMealGoodsNotifier, so watchers see a new list.
 */
#include "module/quick_meal/goods/quick_meal_main_utils.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/goods_push_status.h"
#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/cashier/goods_group_edits.h"
#include "module/quick_meal/goods/quick_meal_goods_browser_state.h"
#include "module/quick_meal/goods/quick_meal_goods_cart_port.h"
#include "module/quick_meal/goods/quick_meal_goods_notifier.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "net/repository/goods_api.h"
#include "pub/event/event_bus_util.h"
#include "pub/service/cache_service.h"
#include "pub/service/goods_stock_events.h"
#include "pub/entity/goods/list_goods_spu_by_sku_or_spu.h"

namespace {

QString quickMealAllGroupId() { return Messages::text(QStringLiteral("all")); }

// Republishes each touched group at the position of the first group with its id.
void quickMealRepublishByGroupId(const QList<QuickMealGoodsNotifier::GroupPtr> &groups, int touchedIndex)
{
    // The touched group matches its own id, so the loop always ends in a republish, at its own
    // index or an earlier one.
    const std::optional<QString> id = groups.at(touchedIndex)->group.groupId;
    for (int i = 0; i < groups.size(); ++i) {
        if (groups.at(i)->group.groupId == id) {
            QuickMealGoodsNotifier::instance().updateGoodsSpuTotalList(groups.at(touchedIndex), i);
            return;
        }
    }
}

} // namespace

// The content is taken by value because the coroutine can outlive the event that carried it. A
// detail-only message ends early and fires no refresh event.
QCoro::Task<> QuickMealMainUtils::mqttRefreshGoods(MqttGoodsContent content)
{
    if (content.onlyModifyDetail && *content.onlyModifyDetail == Flag::yes) {
        _onlyModifyGoodsDetail(content);
        co_return;
    }
    // A stock list takes precedence: when it has entries, the ids in spuIdList are not fetched.
    // With both lists empty, only the refresh event below is fired.
    if (!content.spuStockList || content.spuStockList->empty()) {
        if (!content.spuIdList.isEmpty())
            co_await _fetchNewGoodsListSpu(content.spuIdList);
    } else {
        cacheService().changeSpuStock(content.spuStockList);
    }
    EventBusUtil::fireRefreshGoodsList();
}

void QuickMealMainUtils::_onlyModifyGoodsDetail(const MqttGoodsContent &content)
{
    // The cache drops the detail together with its SKUs.
    for (const QString &spuId : content.spuIdList)
        cacheService().deleteGoodsDetail(spuId);
}

QCoro::Task<> QuickMealMainUtils::_fetchNewGoodsListSpu(QStringList spuIds)
{
    const auto result = co_await GoodsApi::instance().getGoodsListSpuBySkuOrSpu(std::nullopt, spuIds);
    if (!result || !result->has_value() || !(*result)->rows || (*result)->rows->isEmpty())
        co_return;
    const QList<NewGoodsInfo> rows = *(*result)->rows;
    for (const NewGoodsInfo &row : rows) {
        const QString spuId = row.spuId.value_or(QString());
        // The cached detail is dropped whatever the row's status, so an old detail does not
        // outlast a change to the goods.
        if (!spuId.isEmpty())
            cacheService().deleteGoodsDetail(spuId);
        // A missing status becomes an empty string and is handled like any status other than the
        // two named below: the goods is removed from the groups.
        const QString status = row.currentStatus.value_or(QString());
        if (status == GoodsPushStatus::updated) {
            if (row.goodsSpu)
                _updateGoodsByGroupIdAndTag(*row.goodsSpu);
        } else if (status == GoodsPushStatus::soldOut) {
            if (row.tagAndGroupIdList && !row.tagAndGroupIdList->isEmpty() && !spuId.isEmpty())
                _updateSellOutGoodsByGroupIdAndTag(spuId, *row.tagAndGroupIdList);
        } else if (!spuId.isEmpty()) {
            _deleteGoodsByGroupIdAndTag(spuId);
        }
    }
}

void QuickMealMainUtils::_updateGoodsByGroupIdAndTag(const SpuList &goods)
{
    const auto &value = QuickMealGoodsNotifier::instance().value();
    if (!value || value->isEmpty())
        return;
    // Work on a copy of the list: each republish replaces the notifier's value, which the
    // reference above still points to.
    const QList<QuickMealGoodsNotifier::GroupPtr> groups = *value;
    GoodsGroupEdits::replaceGoods(groups, goods, quickMealAllGroupId(), [&](int i) { quickMealRepublishByGroupId(groups, i); });
    cacheService().updateSpuInfo(std::optional<SpuList>(goods));
}

void QuickMealMainUtils::_updateSellOutGoodsByGroupIdAndTag(const QString &spuId, const QStringList &groupIds)
{
    const auto &value = QuickMealGoodsNotifier::instance().value();
    if (value && !value->isEmpty()) {
        const QList<QuickMealGoodsNotifier::GroupPtr> groups = *value;
        GoodsGroupEdits::sellOutGoods(groups, spuId, groupIds, quickMealAllGroupId(),
                                      [&](int i) { quickMealRepublishByGroupId(groups, i); });
    }
    // This runs even when no list has been loaded, so the cached stock is cleared in either case.
    cacheService().clearSpuStock(spuId);
}

void QuickMealMainUtils::_deleteGoodsByGroupIdAndTag(const QString &spuId)
{
    const auto &value = QuickMealGoodsNotifier::instance().value();
    if (!value || value->isEmpty())
        return;
    const QList<QuickMealGoodsNotifier::GroupPtr> groups = *value;
    GoodsGroupEdits::removeGoods(groups, spuId);
    // removeGoods is given no callback to name the touched groups, so every group is republished
    // at its own index; 4 groups raise the revision by 4.
    for (int i = 0; i < groups.size(); ++i)
        QuickMealGoodsNotifier::instance().updateGoodsSpuTotalList(groups.at(i), i);
}

void QuickMealMainUtils::refreshGoodsListNext()
{
    // Rebuild before recounting, since the counts are written onto the goods of the published
    // list. The recount is not awaited: it has already zeroed the counts when this method returns,
    // and adds the lines afterwards.
    QuickMealGoodsNotifier::instance().updateListGoodsSpu();
    UpdateGoodsSpuTotalItemNotifier::instance().updateGoodsSpuTotalItem(QuickMealGoodsCartPort::current().cartLines());
}

bool QuickMealMainUtils::isScreenOpen()
{
    return QuickMealGoodsBrowserState::shownCount() > 0 ||
           AppNavigator::instance().names().contains(QStringLiteral("/quickMealMain"));
}

void QuickMealMainUtils::installGoodsRouting()
{
    // The static initialiser runs once per process, so calling this method again adds no second
    // set of listeners and no event is handled twice.
    static const bool installed = [] {
        EventBusUtil::listen<MqttEntity>([](const MqttEntity &entity) {
            if (entity.realTopic != TopicApis::goodsTopic() || !isScreenOpen())
                return;
            if (const MqttGoodsContent *goods = entity.contentAs<MqttGoodsContent>())
                mqttRefreshGoods(*goods);
        });
        EventBusUtil::listen<RefreshGoodsListNext>([](const RefreshGoodsListNext &) {
            if (isScreenOpen())
                refreshGoodsListNext();
        });
        // A stock limit saved from the stock dialog of one of the screen's cards.
        EventBusUtil::listen<GoodsStockSaved>([](const GoodsStockSaved &saved) {
            // The saved goods takes the same path as a pushed one, but without the refresh event
            // that mqttRefreshGoods fires at its end.
            if (isScreenOpen())
                _fetchNewGoodsListSpu({saved.spuId});
        });
        return true;
    }();
    Q_UNUSED(installed)
}
