#pragma once

// The goods of the fast-food goods browser, grouped as the browser shows them: the shop's goods
// groups in display order behind an "all" group, each goods with how many of it the cart holds.
// App-wide: the value outlives the fast-food screen and is replaced only by the next load or
// rebuild. The groups are the goods cache's own group records, and "all" holds the very goods
// records of the other groups, so a count written on a goods shows in its group and in "all".

#include "pub/entity/cart/goods_info.h"
#include "pub/event/event_bus_util.h"
#include "pub/service/cache_service.h"

#include <QList>
#include <QObject>
#include <QCoro/QCoroTask>

#include <optional>

class QuickMealGoodsNotifier : public QObject {
    Q_OBJECT
public:
    using GroupPtr = CacheService::GroupPtr;
    using SpuPtr = CacheService::SpuPtr;
    using Groups = QList<GroupPtr>;

    // quickMealGoodsNotifierProvider: the one notifier of the process.
    static QuickMealGoodsNotifier &instance();

    // Absent until the first load.
    const std::optional<Groups> &value() const { return _value; }
    // Every change publishes a new list; the revision counts them.
    int revision() const { return _revision; }

    // Loads the groups from the server; the groups read, or none on failure or an empty reply
    // (then the value stays and the state view shows its empty face).
    QCoro::Task<std::optional<QList<GoodsSpuTotal>>> listGoodsSpu();
    // Rebuilds the value from the groups held by the goods cache.
    void updateListGoodsSpu();
    // The display list: groups of type "2" or without a type left out, "all" in front when any
    // goods is shown.
    static Groups oriGoodsSpuTotalListDeal(const Groups &groups);
    // Republishes the list with `group` at `index`.
    void updateGoodsSpuTotalList(GroupPtr group, int index);
    // Applies one change of an in-cart count.
    void updateGoodsSpuTotalItem(const std::optional<TabBarBadgeEvent> &event);

    // For tests and benchmarks: the value set directly.
    void setValueForTest(std::optional<Groups> value);

Q_SIGNALS:
    void changed();

private:
    QuickMealGoodsNotifier();
    void _publish(std::optional<Groups> value);
    // The "all" group is named and known by the text of the interface language.
    void _renameAllGroup();

    std::optional<Groups> _value;
    int _revision = 0;
};

// Recounts the in-cart counts from the cart lines after the goods list was reloaded.
class UpdateGoodsSpuTotalItemNotifier {
public:
    static constexpr int stepMs = 20;

    // updateGoodsSpuTotalItemProvider
    static UpdateGoodsSpuTotalItemNotifier &instance();

    // Every count is set to 0 first, then each line's quantity is added, 20 ms apart. A recount
    // started while an earlier one still runs takes over: the earlier one stops, so a count is
    // never added twice.
    QCoro::Task<> updateGoodsSpuTotalItem(QList<GoodsInfo> lines);

private:
    UpdateGoodsSpuTotalItemNotifier() = default;
    quint64 _generation = 0;
};
