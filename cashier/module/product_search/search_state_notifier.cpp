#include "module/product_search/search_state_notifier.h"

#include "module/config/init_goods_detail.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"

#include <QVariantMap>

namespace {
QString searchText(const std::optional<QString> &value) { return value.value_or(QString()); }
} // namespace

SearchStateNotifier::SearchStateNotifier(QObject *parent)
    : AutoDisposeNotifier(parent)
{
}

SearchStateNotifier &SearchStateNotifier::searchStateProvider()
{
    static SearchStateNotifier *notifier = new SearchStateNotifier();
    return *notifier;
}

QVariantList SearchStateNotifier::results() const
{
    QVariantList out;
    out.reserve(_state.spuList.size());
    for (const SpuList &spu : _state.spuList)
        out << QVariantMap{{QStringLiteral("spuId"), searchText(spu.spuId)},
                           {QStringLiteral("spuName"), searchText(spu.spuName)},
                           {QStringLiteral("languageSpuName"), searchText(spu.languageSpuName)},
                           {QStringLiteral("spuImage"), searchText(spu.spuImage)},
                           {QStringLiteral("spuDefSalePrice"), spu.spuDefSalePrice.value_or(0)}};
    return out;
}

void SearchStateNotifier::_set(SearchState state)
{
    _state = std::move(state);
    Q_EMIT stateChanged();
}

void SearchStateNotifier::updateSpuList(const QString &text)
{
    _set(_state.copyWith(text));
    updateSearchSpuList(text);
}

void SearchStateNotifier::updateSearchSpuList(const QString &text)
{
    if (text.isEmpty()) {
        _set(_state.copyWith(std::nullopt, QList<SpuList>()));
        return;
    }
    const QString trimmed = text.trimmed();
    QList<SpuList> found;
    if (!trimmed.isEmpty()) {
        const std::optional<QStringList> barcodeSpuIds = CacheService::instance().getSpuIdBySkuBarcode(trimmed);
        for (const CacheService::SpuPtr &spu : CacheService::instance().groupSpuList())
            if (spu && _isExistence(*spu, trimmed, barcodeSpuIds))
                found << *spu;
    }
    _set(_state.copyWith(std::nullopt, std::move(found)));
}

bool SearchStateNotifier::_isExistence(const SpuList &spu, const QString &text,
                                       const std::optional<QStringList> &barcodeSpuIds)
{
    if (text.isEmpty())
        return false;
    const QString name = searchText(spu.spuName);
    if (!name.isEmpty() && name.contains(text, Qt::CaseSensitive))
        return true;
    const QString languageName = searchText(spu.languageSpuName);
    if (!languageName.isEmpty() && languageName.contains(text, Qt::CaseInsensitive))
        return true;
    const QString pinyin = searchText(spu.spuPinyinCode);
    if (!pinyin.isEmpty() && pinyin.contains(text, Qt::CaseInsensitive))
        return true;
    return barcodeSpuIds && !barcodeSpuIds->isEmpty() && barcodeSpuIds->contains(searchText(spu.spuId));
}

QCoro::Task<bool> SearchStateNotifier::addGood(SpuList spu)
{
    InitGoodsDetailOptions options;
    options.isFromQuickMeal = shopManager().isMixedPayShopFast();
    const bool added = co_await InitGoodsDetail::initSpu2GoodsDetail(std::move(spu), std::move(options));
    if (added)
        searchStateProvider().clear();
    co_return added;
}

void SearchStateNotifier::addGoodAt(int index)
{
    if (index < 0 || index >= _state.spuList.size())
        return;
    [](SpuList spu) -> QCoro::Task<> { co_await searchStateProvider().addGood(std::move(spu)); }(_state.spuList.at(index));
}

void SearchStateNotifier::clear() { _set(SearchState()); }
