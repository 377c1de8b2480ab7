/*
 * Applies replace, sell-out and remove edits to goods lists held through shared pointers, so
 * whoever shares a list sees the edit without being handed a new one. Replacing and selling out go
 * id by id through the groups and report positions; removing looks at all groups and reports
 * nothing.
 */
#include "module/cashier/goods_group_edits.h"

namespace GoodsGroupEdits {

namespace {
bool concerned(const GroupPtr &group, const QString &id, const QString &allGroupId)
{
    const QString groupId = group->group.groupId.value_or(QString());
    return groupId == id || groupId == allGroupId;
}
} // namespace

void replaceGoods(const QList<GroupPtr> &groups, const SpuList &goods, const QString &allGroupId, const Touched &touched)
{
    if (!goods.tagAndGroupIdList)
        return;
    // The "all" group matches each id, so it is edited and reported once per id: ids A and B on
    // groups [all, A, B] report 0, 1, 0, 2.
    for (const QString &id : *goods.tagAndGroupIdList) {
        for (int i = 0; i < groups.size(); ++i) {
            const GroupPtr &group = groups.at(i);
            if (!concerned(group, id, allGroupId) || !group->spuList)
                continue;
            for (CacheService::SpuPtr &old : *group->spuList) {
                if (old->spuId != goods.spuId)
                    continue;
                // Each group gets its own copy, because the groupId and merchId carried over below
                // belong to that group's record. Other holders of the old record keep it
                // unchanged.
                auto made = std::make_shared<SpuList>(goods);
                if (old->groupId)
                    made->groupId = old->groupId;
                if (old->merchId)
                    made->merchId = old->merchId;
                made->badgeNum.reset();
                old = std::move(made);
                if (touched)
                    touched(i);
                break;
            }
        }
    }
}

void sellOutGoods(const QList<GroupPtr> &groups, const QString &spuId, const QStringList &ids, const QString &allGroupId,
                  const Touched &touched)
{
    for (const QString &id : ids) {
        for (int i = 0; i < groups.size(); ++i) {
            const GroupPtr &group = groups.at(i);
            if (!concerned(group, id, allGroupId) || !group->spuList)
                continue;
            for (const CacheService::SpuPtr &goods : *group->spuList) {
                if (goods->spuId != std::optional<QString>(spuId))
                    continue;
                // The record itself is changed, unlike in replaceGoods, so everyone sharing it
                // sees the zero stock.
                goods->latestStockNum = entity::Number(qint64(0));
                if (touched)
                    touched(i);
                break;
            }
        }
    }
}

void removeGoods(const QList<GroupPtr> &groups, const QString &spuId)
{
    // A record without an SPU id counts as having an empty one, so an empty `spuId` would remove
    // all such records; callers must pass a real id.
    for (const GroupPtr &group : groups)
        if (group->spuList)
            group->spuList->removeIf([&](const CacheService::SpuPtr &goods) { return goods->spuId.value_or(QString()) == spuId; });
}

} // namespace GoodsGroupEdits
