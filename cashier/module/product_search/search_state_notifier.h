#pragma once

#include "module/product_search/goods_search_results.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// The shared goods search: the text as typed or scanned and the goods that match it (the cached
// records themselves, named by their place in the search index's list: a query may match
// thousands of goods).
struct SearchState {
    using SpuPtr = std::shared_ptr<SpuList>;
    QString queryName;
    GoodsSearchMatches spuList;

    SearchState copyWith(std::optional<QString> queryName = std::nullopt,
                         std::optional<GoodsSearchMatches> spuList = std::nullopt) const
    {
        return {queryName.value_or(this->queryName), spuList.value_or(this->spuList)};
    }
};

// The holder of the search state of the title bar's search box and the selling screens' result
// panels. The state starts empty again once nothing watches it.
class SearchStateNotifier : public AutoDisposeNotifier {
    Q_OBJECT
    Q_PROPERTY(QString queryName READ queryName NOTIFY stateChanged)
    // The results for the panels: maps with "spuId", "spuName", "languageSpuName", "spuImage",
    // "spuDefSalePrice".
    Q_PROPERTY(QVariantList results READ results NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    // The same matches as goods cards, made for the rows a view shows.
    Q_PROPERTY(QObject *resultModel READ resultModel CONSTANT)
public:
    // The program's one search state (searchStateProvider).
    static SearchStateNotifier &searchStateProvider();

    const SearchState &state() const { return _state; }
    QString queryName() const { return _state.queryName; }
    QVariantList results() const;
    int count() const { return int(_state.spuList.size()); }
    GoodsSearchResults *resultModel() const { return _results; }

    // Keeps the text, then recomputes the matches.
    Q_INVOKABLE void updateSpuList(const QString &text);
    // The matches of the text among the cached goods of the selling groups: none for an empty text.
    void updateSearchSpuList(const QString &text);
    // The cached goods of the selling groups that match the text (untrimmed; none when empty), in
    // the set's order, found through the cache's search index.
    static GoodsSearchMatches matches(const QString &text);
    // Whether the goods matches the (trimmed) text; `barcodeSpuIds` are the goods ids that carry
    // the text as a whole SKU barcode (asked once per query).
    static bool _isExistence(const SpuList &spu, const QString &text, const std::optional<QStringList> &barcodeSpuIds);
    // Hands the goods to the line builder; when it took it, the search is emptied.
    QCoro::Task<bool> addGood(SpuList spu);
    // The result panels add the result at `index`.
    Q_INVOKABLE void addGoodAt(int index);
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void stateChanged();

protected:
    void resetState() override { clear(); }

private:
    explicit SearchStateNotifier(QObject *parent = nullptr);
    void _set(SearchState state);
    SearchState _state;
    GoodsSearchResults *_results = nullptr;
};
