/*
 * Connects the checkout port to the quick meal cart, checkout state and payment helpers. A call on
 * the port is passed to QuickMealCartState, QuickMealCheckoutState or one of the helper classes,
 * with arguments reordered, defaulted or converted where the two sides differ. Reads come from the
 * live state at the time of the call. The voucher methods often call the same helpers as the
 * general ones but with other flags, so the two groups are not interchangeable. install must run
 * before the port is asked for through CheckoutPorts.
 */
#include "module/quick_meal/checkout/quick_meal_checkout_hooks.h"

#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"
#include "module/quick_meal/checkout/quick_meal_pay_on_account_utils.h"
#include "module/config/commission/quick_meal_person_select.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/config/checkout_rules.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/quick_meal/quick_meal_shop_trolley_state.h"
#include "pub/entity/table/table_info.h"

namespace {
// The instance is looked up at each use; no reference to the cart or the checkout is stored in
// this code.
QuickMealCartState &hkCart() { return QuickMealCartState::instance(); }
QuickMealCheckoutState &hkCheckout() { return QuickMealCheckoutState::instance(); }
} // namespace

// A missing id and an empty one look the same to the caller: both come back as an empty string.
QString QuickMealCheckoutPortImpl::busiOrderId() const { return hkCheckout().busiOrderId().value_or(QString()); }
void QuickMealCheckoutPortImpl::setBusiOrderId(const QString &id) { hkCheckout().setBusiOrderId(id); }
void QuickMealCheckoutPortImpl::addPayList(const PayRowsInfo &row) { QuickMealCheckoutPayUtils::addPayList(row, false); }
void QuickMealCheckoutPortImpl::updatePayListByIndex(const PayRowsInfo &row)
{
    QuickMealCheckoutPayUtils::updatePayListByIndex(row);
}
void QuickMealCheckoutPortImpl::removePayListByPayId(const QString &payId)
{
    QuickMealCheckoutPayUtils::removePayListByPayId(payId);
}
void QuickMealCheckoutPortImpl::addNonFinalPayList(const PayRowsInfo &row)
{
    QuickMealCheckoutPayUtils::addNonFinalPayList(row);
}
bool QuickMealCheckoutPortImpl::payListIsEmpty() const { return hkCheckout().payList().isEmpty(); }
void QuickMealCheckoutPortImpl::queryPayList() { QuickMealCheckoutPayUtils::queryPayList(); }
bool QuickMealCheckoutPortImpl::isCancelPayment() const { return QuickMealCheckoutPayUtils::isCancellingPayment; }
// Writes the very flag that isCancelPayment reads and the payment helpers own. Nothing here sets
// it back, so a caller that passes true also has to pass false when it is done.
void QuickMealCheckoutPortImpl::setCancelPayment(bool cancelling) { QuickMealCheckoutPayUtils::isCancellingPayment = cancelling; }
bool QuickMealCheckoutPortImpl::isFinishingOrder() const { return QuickMealCheckoutPayUtils::isFinishingOrder; }
void QuickMealCheckoutPortImpl::voicePayPlay(std::optional<qint64> amount, const std::optional<QString> &payType,
                                             const std::optional<QString> &paymentNameId)
{
    QuickMealCheckoutPayUtils::voicePayPlay(amount, payType, paymentNameId);
}
// The record is unpacked by position: type, reduction amount, rate, remark. The helper's fifth
// argument keeps its default here, while voucherClearOrderDiscount passes false for it.
void QuickMealCheckoutPortImpl::updateOrderDiscount(const OrderDiscount &d)
{
    QuickMealCheckoutPayUtils::updateOrderDiscount(d.discountType, d.orderReduceAmt, d.orderRate, d.remark);
}
std::optional<QString> QuickMealCheckoutPortImpl::actId() const { return hkCart().actId(); }
// isUnionManual reads like a yes or no, but its value is passed on here as the activity's name.
std::optional<QString> QuickMealCheckoutPortImpl::unionManualActivityName() const { return hkCart().isUnionManual(); }
void QuickMealCheckoutPortImpl::dropActivityForManualDiscount()
{
    // Both values change together: clearing the id alone would leave the cart's isUseAuto at
    // whatever it was before.
    hkCart().setActId(std::nullopt);
    hkCart().setIsUseAuto(QStringLiteral("0"));
}

std::optional<SearchShopCreditUserEntity> QuickMealCheckoutPortImpl::creditSearchReply() const
{
    return hkCheckout().searchShopCreditUserEntity();
}
std::optional<CreditDetail> QuickMealCheckoutPortImpl::selectCreditDetail() const { return hkCheckout().selectCreditDetail(); }
void QuickMealCheckoutPortImpl::changeSelectCreditDetail(const std::optional<CreditDetail> &detail)
{
    hkCheckout().setSelectCreditDetail(detail);
}
// The text is taken by value because a coroutine keeps its own parameters while it waits; a
// reference could outlive the caller's string.
QCoro::Task<bool> QuickMealCheckoutPortImpl::searchShopCreditUser(QString telTail)
{
    co_return co_await QuickMealPayOnAccountUtils::searchShopCreditUser(std::move(telTail));
}
void QuickMealCheckoutPortImpl::restartOnAccountPay(const PayTypeInfo &method) { QuickMealCheckoutPayUtils::onAccountPay(method); }

qint64 QuickMealCheckoutPortImpl::getRemainMoney() const { return QuickMealCheckoutPayUtils::getRemainMoney(); }
// The list is returned by value, so a caller that changes it does not change the checkout; rows
// are changed through the add, update and remove methods above.
QList<PayRowsInfo> QuickMealCheckoutPortImpl::payList() const { return hkCheckout().payList(); }

QList<DiscountInfo> QuickMealCheckoutPortImpl::payDiscountEntries() const
{
    // These rows come from the cart's own payment discounts; billDiscounts reads those of the last
    // calculation instead.
    return discountRowsOf(hkCart().payDiscountInfoList());
}
std::optional<CouponEntity> QuickMealCheckoutPortImpl::selectCouponEntity() const
{
    return hkCart().couponEntity();
}
QCoro::Task<void> QuickMealCheckoutPortImpl::setCouponEntity(std::optional<CouponEntity> coupon,
                                                             std::optional<QString> cancelCoupon,
                                                             std::optional<MemberInfo> info)
{
    Q_UNUSED(cancelCoupon)
    Q_UNUSED(info)
    // Priced with the member that updateTel hands next, in one calculation.
    hkCart().setCouponEntity(std::move(coupon));
    // Nothing is awaited, so the task is complete when the call returns. It is a coroutine only
    // because the port's method returns a task.
    co_return;
}
QCoro::Task<void> QuickMealCheckoutPortImpl::updateTel(std::optional<QString> countryDialCode, std::optional<QString> tel,
                                                       std::optional<QString> name)
{
    co_await QuickMealCheckoutPayUtils::updateTel(std::move(countryDialCode), std::move(tel), std::move(name));
}
QCoro::Task<bool> QuickMealCheckoutPortImpl::userVipBenefits(bool use)
{
    co_return co_await QuickMealCheckoutPayUtils::userVipBenefits(use);
}
bool QuickMealCheckoutPortImpl::isExistVipBenefits() const { return QuickMealCheckoutPayUtils::isExistVipBenefits(); }
QCoro::Task<void> QuickMealCheckoutPortImpl::beforeMemberPay()
{
    // Both payment lists are read when this call starts, the ordinary one and the deposit one.
    co_await QuickMealPersonSelectUtils::isShowSelectCommission(hkCheckout().payList(), hkCheckout().depositPayList());
}
// Returns nothing to wait for: the caller learns no outcome from this call, unlike
// voucherFirstPay, which yields a bool.
void QuickMealCheckoutPortImpl::memberPayRequest(qint64 amount, PayTypeInfo method)
{
    QuickMealCheckoutPayUtils::memberPayRequest(amount, std::move(method));
}
void QuickMealCheckoutPortImpl::memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore)
{
    QuickMealCheckoutPayUtils::memberJifenPayRequest(amount, std::move(method), scoreToAmt, useScore);
}

QCoro::Task<bool> QuickMealCheckoutPortImpl::voucherRecalculate()
{
    // The helper's bool goes back unchanged, so the caller has to look at it to know whether the
    // calculation succeeded.
    co_return co_await QuickMealOperationPanelUtils::goodsCalculate();
}
bool QuickMealCheckoutPortImpl::voucherIsFirstPayment() const { return QuickMealCheckoutPayUtils::isFirstPayment(); }
QCoro::Task<bool> QuickMealCheckoutPortImpl::voucherSubmitOrder(std::optional<QString> staffId,
                                                                std::optional<QString> staffName)
{
    co_return co_await QuickMealCheckoutPayUtils::submitOrder(std::move(staffId), std::move(staffName));
}
QCoro::Task<bool> QuickMealCheckoutPortImpl::voucherFirstPay(qint64 amount, PayTypeInfo method, QString requestPayId,
                                                             VoucherFirstPayArgs args)
{
    // The port's arguments are copied field by field into the helper's own type. A field added to
    // VoucherFirstPayArgs has no effect until it is also copied here.
    QuickMealCheckoutPayUtils::FirstPayArgs named;
    named.couponInfo = std::move(args.couponInfo);
    named.couponNum = args.couponNum;
    named.itemIdList = std::move(args.itemIdList);
    named.payType = args.payType;
    // The cashier type is fixed to voucher, whatever method the caller passes.
    co_return co_await QuickMealCheckoutPayUtils::firstPay(CashierType::voucher, amount, std::move(method),
                                                           std::move(requestPayId), std::move(named));
}
void QuickMealCheckoutPortImpl::voucherUpdateTel()
{
    // Passes no dial code, number or name, and false for the argument that updateTel above leaves
    // at its default. The call is not awaited, so the caller must not count on its work being
    // finished at the return.
    QuickMealCheckoutPayUtils::updateTel(std::nullopt, std::nullopt, std::nullopt, false);
}
void QuickMealCheckoutPortImpl::voucherClearOrderDiscount()
{
    // Four empty values stand for type, reduction amount, rate and remark, so no part of an
    // earlier discount is passed along.
    QuickMealCheckoutPayUtils::updateOrderDiscount(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
}
void QuickMealCheckoutPortImpl::voucherRemoveFavourableByUniqueId(const QString &uniqueId)
{
    QuickMealCheckoutPayUtils::removeFavourableByUniqueId(uniqueId, false);
}
// The flags differ from those of updateActId below in the second and fourth place: false, true,
// false here against true, true, true there.
void QuickMealCheckoutPortImpl::voucherClearActId() { QuickMealCheckoutPayUtils::updateActId(std::nullopt, false, true, false); }
QList<GoodsInfo> QuickMealCheckoutPortImpl::voucherCartLines() const { return hkCart().goodsList(); }
void QuickMealCheckoutPortImpl::voucherSetLineNum(int index, qint64 num)
{
    // The count is written straight into the cart's line, past any setter, so the list is
    // republished afterwards. The number replaces the old one: a line of 3 set to 1 ends at 1, not
    // 4. Where the cart has no line at the index, nothing is changed or republished.
    if (GoodsInfo *line = hkCart().lineAt(index)) {
        line->num = num;
        hkCart().republishGoodsList();
    }
}
// The argument order turns round: the port takes the index first, the cart takes the line first.
void QuickMealCheckoutPortImpl::voucherInsertGoodsInfo(int index, const GoodsInfo &line) { hkCart().insertGoodsInfo(line, index); }

QList<RequestCouponPreCheck::Goods> QuickMealCheckoutPortImpl::couponGoodsLines() const
{
    return CheckoutCoupons::preCheckLinesOf(hkCart().goodsList());
}
// Removes the id only and leaves isUseAuto as it is, unlike dropActivityForManualDiscount. An
// activity that combines with member benefits stays applied.
void QuickMealCheckoutPortImpl::clearUnionExcludedActivity()
{
    // isUnionVip names the applied activity only when it does not combine with member benefits.
    if (hkCart().actId() && hkCart().isUnionVip())
        hkCart().setActId(std::nullopt);
}

void QuickMealCheckoutPortImpl::orderFree(const QString &reason) { QuickMealCheckoutPayUtils::orderFree(reason); }
QList<CashierActListEntityData> QuickMealCheckoutPortImpl::cashierActivities() const
{
    // A list that is absent reads as empty, so the caller cannot tell "not loaded" from "no
    // activities".
    return hkCart().cashierActList().value_or(QList<CashierActListEntityData>());
}
std::optional<QString> QuickMealCheckoutPortImpl::memberPhone() const { return hkCart().tel(); }
std::optional<OrderDiscount> QuickMealCheckoutPortImpl::orderDiscount() const
{
    return CheckoutDialogCalls::wholeOrderDiscountOf(hkCart().orderDiscount());
}
QList<DiscountInfo> QuickMealCheckoutPortImpl::billDiscounts() const
{
    // Two things may be absent, the calculation and its discount list; either way the caller gets
    // an empty list. The reference avoids copying the whole calculation just to read one field.
    const std::optional<ReturnGoodsCalculateDetail> &calculation = hkCart().goodsCalculate();
    return calculation ? calculation->discountList.value_or(QList<DiscountInfo>()) : QList<DiscountInfo>();
}
// Shares the voucher version, false flag included, so a change to voucherClearOrderDiscount also
// changes this method. removeFavourableByUniqueId is tied to its voucher twin in the same way.
void QuickMealCheckoutPortImpl::clearOrderDiscount() { voucherClearOrderDiscount(); }
void QuickMealCheckoutPortImpl::removeFavourableByUniqueId(const QString &uniqueId)
{
    voucherRemoveFavourableByUniqueId(uniqueId);
}
void QuickMealCheckoutPortImpl::updateActId(const std::optional<QString> &actId)
{
    QuickMealCheckoutPayUtils::updateActId(actId, true, true, true);
}
void QuickMealCheckoutPortImpl::applyCashierOrderWay(const QString &way)
{
    // The way is handed on in each case, while the cart's dishes code is cleared only for a way
    // that wayDropsPlate names; for other ways the code stays.
    QuickMealShopTrolleyTopWayHint::instance().changeDishesTableCodeValue(way);
    if (CheckoutDialogCalls::wayDropsPlate(way))
        hkCart().setDishesCode(std::nullopt);
}

QuickMealCheckoutPortImpl &QuickMealCheckoutHooks::port()
{
    // Made at the first call and kept until the program ends, so each call returns the same object
    // and its address stays valid for CheckoutPorts.
    static QuickMealCheckoutPortImpl impl;
    return impl;
}

void QuickMealCheckoutHooks::install()
{
    // Only a pointer is handed over, which is why the port has to be the static object and not a
    // local one.
    CheckoutPorts::setQuickMealCheckout(&port());
}
