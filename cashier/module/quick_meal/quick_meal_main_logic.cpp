/*
 * Drives the fast-food screen on top of the app-wide cart, checkout, mode and held-order objects,
 * keeping only view state itself. A mode change is passed on to the view at once and followed up
 * from the event loop, where the voucher handling is switched and the blind scan registered again.
 * Scans come back through that registration and are sorted by kind. The order buttons check the
 * cart or its payments before they change the mode, hold the order or take a held one back.
 */
#include "module/quick_meal/quick_meal_main_logic.h"

#include "module/product_search/goods_search_state.h"

#include "intl/messages.h"
#include "module/config/checkout_rules.h"
#include "module/config/order_meal_hooks.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/member/member_inquiry_port.h"
#include "module/product_search/search_state_notifier.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/scanner/blind_scan_handler.h"
#include "module/scanner/blind_scan_types.h"
#include "pub/log/unset_seam_log.h"
#include "pub/service/check_goods_utils.h"
#include "utils/app_toast.h"

#include <QPointer>
#include <QTimer>

namespace {

// Only verified group-buy vouchers may be on the order for it to change back or be held.
bool qmmOnlyVoucherPayments()
{
    const QuickMealCheckoutState &checkout = QuickMealCheckoutState::instance();
    if (!checkout.depositPayList().isEmpty())
        return false;
    const QList<PayRowsInfo> &rows = checkout.payList();
    // all_of is true for an empty list, so an order without payments passes; with two rows of
    // which one has no verificationRecordId, the result is false.
    return std::all_of(rows.cbegin(), rows.cend(), [](const PayRowsInfo &r) { return r.verificationRecordId.has_value(); });
}

} // namespace

QuickMealMainLogic::QuickMealMainLogic(QObject *parent) : QObject(parent)
{
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    // Balanced by the unwatch in the destructor.
    search.watch();
    connect(&search, &SearchStateNotifier::stateChanged, this, &QuickMealMainLogic::_followSearch);
    // Connecting does not report past changes, so a query already in place is read once by hand.
    _followSearch();
    connect(&InDishes::instance(), &InDishes::changed, this, [this] {
        Q_EMIT inDishesChanged();
        // After the frame that shows the new mode.
        QPointer<QuickMealMainLogic> self(this);
        // _modeSeen reads the mode when it runs, not when the timer was set, so flips that end on
        // the mode last handled leave it nothing to do.
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->_modeSeen();
        });
    });
}

QuickMealMainLogic::~QuickMealMainLogic()
{
    SearchStateNotifier::searchStateProvider().unwatch();
    // The entry was made under this object's pointer, so it is withdrawn before that pointer goes
    // stale.
    if (_registered)
        order_meal_out::unregisterBlindScan(this);
    if (_panelContext)
        QuickMealOperationPanelUtils::setPanelContext(nullptr);
}

bool QuickMealMainLogic::inDishes() const { return InDishes::instance().state(); }
QObject *QuickMealMainLogic::cartObject() const { return &QuickMealCartState::instance(); }
QObject *QuickMealMainLogic::checkoutObject() const { return &QuickMealCheckoutState::instance(); }
QObject *QuickMealMainLogic::heldOrdersObject() const { return &QuickMealReceiptTakeOrderListNotifier::instance(); }

void QuickMealMainLogic::setPanelContext(QQuickItem *item)
{
    if (_panelContext == item)
        return;
    _panelContext = item;
    // The panel utilities are static, so they are given the item as well; the destructor takes it
    // back from them.
    QuickMealOperationPanelUtils::setPanelContext(item);
    Q_EMIT panelContextChanged();
}

QObject *QuickMealMainLogic::searchResults() const { return SearchStateNotifier::searchStateProvider().resultModel(); }

void QuickMealMainLogic::_followSearch()
{
    const SearchState &state = SearchStateNotifier::searchStateProvider().state();
    // Kept as typed, while searchCovers trims it: a query of blanks leaves the goods browser
    // uncovered.
    _searchQuery = state.queryName;
    Q_EMIT searchChanged();
}

void QuickMealMainLogic::screenShown()
{
    if (_shown)
        return;
    _shown = true;
    _modeSeen();
}

void QuickMealMainLogic::_modeSeen()
{
    // Mode changes before the first frame are left alone; screenShown then handles whichever mode
    // is current.
    if (!_shown)
        return;
    const bool mode = inDishes();
    // _lastMode starts empty, and an empty optional equals neither true nor false, so the first
    // pass always goes on to the steps below.
    if (_lastMode == mode)
        return;
    _lastMode = mode;
    QuickMealCheckoutState::instance().changeCouponPay(mode);
    _registerBlindScan();
}

void QuickMealMainLogic::_registerBlindScan()
{
    // Registering again replaces the entry and carries the new mode.
    _registered = true;
    // The callback outlives this call, so it holds a guarded pointer and does nothing once the
    // screen object is gone.
    QPointer<QuickMealMainLogic> self(this);
    order_meal_out::registerBlindScan(this, QString::fromLatin1(pageName), inDishes(),
                                      [self](const QString &code, const QString &kind, const QString &platform) {
                                          if (self)
                                              self->handleBlindScanResult(code, kind, platform);
                                      });
}

// Fast food keeps its own search view, whose input leaves the on-screen keyboard open.
void QuickMealMainLogic::addSearchResult(int index) { GoodsSearchState::addResult(index, true); }

void QuickMealMainLogic::handleBlindScanResult(const QString &code, const QString &kind, const QString &platform)
{
    if (kind == QLatin1String("paymentCode")) {
        _handlePaymentCode(code);
        return;
    }
    if (kind == QLatin1String("memberLogin")) {
        BlindScanHandler::handleMemberLogin(code);
        return;
    }
    // The mode picks the path for a voucher: order mode goes to the group-first check, pay mode to
    // the check after ordering. The second needs a platform that groupBuyPlatformFrom recognises;
    // otherwise the scan is dropped without a message.
    if (isGroupBuyScanKind(kind)) {
        if (inDishes()) {
            order_meal_out::handleGroupFirstVerify(code, platform);
            return;
        }
        if (const std::optional<GroupBuyPlatform> which = groupBuyPlatformFrom(platform))
            BlindScanHandler::handleGroupAfterVerify(code, [](const PayTypeInfo &, const QString &) {
                UnsetSeamLog::once(QStringLiteral("QuickMealCheckoutPayUtils._voucherVerification"));
            }, *which);
        return;
    }
    // A code that matches no goods is handed on as the search query. Kinds not tested above or
    // here are ignored.
    if (kind == QLatin1String("productBarcode"))
        order_meal_out::handleProductBarcode(code, [](const QString &unmatched) { order_meal_out::setSearchQuery(unmatched); });
}

void QuickMealMainLogic::_handlePaymentCode(const QString &code)
{
    // Serves only as a gate: without a scan payment method the code is ignored, as it is when
    // nothing remains due.
    const std::optional<PayTypeInfo> method = ScanPayMethod::first();
    if (!method)
        return;
    const qint64 remain = QuickMealCheckoutState::instance().remainAmount();
    if (remain <= 0)
        return;
    BlindScanHandler::handlePaymentCode(remain, code, [](const QString &, qint64) {
        UnsetSeamLog::once(QStringLiteral("QuickMealCheckoutPayUtils.blindScanPay"));
    });
}

void QuickMealMainLogic::goToPay()
{
    if (QuickMealCartState::instance().goodsList().isEmpty())
        return;
    CheckGoodsUtils check;
    // A failed check leaves the screen in order mode.
    if (!check.checkGoodsList())
        return;
    InDishes::instance().setState(false);
}

void QuickMealMainLogic::addDish()
{
    const QuickMealCheckoutState &checkout = QuickMealCheckoutState::instance();
    // Stricter than holding an order: any pay row refuses here, vouchers included.
    if (!checkout.payList().isEmpty() || !checkout.depositPayList().isEmpty()) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("paymentOrderCannotAddDishesToast")));
        return;
    }
    InDishes::instance().setState(true);
}

void QuickMealMainLogic::holdOrder()
{
    if (QuickMealCartState::instance().goodsList().isEmpty() || !qmmOnlyVoucherPayments())
        return;
    QuickMealOperationPanelUtils::depositReceipt();
}

void QuickMealMainLogic::takeBack(int index) { _takeBack(index); }

QCoro::Task<> QuickMealMainLogic::_takeBack(int index)
{
    QuickMealReceiptTakeOrderListNotifier &held = QuickMealReceiptTakeOrderListNotifier::instance();
    if (index < 0 || index >= held.count())
        co_return;
    // A copy, not a reference, because the held list is changed below while the picked order is
    // still needed.
    const TakeOrderList picked = held.list().at(index);
    if (!QuickMealCartState::instance().goodsList().isEmpty()) {
        if (!qmmOnlyVoucherPayments())
            co_return;
        // The current order is put aside before the picked one is loaded, so its lines are not
        // mixed in or lost.
        QuickMealOperationPanelUtils::depositReceipt();
    }
    QuickMealOperationPanelUtils::receiptGoodsInfo(picked);
    // Removed by the order itself rather than by index, since holding the current cart may have
    // moved the positions.
    held.deleteReceiptTakeOrderList(picked);
    held.setSelectIndex(0);
}

void QuickMealMainLogic::clearCart() { QuickMealShopTrolleyUtils::clearShoppingTrolley(); }

#include "moc_quick_meal_main_logic.cpp"
