#include "module/after_payment_home/order_meal/after_order_meal_state.h"

#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "intl/messages.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/goods_util.h"
#include "module/product_search/search_state_notifier.h"
#include "module/scanner/blind_scan_types.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/widget/dialog/overlay_manager.h"

#include <QPointer>

namespace {
AfterShoppingTrolleyLogic *pageCart(QObject *cart)
{
    if (auto *own = qobject_cast<AfterShoppingTrolleyLogic *>(cart))
        return own;
    return AfterShoppingTrolleyLogic::to();
}
} // namespace

AfterOrderMealState::AfterOrderMealState(QObject *parent)
    : QObject(parent)
{
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    search.watch();
    connect(&search, &SearchStateNotifier::stateChanged, this, &AfterOrderMealState::_followSearch);
    _followSearch();
}

AfterOrderMealState::~AfterOrderMealState()
{
    SearchStateNotifier::searchStateProvider().unwatch();
    if (_registered)
        order_meal_out::unregisterBlindScan(this);
}

QObject *AfterOrderMealState::searchResults() const { return SearchStateNotifier::searchStateProvider().resultModel(); }

void AfterOrderMealState::_followSearch()
{
    setSearchQuery(SearchStateNotifier::searchStateProvider().state().queryName);
}

void AfterOrderMealState::addSearchResult(int index) { _addSearchResult(index); }

QCoro::Task<> AfterOrderMealState::_addSearchResult(int index)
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
    co_await SearchStateNotifier::searchStateProvider().addGood(goods);
}

void AfterOrderMealState::setSearchQuery(const QString &query)
{
    if (query == _searchQuery)
        return;
    _searchQuery = query;
    Q_EMIT searchQueryChanged();
}

void AfterOrderMealState::_resetReverseOrderFlag()
{
    if (AfterPaymentReverseOrderFlagNotifier::instance().isReverseOrder())
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(false);
}

void AfterOrderMealState::backAction(QObject *cart)
{
    if (CouponVerifyUtil::instance().isVerificationCouponGoods) {
        OverlayManager::instance().closeAllAttached();
        return;
    }
    _resetReverseOrderFlag();
    order_meal_out::resetPriceDisplay();
    pageCart(cart)->getBack();
    order_meal_out::showSubBannerPage();
}

bool AfterOrderMealState::popRequested(QObject *cart)
{
    if (CouponVerifyUtil::instance().isVerificationCouponGoods) {
        OverlayManager::instance().closeAllAttached();
        return false;
    }
    _resetReverseOrderFlag();
    pageCart(cart)->getBack();
    return true;
}

void AfterOrderMealState::windowMetricsChanged() { OverlayManager::instance().closeAll(); }

void AfterOrderMealState::registerBlindScan()
{
    if (_registered)
        return;
    _registered = true;
    QPointer<AfterOrderMealState> self(this);
    order_meal_out::registerBlindScan(this, QString::fromLatin1(pageType), true,
                                      [self](const QString &code, const QString &kind, const QString &platform) {
                                          if (self)
                                              self->handleBlindScanResult(code, kind, platform);
                                      });
}

void AfterOrderMealState::handleBlindScanResult(const QString &code, const QString &kind, const QString &platform)
{
    if (isGroupBuyScanKind(kind)) {
        order_meal_out::handleGroupFirstVerify(code, platform);
        return;
    }
    if (kind != QLatin1String("productBarcode"))
        return;
    QPointer<AfterOrderMealState> self(this);
    order_meal_out::handleProductBarcode(code, [self](const QString &unmatched) {
        // The code stands as the goods search's query, so the results show what matches it.
        order_meal_out::setSearchQuery(unmatched);
        if (self)
            self->setSearchQuery(unmatched);
    });
}

#include "moc_after_order_meal_state.cpp"
