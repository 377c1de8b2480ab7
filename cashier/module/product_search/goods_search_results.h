#pragma once

#include "pub/entity/goods/list_goods_spu.h"
#include "pub/service/goods_search_index.h"

#include <QAbstractListModel>
#include <QList>

#include <memory>

// The matches of the goods search as the result panels show them: one goods card per row (role
// "modelData", the map of ListGoodsSpuController::goodsCard), made when a view asks for the row,
// so that a query matching thousands of goods costs only the cards on screen.
class GoodsSearchResults : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using SpuPtr = std::shared_ptr<SpuList>;

    explicit GoodsSearchResults(QObject *parent = nullptr);

    // The rows become these goods.
    void reset(const GoodsSearchMatches &goods);
    int count() const { return int(_goods.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    GoodsSearchMatches _goods;
};
