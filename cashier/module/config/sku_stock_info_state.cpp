/*
 * Keeps the stock mark of one item in step with the goods cache. Setting the id copies the figure
 * and status from the cache; after that a stock event for the same id makes the state read the
 * cache again and take the figure if its text differs. The picture kind and the label text are
 * worked out from these copies on each read.
 */
#include "module/config/sku_stock_info_state.h"

#include "intl/messages.h"
#include "module/config/goods_util.h"
#include "pub/service/cache_service.h"
#include "pub/service/goods_stock_events.h"

QString StockMark::stockText(const entity::Number &stock)
{
    if (const auto *whole = std::get_if<qint64>(&stock))
        return QString::number(*whole);
    // At most 15 significant digits without trailing zeros: 3.0 gives "3", 2.5 gives "2.5", and
    // the sum 0.1 + 0.2 gives "0.3".
    return QString::number(std::get<double>(stock), 'g', 15);
}

QString StockMark::leftText(const entity::Number &stock, const QString &unit)
{
    return Messages::text(QStringLiteral("xLeft"), {stockText(stock), unit});
}

bool StockMark::takesNewFigure(const std::optional<entity::Number> &shown, const std::optional<entity::Number> &fresh)
{
    if (!shown && !fresh)
        return false;
    // Compared as written, so a whole 3 and a 3.0 count as equal and cause no redraw.
    if (shown && fresh)
        return stockText(*shown) != stockText(*fresh);
    return true;
}

// ---- set-meal item mark ----

SkuStockInfoState::SkuStockInfoState(QObject *parent)
    : QObject(parent)
{
    _subscription = EventBusUtil::listen<RefreshSkuGoodsStockNum>(
        [this](const RefreshSkuGoodsStockNum &event) { _onStockChanged(event.skuId); }, this);
}

SkuStockInfoState::~SkuStockInfoState() { _subscription.cancel(); }

void SkuStockInfoState::setSkuId(const QString &skuId)
{
    _skuId = skuId;
    const CacheService::SkuPtr record = cacheService().getSkuInfoBySkuId(skuId);
    _latestStockNum = record ? record->latestStockNum : std::nullopt;
    _status = record ? record->status : std::nullopt;
    Q_EMIT changed();
}

void SkuStockInfoState::_onStockChanged(const std::optional<QString> &skuId)
{
    if (!skuId || skuId->isEmpty() || *skuId != _skuId)
        return;
    const CacheService::SkuPtr record = cacheService().getSkuInfoBySkuId(_skuId);
    const std::optional<entity::Number> fresh = record ? record->latestStockNum : std::nullopt;
    if (!StockMark::takesNewFigure(_latestStockNum, fresh))
        return;
    // The status is taken along only when one known figure replaces another; a figure that appears
    // or disappears leaves it as it was.
    if (_latestStockNum && fresh && record)
        _status = record->status;
    _latestStockNum = fresh;
    Q_EMIT changed();
}

int SkuStockInfoState::kind() const
{
    // The order decides: an item both off sale and sold out shows the off-sale picture.
    if (GoodsUtil::isGoodTakeOff(_status))
        return takenOffPicture;
    if (GoodsUtil::isSellOut(_latestStockNum))
        return soldOutPicture;
    return _latestStockNum ? label : none;
}

QString SkuStockInfoState::text() const
{
    // The status plays no part here, so an off-sale item with stock left still has a text; views
    // go by the kind.
    if (!_latestStockNum || GoodsUtil::isSellOut(_latestStockNum))
        return QString();
    return StockMark::leftText(*_latestStockNum, Messages::text(QStringLiteral("pieces")));
}

#include "moc_sku_stock_info_state.cpp"
