#include "module/operation_panel_widget/consumer_order_actions.h"

#include "intl/messages.h"
#include "module/config/cart_ports.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/voucher_scan_hooks.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/coupon_providers.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "utils/key_board_utils.h"

namespace {
QCoro::Task<> consumerIKnow(QString key)
{
    PayDialogs::MessageInputs inputs;
    inputs.message = Messages::text(key);
    co_await DialogUtils::open(PayDialogs::iKnow, std::move(inputs));
}
} // namespace

ConsumerOrderActions::ConsumerOrderActions(QObject *parent)
    : QObject(parent), _cart(CartPorts::dineInOrdering())
{
    connect(&CouponEnable::couponEnableProvider(), &CouponEnable::changed, this,
            &ConsumerOrderActions::couponEnableChanged);
    if (_cart)
        _cart->onChanged(this, [this] { Q_EMIT cartChanged(); });
}

DineInOrderingPort *ConsumerOrderActions::_openCart() const
{
    // The cart the button was made with, until it goes.
    return _cart && CartPorts::dineInOrdering() == _cart ? _cart : nullptr;
}

bool ConsumerOrderActions::couponEnable() const { return CouponEnable::couponEnableProvider().state(); }

bool ConsumerOrderActions::reverseOrder() const
{
    const DineInOrderingPort *cart = _openCart();
    return cart && cart->reverseOrder();
}

bool ConsumerOrderActions::sendOrderFirstVisible() const
{
    const DineInOrderingPort *cart = _openCart();
    return cart && cart->sendOrderFirstVisible();
}

bool ConsumerOrderActions::sendOrderFirstEnabled() const
{
    const DineInOrderingPort *cart = _openCart();
    return cart && cart->sendOrderFirstEnabled();
}

bool ConsumerOrderActions::canWaitCall() const
{
    const DineInOrderingPort *cart = _openCart();
    return cart && cart->canWaitCall();
}

QString ConsumerOrderActions::waitCallTitle() const
{
    const DineInOrderingPort *cart = _openCart();
    return cart ? cart->waitCallTitle() : QString();
}

void ConsumerOrderActions::sendOrderFirstTapped()
{
    if (DineInOrderingPort *cart = _openCart())
        cart->sendOrderFirst();
}

void ConsumerOrderActions::waitCallTapped()
{
    if (DineInOrderingPort *cart = _openCart())
        cart->toggleWaitCall();
}

QCoro::Task<> ConsumerOrderActions::cancelOrder()
{
    // Arguments are made before the suspension: temporaries in a co_await expression trip g++ 12.
    const QString title = Messages::text(QStringLiteral("account_authorization_orderCancel"));
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::orderCancel);
    if (!allowed)
        co_return;
    DineInOrderingPort *cart = CartPorts::dineInOrdering();
    if (!cart)
        co_return;
    co_await cart->cancelOrder();
}

QCoro::Task<> ConsumerOrderActions::groupPurchaseFirst()
{
    KeyBoardUtils::closeKeyBoard();
    const QString title = Messages::text(QStringLiteral("account_authorization_preOrderGroupPurchase"));
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::preOrderGroupPurchase);
    if (!allowed)
        co_return;
    if (CouponTypeList::couponTypeListProvider().state().isEmpty()) {
        const QString key = QStringLiteral("coupon_no_bind_tips");
        co_await consumerIKnow(key);
        co_return;
    }
    const std::optional<QString> code = co_await voucher_scan_out::scanCouponCode();
    LogWork::writeLog(QStringLiteral("团购先核销扫码弹窗结果: ") +
                          (code ? CouponVerifyUtil::maskCode(*code) : QStringLiteral("null")),
                      LogErrorType::coupon);
    const SelectedCouponType selected = SelectedCoupon::selectedCouponProvider().state();
    co_await _verificationCouponFirstPrepare(code, selected.payTypeInfo, selected.couponSource);
}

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
    if (!goods || goods->couponNum < 1) {
        LogWork::writeLog(QStringLiteral("先核销验券准备,核销商品数量小于等于0"), LogErrorType::coupon);
        co_return;
    }
    ShopManager &shop = ShopManager::instance();
    if (shop.isAdvancePayShop() || shop.isMixedPayShopFast()) {
        util.verifyCouponFirst(QString(), QStringLiteral("1"), *goods, record, payType, couponSource, QString());
    } else if (shop.isAfterPayShop() || shop.isMixedPayShopDinner()) {
        DineInOrderingPort *cart = CartPorts::dineInOrdering();
        const std::shared_ptr<TableInfo> table = cart ? cart->table() : nullptr;
        util.verifyCouponFirst(table ? table->busiOrderId.value_or(QString()) : QString(), QStringLiteral("2"), *goods,
                               record, payType, couponSource, table ? table->tableId.value_or(QString()) : QString(),
                               [cart](const QString &busiOrderId) {
                                   // Only while the same cart is still open.
                                   if (cart && CartPorts::dineInOrdering() == cart && !busiOrderId.isEmpty())
                                       cart->setVoucherOrderId(busiOrderId);
                               });
    } else {
        LogWork::writeLog(QStringLiteral("先核销验券准备：未知的店铺类型"), LogErrorType::coupon);
    }
}

#include "moc_consumer_order_actions.cpp"
