#include "module/commodity_manager/commodity_manager_main/logic/commodity_tile_model.h"

#include "intl/messages.h"
#include "pub/entity/codes/goods_sale_status.h"
#include "pub/provider/currency_symbol.h"

#include <QUrl>

namespace {
// An attribute flag that is on.
inline constexpr QLatin1StringView tileFlagOn{"1"};

QString tileOrDash(const entity::OptionalText &text)
{
    return text && !text->isEmpty() ? *text : QStringLiteral("--");
}

bool tileFlag(const entity::OptionalText &flag) { return flag && *flag == tileFlagOn; }

// Only pictures of the web reach the tile; any other address shows the placeholder.
QString tilePicture(const entity::OptionalText &url)
{
    if (!url)
        return {};
    const QString scheme = QUrl(url->trimmed()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? url->trimmed() : QString();
}
} // namespace

CommodityTileModel::CommodityTileModel(GoodsSource source, QObject *parent)
    : QAbstractListModel(parent)
    , _source(std::move(source))
{
}

void CommodityTileModel::reset()
{
    beginResetModel();
    const QList<GoodsLists> *goods = _source ? _source() : nullptr;
    _count = goods ? int(goods->size()) : 0;
    endResetModel();
}

int CommodityTileModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : _count; }

QVariant CommodityTileModel::data(const QModelIndex &index, int role) const
{
    if (role != tileRole || !index.isValid() || index.parent().isValid())
        return {};
    return tileAt(index.row());
}

QHash<int, QByteArray> CommodityTileModel::roleNames() const { return {{tileRole, "tile"}}; }

QVariantMap CommodityTileModel::tileAt(int row) const
{
    const QList<GoodsLists> *goods = _source ? _source() : nullptr;
    if (!goods || row < 0 || row >= _count || row >= goods->size())
        return {};
    return tileOf(goods->at(row));
}

QVariantMap CommodityTileModel::tileOf(const GoodsLists &goods)
{
    const bool onSale = goods.saleStatus && *goods.saleStatus == GoodsSaleStatus::onSale;
    return {
        {QStringLiteral("name"), tileOrDash(goods.spuName)},
        {QStringLiteral("picture"), tilePicture(goods.spuThumbnail)},
        {QStringLiteral("priceLine"), CurrencySymbol::instance().symbol() + tileOrDash(goods.priceRange) + QLatin1Char('/')
                                          + tileOrDash(goods.unitName)},
        {QStringLiteral("moreMethod"), tileFlag(goods.isMoreMethod)},
        {QStringLiteral("canAttach"), tileFlag(goods.isMoreAttach)},
        {QStringLiteral("moreSpec"), tileFlag(goods.isMoreProperty)},
        {QStringLiteral("onSale"), onSale},
        {QStringLiteral("stateLabel"), Messages::text(onSale ? "commodity_stopSell" : "commodity_startSell")},
    };
}

#include "moc_commodity_tile_model.cpp"
