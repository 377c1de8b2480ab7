#include "pub/entity/cart/goods_info.h"

#include <QSet>

namespace cart_tags {

namespace {

bool isRequired(const std::optional<QString> &flag) { return flag == QLatin1String("1"); }

// Walks the required groups of `groups`: true at the first one that has no entries or none of
// whose entry ids is among `chosen`.
template <class Group, class EntryIds>
bool lacksRequired(const std::optional<QList<Group>> &groups, const QSet<QString> &chosen, EntryIds entryIds)
{
    if (!groups || groups->isEmpty())
        return false;
    for (const Group &group : *groups) {
        if (!isRequired(group.isRequired))
            continue;
        const std::optional<QStringList> ids = entryIds(group);
        if (!ids)
            return true;
        bool found = false;
        for (const QString &id : *ids) {
            if (chosen.contains(id)) {
                found = true;
                break;
            }
        }
        if (!found)
            return true;
    }
    return false;
}

} // namespace

bool lacksRequiredMethod(const GoodsSpuEntityDetail *detail, const std::optional<QList<MethodInfo>> &methods)
{
    if (!detail)
        return false;
    QSet<QString> chosen;
    if (methods)
        for (const MethodInfo &m : *methods)
            chosen.insert(m.methodId.value_or(QString()));
    return lacksRequired(detail->spuMethodList, chosen, [](const SpuMethod &group) -> std::optional<QStringList> {
        if (!group.methodLists)
            return std::nullopt;
        QStringList ids;
        for (const goods_spu::MethodList &m : *group.methodLists)
            ids << m.methodId.value_or(QString());
        return ids;
    });
}

bool lacksRequiredAttach(const GoodsSpuEntityDetail *detail, const std::optional<QList<AttachInfo>> &attaches)
{
    if (!detail)
        return false;
    QSet<QString> chosen;
    if (attaches)
        for (const AttachInfo &a : *attaches)
            chosen.insert(a.skuId.value_or(QString()));
    return lacksRequired(detail->spuAttachList, chosen, [](const SpuAttachList &group) -> std::optional<QStringList> {
        if (!group.attachVos)
            return std::nullopt;
        QStringList ids;
        for (const AttachVos &a : *group.attachVos)
            ids << a.skuId.value_or(QString());
        return ids;
    });
}

} // namespace cart_tags
