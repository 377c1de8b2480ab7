#pragma once

// The edits a goods push makes to a list of goods groups, shared by the goods browsers of every
// selling screen. A group is concerned by a group id when its own id equals it, or when it is the
// "all" group (whose id is `allGroupId`), which shows every goods. Goods are found by SPU id,
// first match in each group; records are changed in place.

#include "pub/service/cache_service.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace GoodsGroupEdits {

using GroupPtr = CacheService::GroupPtr;
// Told the position of every group a change was made in, once per change.
using Touched = std::function<void(int groupIndex)>;

// Puts a copy of `goods` in place of the goods with its SPU id in every group concerned by one of
// its `tagAndGroupIdList` ids. The copy keeps the replaced record's groupId and merchId when it
// has them, and no cart count.
void replaceGoods(const QList<GroupPtr> &groups, const SpuList &goods, const QString &allGroupId,
                  const Touched &touched = {});
// Stock 0 for the goods in every group concerned by one of `ids`.
void sellOutGoods(const QList<GroupPtr> &groups, const QString &spuId, const QStringList &ids,
                  const QString &allGroupId, const Touched &touched = {});
// Removes every goods with that SPU id from every group.
void removeGoods(const QList<GroupPtr> &groups, const QString &spuId);

} // namespace GoodsGroupEdits
