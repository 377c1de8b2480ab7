/*
 * Turns the cached stock figure of one goods id into the kind, text and sizes its card draws.
 * Setting the id copies figure and unit from the cache; later a stock event for that id replaces
 * the figure alone, and only if StockMark accepts it. kind() combines this copy with the card
 * mode, which is looked up in the registered browser at call time unless setCardMode has fixed it.
 */
#include "module/cashier/spu_stock_info_state.h"

#include "intl/messages.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/goods_util.h"
#include "net/local/local_repository.h"
#include "pub/service/cache_service.h"
#include "pub/service/goods_stock_events.h"

namespace {
bool pictureCards(const ListGoodsSpuController *browser)
{
    return browser && browser->cardLine() == 4 && browser->isShowImage();
}
} // namespace

// ---- goods mark ----

SpuStockInfoState::SpuStockInfoState(QObject *parent)
    : QObject(parent)
{
    _subscription = EventBusUtil::listen<RefreshSpuGoodsStockNum>(
        [this](const RefreshSpuGoodsStockNum &event) { _onStockChanged(event.spuId); }, this);
}

// The listener captures `this`, so it is cancelled before the object goes.
SpuStockInfoState::~SpuStockInfoState() { _subscription.cancel(); }

void SpuStockInfoState::setSpuId(const QString &spuId)
{
    _spuId = spuId;
    const CacheService::SpuPtr record = cacheService().getSpuInfo(spuId);
    _latestStockNum = record ? record->latestStockNum : std::nullopt;
    _unitName = record ? record->unitName : std::nullopt;
    Q_EMIT changed();
}

void SpuStockInfoState::_onStockChanged(const std::optional<QString> &spuId)
{
    // An event with no id or an empty one is ignored, so a mark whose own id is still empty
    // matches nothing.
    if (!spuId || spuId->isEmpty() || *spuId != _spuId)
        return;
    const CacheService::SpuPtr record = cacheService().getSpuInfo(_spuId);
    const std::optional<entity::Number> fresh = record ? record->latestStockNum : std::nullopt;
    if (!StockMark::takesNewFigure(_latestStockNum, fresh))
        return;
    _latestStockNum = fresh;
    Q_EMIT changed();
}


void SpuStockInfoState::setCardMode(int mode)
{
    if (_cardMode == mode)
        return;
    _cardMode = mode;
    Q_EMIT changed();
}

int SpuStockInfoState::kind() const
{
    const ListGoodsSpuController *browser =
        ListGoodsSpuController::isRegistered() ? ListGoodsSpuController::to() : nullptr;
    // With mode -1 and no browser the card's look is unknown: a figure then draws nothing, but a
    // sold-out one still gives soldOutPicture. A figure of 3 gives label in mode 1 and plainText
    // in mode 0.
    const bool known = _cardMode >= 0 || browser;
    const bool pictures = _cardMode >= 0 ? _cardMode == 1 : pictureCards(browser);
    if (GoodsUtil::isSellOut(_latestStockNum))
        return pictures ? none : soldOutPicture;
    if (!_latestStockNum || !known)
        return none;
    return pictures ? label : plainText;
}

QString SpuStockInfoState::text() const
{
    if (!_latestStockNum || GoodsUtil::isSellOut(_latestStockNum))
        return QString();
    return StockMark::leftText(*_latestStockNum, _unitName.value_or(QString()));
}

qreal SpuStockInfoState::textSize() const
{
    switch (LocalRepository::instance().readProductCardLine()) {
    case 5:
        return 9;
    case 6:
        return 8;
    default:
        return 11;
    }
}

qreal SpuStockInfoState::imageSize() const
{
    switch (LocalRepository::instance().readProductCardLine()) {
    case 5:
        return 37;
    case 6:
        return 30;
    default:
        return 47;
    }
}

#include "moc_spu_stock_info_state.cpp"
