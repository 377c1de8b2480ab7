#include "module/quick_meal/quick_meal_checkout_pay_hooks.h"
#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"

#include "module/quick_meal/quick_meal_providers.h"
#include "pub/log/unset_seam_log.h"

namespace {
void unset(const char *name) { UnsetSeamLog::once(QStringLiteral("QuickMealCheckoutPayUtils.") + QString::fromLatin1(name)); }
} // namespace

QuickMealCheckoutPayHooks &QuickMealCheckoutPayHooks::instance()
{
    static QuickMealCheckoutPayHooks hooks;
    return hooks;
}

void QuickMealCheckoutPayHooks::installDefaults()
{
    QuickMealCheckoutPayHooks &h = instance();
    if (!h.toPay)
        h.toPay = [](PayTypeInfo) -> QCoro::Task<> {
            unset("toPay");
            co_return;
        };
    if (!h.shouldProcessFinishClick)
        h.shouldProcessFinishClick = [] {
            unset("shouldProcessFinishClick");
            return false;
        };
    if (!h.shouldDirectSubmitOrder)
        h.shouldDirectSubmitOrder = [] {
            unset("shouldDirectSubmitOrder");
            return false;
        };
    if (!h.couponPay)
        h.couponPay = []() -> QCoro::Task<> {
            unset("couponPay");
            co_return;
        };
    if (!h.finishOrder)
        h.finishOrder = [](QuickMealFinishArgs) -> QCoro::Task<> {
            unset("finishOrder");
            co_return;
        };
    if (!h.zeroYuanPayment)
        h.zeroYuanPayment = []() -> QCoro::Task<> {
            unset("zeroYuanPayment");
            co_return;
        };
    if (!h.getRemainMoney)
        h.getRemainMoney = [] { return QuickMealCheckoutState::instance().remainAmount(); };
    if (!h.onlyCouponPayInPayList)
        h.onlyCouponPayInPayList = [] { return QuickMealCheckoutPayUtils::onlyCouponPayInPayList(); };
    if (!h.cancelPayment)
        h.cancelPayment = [](PayRowsInfo, bool) -> QCoro::Task<> {
            unset("cancelPayment");
            co_return;
        };
    if (!h.cancelScanPayment)
        h.cancelScanPayment = [](PayRowsInfo, QString) -> QCoro::Task<> {
            unset("cancelScanPayment");
            co_return;
        };
    if (!h.cancelJifenPay)
        h.cancelJifenPay = []() -> QCoro::Task<> {
            unset("cancelJifenPay");
            co_return;
        };
    if (!h.removeFavourableByUniqueId)
        h.removeFavourableByUniqueId = [](QString, bool) -> QCoro::Task<> {
            unset("removeFavourableByUniqueId");
            co_return;
        };
    if (!h.updateOrderDiscount)
        h.updateOrderDiscount = [](std::optional<OrderDiscount>, bool) -> QCoro::Task<> {
            unset("updateOrderDiscount");
            co_return;
        };
    if (!h.updateActId)
        h.updateActId = [](std::optional<QString>, bool) -> QCoro::Task<> {
            unset("updateActId");
            co_return;
        };
    if (!h.updateCouponEntity)
        h.updateCouponEntity = [](std::optional<CouponEntity>) -> QCoro::Task<> {
            unset("updateCouponEntity");
            co_return;
        };
    if (!h.updateTel)
        h.updateTel = [](std::optional<QString>, std::optional<QString>, std::optional<QString>) -> QCoro::Task<> {
            unset("updateTel");
            co_return;
        };
    if (!h.removeDepositPay)
        h.removeDepositPay = [](QString) { unset("removeDepositPay"); };
    if (!h.earnestMoneyConsumptionCancel)
        h.earnestMoneyConsumptionCancel = [](QString, QString) -> QCoro::Task<bool> {
            unset("earnestMoneyConsumptionCancel");
            co_return false;
        };
    if (!h.isShowSelectCommission)
        h.isShowSelectCommission = [](QList<PayRowsInfo>, QList<TessaryDepositList>) -> QCoro::Task<> {
            unset("isShowSelectCommission");
            co_return;
        };
}
