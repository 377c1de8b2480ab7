/*
 * Runs two staff actions of the ordering page, cancelling a table's order and redeeming a
 * group-buying coupon before the order is placed, and exposes whether coupons are enabled. Both
 * actions are coroutines that ask for a staff permission first and stop when it is refused. The
 * coupon path goes from scan dialog to prepare request, goods check and verification, whose
 * arguments depend on the shop type. The cart is looked up in the controller registry when needed,
 * so a missing cart has to be handled at each use.
 */
#include "module/after_payment_home/order_meal/consumer_order_actions.h"

#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/config/coupon_verify_util.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/coupon_providers.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/key_board_utils.h"

#include <QPointer>

namespace {
// Null when no cart is registered or the registered object has another type. Unlike
// AfterShoppingTrolleyLogic::to(), this does not make one, so an action cannot bring a cart into
// being.
AfterShoppingTrolleyLogic *registeredCart()
{
    return qobject_cast<AfterShoppingTrolleyLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(AfterShoppingTrolleyLogic::typeName)));
}

// The key is taken by value so that it lives in the coroutine frame; a reference could dangle once
// the caller's string is gone.
QCoro::Task<> consumerIKnow(QString key)
{
    DialogArgs args;
    args.values.insert(QStringLiteral("message"), Messages::text(key));
    co_await DialogUtils::showIKnowDialog(std::move(args));
}
} // namespace

ConsumerOrderActions::ConsumerOrderActions(QObject *parent)
    : QObject(parent)
{
    connect(&CouponEnable::couponEnableProvider(), &CouponEnable::changed, this,
            &ConsumerOrderActions::couponEnableChanged);
}

// Read from the provider at each call; no copy is kept here that could go stale.
bool ConsumerOrderActions::couponEnable() const { return CouponEnable::couponEnableProvider().state(); }

QCoro::Task<> ConsumerOrderActions::cancelOrder()
{
    // Arguments are made before the suspension: temporaries in a co_await expression trip g++ 12.
    const QString title = Messages::text(QStringLiteral("account_authorization_orderCancel"));
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::orderCancel);
    if (!allowed)
        co_return;
    AfterShoppingTrolleyLogic *cart = registeredCart();
    if (!cart)
        co_return;
    // Holding the shared pointer keeps the table alive through the dialog, and it can still be
    // released below if the cart has gone by then.
    const std::shared_ptr<TableInfo> table = cart->tableInfo;
    DialogArgs args;
    if (table)
        args.values.insert(QStringLiteral("tableInfo"), QVariant::fromValue(table));
    const std::optional<bool> cancelled = co_await DialogUtils::showCancelTheOrderDialog(std::move(args));
    // A dialog closed without an answer (nullopt) counts the same as false: nothing is cancelled.
    if (cancelled != true)
        co_return;
    order_meal_out::showSubBannerPage();
    // Looked up again because the page may have closed while the dialog was open, which would
    // leave the earlier pointer dangling.
    cart = registeredCart();
    // Must come before getBack(): a cart left with unsent lines is kept for its table, so the
    // cancelled dishes would otherwise return when the table is next opened.
    if (cart)
        cart->clearShopping();
    if (auto *tables = qobject_cast<ListCashierTableLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("ListCashierTableLogic"))))
        tables->cleaTable(table);
    if (ControllerRegistry::instance().contains(QStringLiteral("AfterAccountCashierLogic")))
        order_meal_out::logoutCheckoutMember();
    if (cart)
        cart->getBack();
}

QCoro::Task<> ConsumerOrderActions::groupPurchaseFirst()
{
    KeyBoardUtils::closeKeyBoard();
    const QString title = Messages::text(QStringLiteral("account_authorization_preOrderGroupPurchase"));
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::preOrderGroupPurchase);
    if (!allowed)
        co_return;
    // Checked before the scan dialog opens, so staff do not scan a code when there is no coupon
    // type to redeem it with.
    if (CouponTypeList::couponTypeListProvider().state().isEmpty()) {
        const QString key = QStringLiteral("coupon_no_bind_tips");
        co_await consumerIKnow(key);
        co_return;
    }
    const std::optional<QString> code = co_await DialogUtils::showCouponVerificationScanCodeDialog();
    LogWork::writeLog(QStringLiteral("团购先核销扫码弹窗结果: ") +
                          (code ? CouponVerifyUtil::maskCode(*code) : QStringLiteral("null")),
                      LogErrorType::coupon);
    // Read after the dialog closes, so a coupon type changed while it was open is the one used.
    const SelectedCouponType selected = SelectedCoupon::selectedCouponProvider().state();
    co_await _verificationCouponFirstPrepare(code, selected.payTypeInfo, selected.couponSource);
}

// The prepare result has three layers, peeled in order: no result at all ends silently, an error
// shows its message, and a success without a record shows the retry notice. Only then may the
// record be unwrapped.
QCoro::Task<> ConsumerOrderActions::_verificationCouponFirstPrepare(std::optional<QString> code, PayTypeInfo payType,
                                                                   QString couponSource)
{
    if (!code)
        co_return;
    const QString barCode = *code;
    CouponVerifyUtil &util = CouponVerifyUtil::instance();
    const QString logTag = QStringLiteral("先核销");
    std::optional<NetResult<AfterCouponPrepareEntity>> prepared = co_await util.prepareCouponFirst(barCode, logTag, couponSource);
    if (!prepared)
        co_return;
    if (!*prepared) {
        const QString message = prepared->error().retMsg;
        LogWork::writeLog(QStringLiteral("先核销验券异常: ") + message, LogErrorType::coupon);
        co_await DialogUtils::showScanCodeFailDialog(message);
        co_return;
    }
    if (!(*prepared)->has_value()) {
        const QString key = QStringLiteral("coupon_prepare_fail_retry");
        co_await consumerIKnow(key);
        LogWork::writeLog(QStringLiteral("先核销验券准备：返回值为空 barCode: ") + CouponVerifyUtil::maskCode(barCode) +
                              QStringLiteral(" source: ") + couponSource,
                          LogErrorType::coupon);
        co_return;
    }
    const AfterCouponPrepareEntity record = ***prepared;
    const std::optional<CouponGoodsInfo> goods = co_await util.verifyCouponGoods(record, payType);
    // Verification needs at least one item: a couponNum of 0 stops here, 1 goes on.
    if (!goods || goods->couponNum < 1) {
        LogWork::writeLog(QStringLiteral("先核销验券准备,核销商品数量小于等于0"), LogErrorType::coupon);
        co_return;
    }
    ShopManager &shop = ShopManager::instance();
    // Pay-first shops pass neither order nor table id. Pay-later shops pass both from the cart's
    // table, with an empty string for whatever is missing.
    if (shop.isAdvancePayShop() || shop.isMixedPayShopFast()) {
        util.verifyCouponFirst(QString(), QStringLiteral("1"), *goods, record, payType, couponSource, QString());
    } else if (shop.isAfterPayShop() || shop.isMixedPayShopDinner()) {
        AfterShoppingTrolleyLogic *cart = registeredCart();
        const std::shared_ptr<TableInfo> table = cart ? cart->tableInfo : nullptr;
        // The callback may run after the cart is destroyed; QPointer then reads as null and the id
        // is dropped.
        QPointer<AfterShoppingTrolleyLogic> target(cart);
        util.verifyCouponFirst(table ? table->busiOrderId.value_or(QString()) : QString(), QStringLiteral("2"), *goods,
                               record, payType, couponSource, table ? table->tableId.value_or(QString()) : QString(),
                               [target](const QString &busiOrderId) {
                                   // An empty id is ignored, so it cannot overwrite one the cart
                                   // already holds.
                                   if (target && !busiOrderId.isEmpty())
                                       target->setVerificationCouponBusiOrderId(busiOrderId);
                               });
    } else {
        LogWork::writeLog(QStringLiteral("先核销验券准备：未知的店铺类型"), LogErrorType::coupon);
    }
}
