#include "module/cashier/spu_stock_info_state.h"

#include "intl/messages.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/goods_util.h"
#include "net/local/local_repository.h"
#include "pub/service/cache_service.h"
#include "pub/service/goods_stock_events.h"

namespace {
bool samePresentNumber(const std::optional<entity::Number> &a, const std::optional<entity::Number> &b)
{
    return SpuStockInfoState::stockText(*a) == SpuStockInfoState::stockText(*b);
}

// What an event does to a shown figure: nothing when both are absent or both equal, otherwise the
// new figure replaces it.
bool takesNewFigure(const std::optional<entity::Number> &shown, const std::optional<entity::Number> &fresh)
{
    if (!shown && !fresh)
        return false;
    if (shown && fresh)
        return !samePresentNumber(shown, fresh);
    return true;
}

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
    if (!spuId || spuId->isEmpty() || *spuId != _spuId)
        return;
    const CacheService::SpuPtr record = cacheService().getSpuInfo(_spuId);
    const std::optional<entity::Number> fresh = record ? record->latestStockNum : std::nullopt;
    if (!takesNewFigure(_latestStockNum, fresh))
        return;
    _latestStockNum = fresh;
    Q_EMIT changed();
}

QString SpuStockInfoState::stockText(const entity::Number &stock)
{
    if (const auto *whole = std::get_if<qint64>(&stock))
        return QString::number(*whole);
    return QString::number(std::get<double>(stock), 'g', 15);
}

QString SpuStockInfoState::leftText(const entity::Number &stock, const QString &unit)
{
    return Messages::text(QStringLiteral("xLeft"), {stockText(stock), unit});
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
    return leftText(*_latestStockNum, _unitName.value_or(QString()));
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
    if (!takesNewFigure(_latestStockNum, fresh))
        return;
    if (_latestStockNum && fresh && record)
        _status = record->status;
    _latestStockNum = fresh;
    Q_EMIT changed();
}

int SkuStockInfoState::kind() const
{
    if (GoodsUtil::isGoodTakeOff(_status))
        return takenOffPicture;
    if (GoodsUtil::isSellOut(_latestStockNum))
        return soldOutPicture;
    return _latestStockNum ? label : none;
}

QString SkuStockInfoState::text() const
{
    if (!_latestStockNum || GoodsUtil::isSellOut(_latestStockNum))
        return QString();
    return SpuStockInfoState::leftText(*_latestStockNum, Messages::text(QStringLiteral("pieces")));
}
