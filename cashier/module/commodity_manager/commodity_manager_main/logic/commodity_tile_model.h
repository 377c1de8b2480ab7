#pragma once

#include "pub/entity/goods/goods_catalogue.h"

#include <QAbstractListModel>
#include <QVariantMap>

#include <functional>

// The goods tiles of the commodity page's selected group as a list model: one role, "tile", the
// tile's texts and flags ({name, picture, priceLine, moreMethod, canAttach, moreSpec, onSale,
// stateLabel}), made when the view asks for that row. A group of tens of thousands of goods costs
// only the tiles on screen, and the goods are never copied: the model reads them in the page's
// catalogue.
class CommodityTileModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { tileRole = Qt::UserRole + 1 };
    // The catalogue the goods are read in, and the goods of the selected group in it (none when no
    // group is selected).
    struct Goods {
        const GoodsCatalogue *catalogue = nullptr;
        const std::vector<GoodsCatalogue::Goods> *goods = nullptr;
    };
    using GoodsSource = std::function<Goods()>;

    explicit CommodityTileModel(GoodsSource source, QObject *parent = nullptr);

    // The goods changed (a load, a group chosen, a goods switched or deleted): the view takes the
    // rows again.
    void reset();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = tileRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The tile of `row`, empty past the end.
    QVariantMap tileAt(int row) const;
    static QVariantMap tileOf(const GoodsCatalogue &catalogue, const GoodsCatalogue::Goods &goods);

private:
    GoodsSource _source;
    // The count the view was last given.
    int _count = 0;
};
