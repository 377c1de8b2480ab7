/*
 * Turns back requests and blind scans on the ordering page into calls on the cart, the navigator's
 * overlays and the shared ordering hooks. Both back paths first look at a running voucher
 * verification, which only lets overlays close, and then reset the reverse-order flag before the
 * cart's getBack stores the lines.
 */
#include "module/after_payment_home/order_meal/after_order_meal_state.h"

#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/coupon_verify_util.h"
#include "module/scanner/blind_scan_types.h"
#include "pub/widget/dialog/overlay_manager.h"

#include <QPointer>

namespace {
// A null or foreign object from the page falls back to the registered cart.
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
}

AfterOrderMealState::~AfterOrderMealState()
{
    // Only a page that did register takes itself off, so one that never reached its first frame
    // leaves the hook alone.
    if (_registered)
        order_meal_out::unregisterBlindScan(this);
}

void AfterOrderMealState::_resetReverseOrderFlag()
{
    if (AfterPaymentReverseOrderFlagNotifier::instance().isReverseOrder())
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(false);
}

void AfterOrderMealState::backAction(QObject *cart)
{
    // While a voucher is being verified the page stays open and the cart is neither stored nor
    // left.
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
    // The hook keeps the callback, so the guarded pointer turns a late scan into nothing once the
    // page is gone.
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
    // Group vouchers were handled above; of the remaining kinds only a product barcode goes on.
    if (kind != QLatin1String("productBarcode"))
        return;
    QPointer<AfterOrderMealState> self(this);
    // The callback receives a code that no product matched. The shared query is set even if the
    // page has closed meanwhile, its own search only while it lives.
    order_meal_out::handleProductBarcode(code, [self](const QString &unmatched) {
        // The code stands as the goods search's query, so the results show what matches it.
        order_meal_out::setSearchQuery(unmatched);
        if (self)
            self->_search.setSearchQuery(unmatched);
    });
}

#include "moc_after_order_meal_state.cpp"
