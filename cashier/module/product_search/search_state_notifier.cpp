/*
 * Finds the goods that match a text and holds text and matches for the views of the search. A text
 * goes through matches, which marks hits by means of the cached search index; _set then stores the
 * outcome, refills the card model and emits stateChanged. addGood hands one goods to
 * InitGoodsDetail and clears the search once it was taken, so a refused goods leaves the results
 * standing.
 */
#include "module/product_search/search_state_notifier.h"

#include "module/config/init_goods_detail.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"

#include <QVariantMap>

#include <algorithm>

namespace {
QString searchText(const std::optional<QString> &value) { return value.value_or(QString()); }
} // namespace

SearchStateNotifier::SearchStateNotifier(QObject *parent)
    : AutoDisposeNotifier(parent)
    , _results(new GoodsSearchResults(this))
{
}

SearchStateNotifier &SearchStateNotifier::searchStateProvider()
{
    // Made at the first call and never deleted, so a destructor that calls unwatch late in the
    // shutdown still finds it.
    static SearchStateNotifier *notifier = new SearchStateNotifier();
    return *notifier;
}

QVariantList SearchStateNotifier::results() const
{
    QVariantList out;
    out.reserve(_state.spuList.size());
    for (const SearchState::SpuPtr &spu : _state.spuList)
        out << QVariantMap{{QStringLiteral("spuId"), searchText(spu->spuId)},
                           {QStringLiteral("spuName"), searchText(spu->spuName)},
                           {QStringLiteral("languageSpuName"), searchText(spu->languageSpuName)},
                           {QStringLiteral("spuImage"), searchText(spu->spuImage)},
                           {QStringLiteral("spuDefSalePrice"), spu->spuDefSalePrice.value_or(0)}};
    return out;
}

void SearchStateNotifier::_set(SearchState state)
{
    // State, then model, then signal: a listener that reads state() or resultModel() on
    // stateChanged finds the new matches in both.
    _state = std::move(state);
    _results->reset(_state.spuList);
    Q_EMIT stateChanged();
}

void SearchStateNotifier::updateSpuList(const QString &text)
{
    // The query and its matches change together: the views see one change.
    _set(SearchState{text, matches(text)});
}

// The query name stays: with "tea" as the query, a call with "cola" leaves queryName at "tea" and
// shows the matches of "cola".
void SearchStateNotifier::updateSearchSpuList(const QString &text) { _set(_state.copyWith(std::nullopt, matches(text))); }

GoodsSearchMatches SearchStateNotifier::matches(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const CacheService &cache = CacheService::instance();
    // Holding the shared pointer keeps the index, and the goods reference taken from it, alive
    // until the return.
    const std::shared_ptr<const GoodsSearchIndex> index = cache.goodsSearchIndex();
    const QList<CacheService::SpuPtr> &goods = index->goods();
    // One flag per goods, kept from key to key: a key costs no array of the catalogue's size.
    static thread_local std::vector<char> hits;
    index->markTextMatches(trimmed, hits);
    // A whole SKU barcode also finds the goods that carry it.
    const std::optional<QStringList> barcodeSpuIds = cache.getSpuIdBySkuBarcode(trimmed);
    // Barcode hits go into the same flags, so a goods found by both text and barcode is listed
    // once.
    if (barcodeSpuIds && !barcodeSpuIds->isEmpty())
        index->markIds(*barcodeSpuIds, hits);
    std::vector<qsizetype> found;
    // A broad text matches most goods: the list is made at its size at once.
    found.reserve(std::size_t(std::count_if(hits.begin(), hits.end(), [](char hit) { return hit != 0; })));
    // Flags 1, 0, 1 give the places 0 and 2, in list order; a place whose record is null is left
    // out.
    for (qsizetype i = 0; i < goods.size(); ++i)
        if (hits[std::size_t(i)] && goods.at(i))
            found.push_back(i);
    return {index->sharedGoods(), std::move(found)};
}

// spuName is compared with case, the language name and the pinyin code without: "tea" misses the
// spuName "Green Tea" but finds it as languageSpuName.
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
    // The lambda captures nothing, since it is gone while its coroutine may still be waiting; the
    // goods is a by-value parameter, which the coroutine keeps.
    [](SpuList spu) -> QCoro::Task<> { co_await searchStateProvider().addGood(std::move(spu)); }(*_state.spuList.at(index));
}

void SearchStateNotifier::clear() { _set(SearchState()); }

#include "moc_search_state_notifier.cpp"
