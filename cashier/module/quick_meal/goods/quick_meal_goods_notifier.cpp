/*
 * Turns the goods cache's groups into a display list and republishes it when groups or in-cart
 * counts change. Loads and rebuilds both pass the cached groups through oriGoodsSpuTotalListDeal;
 * single edits copy the current list, change the copy and hand it to _publish, which raises the
 * revision and emits the signal. The lists are copies but their goods records are shared, so a
 * badgeNum written once shows wherever that record is listed. After a rebuild,
 * UpdateGoodsSpuTotalItemNotifier zeroes the counts and replays the cart lines as badge events.
 */
#include "module/quick_meal/goods/quick_meal_goods_notifier.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "net/repository/goods_api.h"
#include "pub/entity/codes/goods_group_type.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "utils/app_clock.h"

QuickMealGoodsNotifier &QuickMealGoodsNotifier::instance()
{
    static QuickMealGoodsNotifier *notifier = new QuickMealGoodsNotifier();
    return *notifier;
}

QuickMealGoodsNotifier::QuickMealGoodsNotifier()
{
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this,
            &QuickMealGoodsNotifier::_renameAllGroup);
}

void QuickMealGoodsNotifier::_renameAllGroup()
{
    // The first group, made by oriGoodsSpuTotalListDeal with the text of the language then in
    // use, is the "all" group; the goods edits find it by the text of the language now in use.
    if (!_value || _value->isEmpty() || _value->first()->group.groupId != _value->first()->group.groupName
        || _value->first()->group.groupType)
        return;
    const QString allText = Messages::text(QStringLiteral("all"));
    if (_value->first()->group.groupId == std::optional<QString>(allText))
        return;
    Groups copy = *_value;
    // The group record is cloned rather than renamed in place, so lists handed out earlier keep
    // the old text. The clone still points at the same goods, which keeps the counts shared.
    auto allGroup = std::make_shared<CacheService::GoodsGroup>(*copy.first());
    allGroup->group.groupId = allText;
    allGroup->group.groupName = allText;
    copy[0] = std::move(allGroup);
    _publish(std::move(copy));
}

void QuickMealGoodsNotifier::_publish(std::optional<Groups> value)
{
    _value = std::move(value);
    ++_revision;
    Q_EMIT changed();
}

void QuickMealGoodsNotifier::setValueForTest(std::optional<Groups> value) { _publish(std::move(value)); }

QCoro::Task<std::optional<QList<GoodsSpuTotal>>> QuickMealGoodsNotifier::listGoodsSpu()
{
    // Held for the whole load: the views that watch the state may come and go meanwhile.
    const std::shared_ptr<NetStateViewNotifier> state = NetStateViewNotifier::netStateViewNotifierProvider();
    state->postRepositoryLoadingState();
    const std::optional<ListGoodsSpu> reply = co_await GoodsApi::instance().getListGoodsSpuNet();
    if (!reply || !reply->rows || reply->rows->isEmpty()) {
        state->postRepositoryEmptyState();
        co_return std::nullopt;
    }
    const QList<GoodsSpuTotal> rows = *reply->rows;
    // The cache must take the rows first, because the published list is built from the cache's
    // groups and not from the reply.
    cacheService().setCacheTabInfo(rows);
    _publish(oriGoodsSpuTotalListDeal(cacheService().goodsGroupList()));
    state->postRepositoryLoadedState();
    ShopManager &shop = ShopManager::instance();
    if (shop.isSwitchBusinessMode == std::optional<bool>(true)) {
        // The flag works once: it is cleared before the event goes out, so a listener no longer
        // finds it set.
        shop.isSwitchBusinessMode.reset();
        EventBusUtil::fireRefreshGoodsList();
    }
    co_return rows;
}

void QuickMealGoodsNotifier::updateListGoodsSpu()
{
    const std::shared_ptr<NetStateViewNotifier> state = NetStateViewNotifier::netStateViewNotifierProvider();
    state->postRepositoryLoadingState();
    _publish(oriGoodsSpuTotalListDeal(cacheService().goodsGroupList()));
    state->postRepositoryLoadedState();
}

QuickMealGoodsNotifier::Groups QuickMealGoodsNotifier::oriGoodsSpuTotalListDeal(const Groups &groups)
{
    Groups kept;
    // Goods are appended without looking for duplicates: groups of 3 and 2 goods give 5 entries,
    // even if one goods is in both.
    QList<SpuPtr> all;
    for (const GroupPtr &group : groups) {
        const QString type = group->group.groupType.value_or(QString());
        if (type.isEmpty() || type == GoodsGroupType::hidden)
            continue;
        kept.push_back(group);
        if (group->spuList)
            all.append(*group->spuList);
    }
    if (kept.isEmpty() || all.isEmpty())
        return kept;
    // The groupType stays unset here. That, with an id equal to the name, is how _renameAllGroup
    // recognises this group later.
    auto allGroup = std::make_shared<CacheService::GoodsGroup>();
    const QString allText = Messages::text(QStringLiteral("all"));
    allGroup->group.groupId = allText;
    allGroup->group.groupName = allText;
    allGroup->spuList = std::move(all);
    kept.prepend(std::move(allGroup));
    return kept;
}

void QuickMealGoodsNotifier::updateGoodsSpuTotalList(GroupPtr group, int index)
{
    if (!_value || _value->isEmpty() || index < 0 || index >= _value->size())
        return;
    Groups copy = *_value;
    copy[index] = std::move(group);
    _publish(std::move(copy));
}

void QuickMealGoodsNotifier::updateGoodsSpuTotalItem(const std::optional<TabBarBadgeEvent> &event)
{
    if (!event || !_value || _value->isEmpty())
        return;
    Groups copy = *_value;
    if (event->removeAll) {
        for (const GroupPtr &group : copy)
            if (group->spuList)
                for (const SpuPtr &goods : *group->spuList)
                    goods->badgeNum = 0;
        _publish(std::move(copy));
        return;
    }
    // Only the first group with the event's id is searched. An id that matches no group, or a
    // goods not found in it, ends the call without publishing.
    const auto found = std::find_if(copy.cbegin(), copy.cend(), [&](const GroupPtr &group) {
        return group->group.groupId == std::optional<QString>(event->groupId);
    });
    if (found == copy.cend())
        return;
    const GroupPtr &group = *found;
    if (group->spuList && !group->spuList->isEmpty()) {
        const auto goods = std::find_if(group->spuList->cbegin(), group->spuList->cend(), [&](const SpuPtr &spu) {
            return spu->spuId == std::optional<QString>(event->spuId);
        });
        if (goods == group->spuList->cend())
            return;
        // A missing count reads as 0 and the result never drops below 0: with 2 in the cart,
        // adding 3 gives 5, while taking away 3 gives 0 and not -1.
        const qint64 count = (*goods)->badgeNum.value_or(0);
        const qint64 next = event->numChangeFlag ? count + event->badgeNum : count - event->badgeNum;
        (*goods)->badgeNum = std::max<qint64>(0, next);
    }
    _publish(std::move(copy));
}

// ---- recount ----

UpdateGoodsSpuTotalItemNotifier &UpdateGoodsSpuTotalItemNotifier::instance()
{
    static UpdateGoodsSpuTotalItemNotifier notifier;
    return notifier;
}

QCoro::Task<> UpdateGoodsSpuTotalItemNotifier::updateGoodsSpuTotalItem(QList<GoodsInfo> lines)
{
    // Each call takes a new number. If call 1 is asleep when call 2 raises the counter to 2, call
    // 1 wakes, sees 1 != 2 and stops before adding its line.
    const quint64 generation = ++_generation;
    QuickMealGoodsNotifier &goods = QuickMealGoodsNotifier::instance();
    // The rebuilt groups carry whatever counts their records had: every count starts from 0, so
    // the cart's lines are counted once.
    goods.updateGoodsSpuTotalItem(TabBarBadgeEvent::clearAll());
    for (const GoodsInfo &line : lines) {
        // The pause comes before every line, the first included, so 50 lines take about one second
        // to be counted.
        co_await AppClock::sleep(stepMs);
        if (generation != _generation)
            co_return;
        goods.updateGoodsSpuTotalItem(TabBarBadgeEvent(false, int(line.num.value_or(0)), true,
                                                       line.spuId.value_or(QString()),
                                                       line.groupId.value_or(QString())));
    }
}

#include "moc_quick_meal_goods_notifier.cpp"
