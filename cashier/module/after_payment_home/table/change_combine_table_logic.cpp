#include "module/after_payment_home/table/change_combine_table_logic.h"

#include "global/app_navigator.h"
#include "global/controller_registry.h"
#include "global/page_controller_lookup.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/table/table_utile.h"
#include "pub/log/log_work.h"
#include "pub/service/cache_service.h"

namespace {
const QString settleHead = QStringLiteral("ChangeCombineTableHead");
const QString emptyHead = QStringLiteral("SelectToChangeTableHead");

QList<TableAreaGroup> areasHolding(const QString &status)
{
    QList<TableAreaGroup> out;
    if (!ListCashierTableLogic::isRegistered())
        return out;
    for (const TableAreaGroup &g : ListCashierTableLogic::to()->areaGroups) {
        if (!g.hasTableList)
            continue;
        for (const TablePtr &t : g.tableCodeList)
            if (t->tableStatus == status) {
                out << g;
                break;
            }
    }
    return out;
}

QStringList namesOf(const QList<TableAreaGroup> &areas)
{
    QStringList out;
    for (const TableAreaGroup &g : areas)
        out << g.area.areaName.value_or(QString());
    return out;
}
} // namespace

ChangeCombineTableLogic::ChangeCombineTableLogic(QObject *parent) : QObject(parent) { onInit(); }

void ChangeCombineTableLogic::registerType()
{
    static const bool done = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new ChangeCombineTableLogic(); });
        return true;
    }();
    Q_UNUSED(done)
}

ChangeCombineTableLogic *ChangeCombineTableLogic::to() { return findPageController<ChangeCombineTableLogic>(); }

void ChangeCombineTableLogic::onInit()
{
    tabIndex = 0;
    changeTableCurTabIndex = 0;
    selectTableCodeList.clear();
    changeSourceTable.reset();
}

QList<TableStateDate> ChangeCombineTableLogic::getEmptyTableStateDate() const
{
    QList<TableStateDate> out;
    if (!ListCashierTableLogic::isRegistered())
        return out;
    for (const TableStateDate &g : ListCashierTableLogic::to()->stateGroups)
        if (!g.freeList.isEmpty())
            out << g;
    return out;
}

QList<TableAreaGroup> ChangeCombineTableLogic::getAllSettleTableList() const { return areasHolding(TableUtile::stateToSettle); }
QList<TableAreaGroup> ChangeCombineTableLogic::getAllEmptyTableList() const { return areasHolding(TableUtile::stateFree); }

QStringList ChangeCombineTableLogic::settleAreaNames() const { return namesOf(getAllSettleTableList()); }
QStringList ChangeCombineTableLogic::emptyAreaNames() const { return namesOf(getAllEmptyTableList()); }

void ChangeCombineTableLogic::_redraw(const QStringList &ids)
{
    Q_EMIT update(ids);
    Q_EMIT headChanged();
}

void ChangeCombineTableLogic::setIndex(int index)
{
    tabIndex = index;
    _redraw({QStringLiteral("ChangeCombineTableList"), settleHead});
}

void ChangeCombineTableLogic::setChangeTableCurTabIndex(int index)
{
    const int n = int(getEmptyTableStateDate().size());
    changeTableCurTabIndex = index < n ? index : n - 1;
    _redraw({QStringLiteral("SelectToChangeTableList"), emptyHead});
}

void ChangeCombineTableLogic::previous(const QString &head)
{
    if (head == settleHead && tabIndex > 0)
        setIndex(tabIndex - 1);
    else if (head == emptyHead && changeTableCurTabIndex > 0)
        setChangeTableCurTabIndex(changeTableCurTabIndex - 1);
}

void ChangeCombineTableLogic::next(const QString &head)
{
    if (head == settleHead && tabIndex < getAllSettleTableList().size() - 1)
        setIndex(tabIndex + 1);
    else if (head == emptyHead && changeTableCurTabIndex < getAllEmptyTableList().size() - 1)
        setChangeTableCurTabIndex(changeTableCurTabIndex + 1);
}

void ChangeCombineTableLogic::tableGoodsListMerge(const QString &targetId, const QStringList &sourceIds)
{
    CacheService &cache = CacheService::instance();
    QList<GoodsInfo> moved;
    for (const QString &id : sourceIds) {
        const CacheService::TableCartPtr cart = cache.getTableOrder(id);
        if (!cart || cart->goodsList.isEmpty())
            continue;
        moved += cart->goodsList;
        cache.updateTableOrder(id);
    }
    if (moved.isEmpty())
        return;
    const CacheService::TableCartPtr old = cache.getTableOrder(targetId);
    auto merged = std::make_shared<ShoppingCacheInfo>(old ? *old : ShoppingCacheInfo());
    merged->goodsList = moved + (old ? old->goodsList : QList<GoodsInfo>());
    cache.updateTableOrder(targetId, merged);
}
