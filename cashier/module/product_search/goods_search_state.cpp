/*
 * Mirrors the shared search query into a QML object and sends a tapped match to the cart. Each
 * stateChanged of SearchStateNotifier runs _followSearch, which copies queryName here; writing the
 * searchQuery property changes this copy alone, not the shared search. A tap runs addResult, which
 * checks the index and the stock, asks for the permission and then calls addGood.
 */
#include "module/product_search/goods_search_state.h"

#include "intl/messages.h"
#include "module/config/goods_util.h"
#include "module/product_search/search_state_notifier.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "utils/key_board_utils.h"

GoodsSearchState::GoodsSearchState(QObject *parent)
    : QObject(parent)
{
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    search.watch();
    connect(&search, &SearchStateNotifier::stateChanged, this, &GoodsSearchState::_followSearch);
    // The signal reports later changes only, so a query that is already there is copied now.
    _followSearch();
}

GoodsSearchState::~GoodsSearchState() { SearchStateNotifier::searchStateProvider().unwatch(); }

QObject *GoodsSearchState::searchResults() const { return SearchStateNotifier::searchStateProvider().resultModel(); }

void GoodsSearchState::_followSearch() { setSearchQuery(SearchStateNotifier::searchStateProvider().state().queryName); }

void GoodsSearchState::setSearchQuery(const QString &query)
{
    // stateChanged also comes when only the matches changed; the query is then equal and nothing
    // is emitted.
    if (query == _searchQuery)
        return;
    _searchQuery = query;
    Q_EMIT searchQueryChanged();
}

void GoodsSearchState::addSearchResult(int index) { addResult(index, false); }

QCoro::Task<> GoodsSearchState::addResult(int index, bool closeKeyboard)
{
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    if (index < 0 || index >= search.state().spuList.size())
        co_return;
    // A copy: the search may change while the gate asks.
    const SpuList goods = *search.state().spuList.at(index);
    if (GoodsUtil::isSellOut(goods.latestStockNum))
        co_return;
    const QString title = Messages::text(QStringLiteral("account_authorization_orderAddGoods"));
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::orderAddGoods);
    if (!allowed)
        co_return;
    if (closeKeyboard)
        KeyBoardUtils::closeKeyBoard();
    // No member of a GoodsSearchState is used here, so the page that started the tap may be gone
    // by now.
    co_await SearchStateNotifier::searchStateProvider().addGood(goods);
}

#include "moc_goods_search_state.cpp"
