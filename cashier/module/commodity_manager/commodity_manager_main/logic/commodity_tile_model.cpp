/*
 * Answers the view row by row from goods that live elsewhere; apart from the source callback, only
 * a row count is kept. reset() asks the callback for the goods and notes their number, while
 * data() goes through tileAt(), which asks the callback again and has tileOf() build the map.
 * Whoever changes the goods must call reset() afterwards, or the view goes on with the old count
 * and the tiles it already holds.
 */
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

bool tileFlag(const GoodsCatalogue &catalogue, const GoodsCatalogue::Goods &goods, GoodsCatalogue::Field flag)
{
    return catalogue.textIs(goods, flag, tileFlagOn);
}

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
    // The count changes between the begin and end calls, so the view drops its old rows before it
    // asks for the new number. An empty callback or a null goods list counts as zero rows.
    beginResetModel();
    const Goods goods = _source ? _source() : Goods();
    _count = goods.goods ? int(goods.goods->size()) : 0;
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
    const Goods goods = _source ? _source() : Goods();
    // The row is checked against the count the view was given and against the list as it is now:
    // with a count of 5 and a list since shrunk to 3, row 4 gives an empty map instead of a read
    // past the end.
    if (!goods.catalogue || !goods.goods || row < 0 || row >= _count || std::size_t(row) >= goods.goods->size())
        return {};
    return tileOf(*goods.catalogue, (*goods.goods)[std::size_t(row)]);
}

QVariantMap CommodityTileModel::tileOf(const GoodsCatalogue &catalogue, const GoodsCatalogue::Goods &goods)
{
    using F = GoodsCatalogue::Field;
    const bool onSale = catalogue.textIs(goods, F::saleStatus, GoodsSaleStatus::onSale);
    // The price line fills its gaps separately: symbol "$", price "5.00" and no unit give
    // "$5.00/--". The state label names the action the button offers, so goods on sale get the
    // stop-selling text.
    return {
        {QStringLiteral("name"), tileOrDash(catalogue.text(goods, F::spuName))},
        {QStringLiteral("picture"), tilePicture(catalogue.text(goods, F::spuThumbnail))},
        {QStringLiteral("priceLine"), CurrencySymbol::instance().symbol() + tileOrDash(catalogue.text(goods, F::priceRange))
                                          + QLatin1Char('/') + tileOrDash(catalogue.text(goods, F::unitName))},
        {QStringLiteral("moreMethod"), tileFlag(catalogue, goods, F::isMoreMethod)},
        {QStringLiteral("canAttach"), tileFlag(catalogue, goods, F::isMoreAttach)},
        {QStringLiteral("moreSpec"), tileFlag(catalogue, goods, F::isMoreProperty)},
        {QStringLiteral("onSale"), onSale},
        {QStringLiteral("stateLabel"), Messages::text(onSale ? "commodity_stopSell" : "commodity_startSell")},
    };
}

#include "moc_commodity_tile_model.cpp"
