/*
 * Exposes search matches to a view as a flat list with one role, building each card from the goods
 * when it is asked for. reset swaps the whole list at once.
 */
#include "module/product_search/goods_search_results.h"

#include "module/cashier/list_goods_spu_controller.h"

namespace {
constexpr int cardRole = Qt::UserRole + 1;
} // namespace

GoodsSearchResults::GoodsSearchResults(QObject *parent) : QAbstractListModel(parent) {}

void GoodsSearchResults::reset(const GoodsSearchMatches &goods)
{
    // Compared before _goods is replaced; afterwards the old size is gone.
    const bool countChanges = goods.size() != _goods.size();
    beginResetModel();
    _goods = goods;
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
}

int GoodsSearchResults::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant GoodsSearchResults::data(const QModelIndex &index, int role) const
{
    // An empty entry still takes up a row but answers with no data, which keeps the dereference
    // below valid.
    if (!index.isValid() || index.row() >= _goods.size() || role != cardRole || !_goods.at(index.row()))
        return {};
    return ListGoodsSpuController::goodsCard(*_goods.at(index.row()));
}

QHash<int, QByteArray> GoodsSearchResults::roleNames() const { return {{cardRole, "modelData"}}; }

#include "moc_goods_search_results.cpp"
