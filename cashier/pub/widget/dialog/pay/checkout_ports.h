#pragma once

#include "utils/seam_entry.h"

// What the payment dialogs and the table operations need of the checkout screens. Each checkout
// controller implements its port; a port is answered only while that controller is registered
// (its page is alive), so "when the checkout is open" is a null check on the answer.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/order_discount.h"
#include "pub/entity/codes/order_way.h"
#include "pub/entity/order/cashier_act_list_entity.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/entity/credit/credit_detail.h"
#include "pub/entity/credit/search_shop_credit_user_entity.h"
#include "pub/log/unset_seam_log.h"

#include <QList>
#include "pub/entity/member/member_info.h"
#include "pub/entity/member/request_coupon_pre_check.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

struct TableInfo;

namespace CheckoutPorts {
// Logs "<call> is not wired yet" the first time a call nobody implemented is made.
void notWired(const char *call);
}

// ---- group-buy vouchers at checkout ----
#include "module/config/pay_type.h"
#include "pub/entity/coupon/coupon_prepare_entity.h"

#include <QMap>
#include <QStringList>

// Named values of a pay-first or fast-food voucher payment.
struct VoucherFirstPayArgs {
    qint64 couponNum = 1;
    QStringList itemIdList;
    std::optional<CouponPrepareDetail> couponInfo;
    PayType payType = PayType::voucher;
};

// Named values of a dine-in voucher payment (the order's payment request).
struct VoucherOrderPayArgs {
    qint64 couponNum = 1;
    QStringList itemIdList;
    QString couponInfo;
    PayType payType = PayType::voucher;
    std::optional<QString> couponCode;
    std::optional<QString> couponType;
    std::optional<qint64> originPrice;
    std::optional<QStringList> couponCodeList;
    bool isCloseDialog = true;
};

// What the voucher dialogs of the pay-first counter and of the fast-food checkout ask of their
// checkout. Until a checkout implements a call it does nothing, answers "no" and logs once.
class VoucherCheckoutCalls {
public:
    virtual ~VoucherCheckoutCalls() = default;
    // Prices the order again; whether the calculation was taken.
    virtual QCoro::Task<bool> voucherRecalculate()
    {
        CheckoutPorts::notWired("voucherRecalculate");
        co_return false;
    }
    // No payment has been taken and the order is not submitted yet.
    virtual bool voucherIsFirstPayment() const { return CheckoutPorts::notWired("voucherIsFirstPayment"), false; }
    // Submits the order with the commission staff member; whether it was submitted.
    virtual QCoro::Task<bool> voucherSubmitOrder(std::optional<QString> staffId, std::optional<QString> staffName)
    {
        (void)staffId, (void)staffName;
        CheckoutPorts::notWired("voucherSubmitOrder");
        co_return false;
    }
    // The voucher payment of `amount` fen (cashier type voucher).
    virtual QCoro::Task<bool> voucherFirstPay(qint64 amount, PayTypeInfo method, QString requestPayId,
                                              VoucherFirstPayArgs args)
    {
        (void)amount, (void)method, (void)requestPayId, (void)args;
        CheckoutPorts::notWired("voucherFirstPay");
        co_return false;
    }
    // Clearing what conflicts with a voucher; none of these recalculates the order.
    // The member's dial code, phone and name all none.
    virtual void voucherUpdateTel() { CheckoutPorts::notWired("voucherUpdateTel"); }
    virtual void voucherClearOrderDiscount() { CheckoutPorts::notWired("voucherClearOrderDiscount"); }
    virtual void voucherRemoveFavourableByUniqueId(const QString &uniqueId)
    {
        (void)uniqueId, CheckoutPorts::notWired("voucherRemoveFavourableByUniqueId");
    }
    virtual void voucherClearActId() { CheckoutPorts::notWired("voucherClearActId"); }
    // The pay-first cart: cuts n units off the line of that item id into a new line after it.
    virtual std::optional<GoodsInfo> voucherSplit(const QString &itemId, qint64 n)
    {
        (void)itemId, (void)n;
        CheckoutPorts::notWired("voucherSplit");
        return std::nullopt;
    }
    // The fast-food cart: its lines, a line's number, and a line inserted at `index`.
    virtual QList<GoodsInfo> voucherCartLines() const
    {
        return CheckoutPorts::notWired("voucherCartLines"), QList<GoodsInfo>();
    }
    virtual void voucherSetLineNum(int index, qint64 num)
    {
        (void)index, (void)num, CheckoutPorts::notWired("voucherSetLineNum");
    }
    virtual void voucherInsertGoodsInfo(int index, const GoodsInfo &line)
    {
        (void)index, (void)line, CheckoutPorts::notWired("voucherInsertGoodsInfo");
    }
};
// ---- end of group-buy vouchers ----

// ---- Checkout dialogs (free order, activities, order way) ----
// What the free-order, activity and order-way dialogs ask of the pay-first counter and of the
// fast-food checkout. Every call does nothing here (and answers "none") until the checkout
// implements it.
class CheckoutDialogCalls {
public:
    virtual ~CheckoutDialogCalls() = default;
    // Records the whole order as free with that reason and settles a zero remainder.
    virtual void orderFree(const QString &reason) { (void)reason, CheckoutPorts::notWired("orderFree"); }
    // The cashier activities the order can choose from.
    virtual QList<CashierActListEntityData> cashierActivities() const
    {
        return CheckoutPorts::notWired("cashierActivities"), QList<CashierActListEntityData>();
    }
    // The order's member phone number; none without a member.
    virtual std::optional<QString> memberPhone() const { return CheckoutPorts::notWired("memberPhone"), std::nullopt; }
    // The order's whole-order discount; none when it has none.
    virtual std::optional<OrderDiscount> orderDiscount() const
    {
        return CheckoutPorts::notWired("orderDiscount"), std::nullopt;
    }
    // The bill's discount entries, in the bill's order.
    virtual QList<DiscountInfo> billDiscounts() const
    {
        return CheckoutPorts::notWired("billDiscounts"), QList<DiscountInfo>();
    }
    // (The member's phone is set with MemberSaleCalls::updateTel.)
    // Drops the order's member contact (dial code, phone, name and the member coupon); no
    // recalculation.
    virtual void clearMemberContact() { CheckoutPorts::notWired("clearMemberContact"); }
    // Clears the whole-order discount; no recalculation.
    virtual void clearOrderDiscount() { CheckoutPorts::notWired("clearOrderDiscount"); }
    // Removes the cashier discount of the cart line of that unique id; no recalculation.
    virtual void removeFavourableByUniqueId(const QString &uniqueId)
    {
        (void)uniqueId, CheckoutPorts::notWired("removeFavourableByUniqueId");
    }
    // Sets the order's activity (none clears it) and recalculates the bill once.
    virtual void updateActId(const std::optional<QString> &actId) { (void)actId, CheckoutPorts::notWired("updateActId"); }
    // The shop's cashier order way changed: the cart's way hint follows it, and "4" clears the
    // cart's number plate (and, on the pay-first counter, a chosen table).
    virtual void applyCashierOrderWay(const QString &way) { (void)way, CheckoutPorts::notWired("applyCashierOrderWay"); }

    // What both checkouts answer alike: a whole-order discount counts only with a kind, and the
    // order way "4" (no plate, no table) drops the cart's number plate.
    static std::optional<OrderDiscount> wholeOrderDiscountOf(const OrderDiscount &discount)
    {
        return discount.discountType ? std::optional<OrderDiscount>(discount) : std::nullopt;
    }
    static bool wayDropsPlate(const QString &way) { return way == OrderWay::none; }
};

// ---- members: what the member dialogs ask of the sale they serve ----
// Every checkout port carries these calls; a checkout overrides those its sale has. Until then
// each answers "nothing" and logs once that it is not wired yet.
class MemberSaleCalls {
public:
    virtual ~MemberSaleCalls() = default;
    // Amount still due in fen: what is payable minus what is paid and the deposit deductions,
    // not clamped.
    virtual qint64 getRemainMoney() const { return notWired("getRemainMoney"), 0; }
    // The sale's payments so far.
    virtual QList<PayRowsInfo> payList() const { return notWired("payList"), QList<PayRowsInfo>(); }
    // The goods lines as the coupon pre-check sends them (empty cart: none).
    virtual QList<RequestCouponPreCheck::Goods> couponGoodsLines() const
    {
        return notWired("couponGoodsLines"), QList<RequestCouponPreCheck::Goods>();
    }
    // The dine-in checkout's table; none elsewhere.
    virtual std::optional<QString> memberTableId() const { return notWired("memberTableId"), std::nullopt; }
    // The member coupon chosen on the sale.
    virtual std::optional<CouponEntity> selectCouponEntity() const
    {
        return notWired("selectCouponEntity"), std::nullopt;
    }
    // Hands the chosen coupon (with the dine-in cancel-coupon mark and the member) to the sale;
    // completes when done. The dine-in bill recalculates; the pay-first and fast-food sales carry
    // their member by phone and price the coupon with the member `updateTel` hands next, so that
    // the choice is one calculation.
    virtual QCoro::Task<void> setCouponEntity(std::optional<CouponEntity> coupon, std::optional<QString> cancelCoupon,
                                              std::optional<MemberInfo> info)
    {
        (void)coupon, (void)cancelCoupon, (void)info;
        notWired("setCouponEntity");
        co_return;
    }
    // The member's dial code, phone and name for the sale (all none: no member); recalculates.
    virtual QCoro::Task<void> updateTel(std::optional<QString> countryDialCode, std::optional<QString> tel,
                                        std::optional<QString> name)
    {
        (void)countryDialCode, (void)tel, (void)name;
        notWired("updateTel");
        co_return;
    }
    // Member prices or level discount on or off; whether the sale took it.
    virtual QCoro::Task<bool> userVipBenefits(bool use)
    {
        (void)use;
        notWired("userVipBenefits");
        co_return false;
    }
    // The sale already carries member-benefit discounts.
    virtual bool isExistVipBenefits() const { return notWired("isExistVipBenefits"), false; }
    // The fast-food screen drops an applied activity that excludes union members.
    virtual void clearUnionExcludedActivity() { notWired("clearUnionExcludedActivity"); }
    // Asked before a member payment at the counters (the commission staff choice).
    virtual QCoro::Task<void> beforeMemberPay()
    {
        notWired("beforeMemberPay");
        co_return;
    }
    // Pays `amount` fen from the member balance with the member payment method.
    virtual void memberPayRequest(qint64 amount, PayTypeInfo method)
    {
        (void)amount, (void)method;
        notWired("memberPayRequest");
    }
    // Pays with points worth `scoreToAmt` fen (`useScore` points) and `amount` fen of balance.
    virtual void memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore)
    {
        (void)amount, (void)method, (void)scoreToAmt, (void)useScore;
        notWired("memberJifenPayRequest");
    }
    // Logs the member out of the sale.
    virtual void loginOrOutMember() { notWired("loginOrOutMember"); }
    // The discount entries of the sale's last calculation (kind and amount), of which the member
    // payment shows the member benefits' sum.
    virtual QList<DiscountInfo> payDiscountEntries() const { return notWired("payDiscountEntries"), QList<DiscountInfo>(); }

protected:
    static void notWired(const char *call);
};

// ---- on account: what the credit-customer dialogs ask of the checkout they serve ----
class OnAccountSaleCalls {
public:
    virtual ~OnAccountSaleCalls() = default;
    // Starts the checkout's on-account payment again with that method (after "credit_reenter"
    // on the not-found alert, or a change of customer).
    virtual void restartOnAccountPay(const PayTypeInfo &method)
    {
        (void)method, CheckoutPorts::notWired("restartOnAccountPay");
    }
};

// The dine-in checkout (AfterAccountCashierLogic, with its cart AfterAccountShoppingTrolleyLogic).
class AfterAccountCashierPort : public MemberSaleCalls, public OnAccountSaleCalls {
public:
    virtual ~AfterAccountCashierPort() = default;
    // Reloads the bill preview of the checkout's table and refreshes the checkout; completes when done.
    virtual QCoro::Task<void> preOrderInfo(bool cancelCoupon = false, bool logoutMember = false) = 0;
    // Replaces the checkout's table (the cart's `setTable`) and refreshes the checkout views.
    virtual void setTable(const TableInfo &table) = 0;

    // The payment dialogs' calls. They do nothing here, so that a port made for the table
    // operations alone needs only the two above.
    // Pay list: a new paid row; the row at `index` replaced; the list reloaded from the server
    // after the row at `index` failed or was revoked; the list reloaded as it stands.
    virtual void addPayList(const PayRowsInfo &row) { (void)row; }
    virtual void setPayListByIndex(int index, const PayRowsInfo &row) { (void)index, (void)row; }
    virtual void removePayListByIndex(int index) { (void)index; }
    virtual void queryPayList() {}
    // Announces a payment (amount in fen, the payment's type and name id).
    virtual void voicePayPlay(std::optional<qint64> amount, const std::optional<QString> &payType,
                              const std::optional<QString> &paymentNameId)
    {
        (void)amount, (void)payType, (void)paymentNameId;
    }
    // Applies a whole-order discount (rate "8" or reduction "9").
    virtual void setDiscount(const OrderDiscount &discount) { (void)discount; }
    // The bill is split: each sub-bill is paid on its own.
    virtual bool aaPayBillFlag() const { return false; }

    // ---- Checkout dialogs ----
    // Records the whole order as free (a discount of kind "10" with the reason as remark) and
    // settles a zero remainder.
    virtual void orderFree(const OrderDiscount &discount) { (void)discount, CheckoutPorts::notWired("orderFree"); }

    // ---- group-buy vouchers ----
    // The voucher payment of the order (cashier type voucher, no amount); completes when answered.
    virtual QCoro::Task<void> voucherPostOrderPay(PayTypeInfo method, QString requestPayId, VoucherOrderPayArgs args)
    {
        (void)method, (void)requestPayId, (void)args;
        CheckoutPorts::notWired("voucherPostOrderPay");
        co_return;
    }
    // Splits `moved` units off the order line (`stay` units remain on it); the new line's id
    // under the old one, none on failure.
    virtual QCoro::Task<std::optional<QMap<QString, QString>>> dividedOrderGoods(QString itemId, qint64 stay,
                                                                               qint64 moved)
    {
        (void)itemId, (void)stay, (void)moved;
        CheckoutPorts::notWired("dividedOrderGoods");
        co_return std::nullopt;
    }
    // Revokes the item discounts of those unique ids on the server.
    virtual QCoro::Task<bool> voucherRemoveDiscount(QStringList itemIds)
    {
        (void)itemIds;
        CheckoutPorts::notWired("voucherRemoveDiscount");
        co_return false;
    }
    // The discount rows of the bill detail.
    virtual QList<DiscountInfo> billDiscountRows() const
    {
        return CheckoutPorts::notWired("billDiscountRows"), QList<DiscountInfo>();
    }
};

// The pay-first counter's checkout (AdvanceBillLogic).
class AdvanceBillPort : public CheckoutDialogCalls, public MemberSaleCalls, public VoucherCheckoutCalls, public OnAccountSaleCalls {
public:
    virtual ~AdvanceBillPort() = default;
    // The order being paid (empty before the first payment and after the order was closed).
    virtual QString busiOrderId() const = 0;
    virtual void updateBusiOrderId(const QString &busiOrderId) = 0;
    // Pay list: a new paid row; the row of the same payId replaced; the row of that payId removed;
    // a payment that is not final yet (left pending after a time-out).
    virtual void addPayList(const PayRowsInfo &row) = 0;
    virtual void setPayListByIndex(const PayRowsInfo &row) = 0;
    virtual void removePayListByPayId(const QString &payId) = 0;
    virtual void addNonFinalPayList(const PayRowsInfo &row) = 0;
    virtual bool payListIsEmpty() const = 0;
    // Set while a refund of a payment runs: a payment reported paid meanwhile is not added.
    virtual bool isCancelPayment() const = 0;
    virtual void setCancelPayment(bool cancelling) = 0;
    // Set while the order is being finished: no payment may be cancelled then.
    virtual bool isFinishingOrder() const = 0;
    virtual void voicePayPlay(std::optional<qint64> amount, const std::optional<QString> &payType,
                              const std::optional<QString> &paymentNameId) = 0;
    virtual void updateDiscount(const OrderDiscount &discount) = 0;

    // ---- pay-first cart (AdvanceShoppingTrolleyLogic) ----
    // The bill is locked while it holds a payment or a used deposit.
    virtual bool hasUsedDeposits() const
    {
        UnsetSeamLog::once(QStringLiteral("AdvanceBillPort::hasUsedDeposits is not wired yet"));
        return false;
    }
    bool isBillLocked() const { return !payListIsEmpty() || hasUsedDeposits(); }
    // The accepted cart calculation: amount due, totals, discount list, service fees (list only
    // when present), service, packing and order amounts (0 when absent), tax and tax-included.
    virtual void takeCartCalculation(const ReturnGoodsCalculateDetail &detail)
    {
        (void)detail;
        UnsetSeamLog::once(QStringLiteral("AdvanceBillPort::takeCartCalculation is not wired yet"));
    }
    // Redraws the bill view.
    virtual void refreshBillView() {}
    // The discount list of the last accepted calculation (none before one).
    virtual std::optional<QList<DiscountInfo>> discountList() const { return std::nullopt; }
    // Empties the bill (pay rows, deposits, amounts) after the cart was cleared.
    virtual void clearBill()
    {
        UnsetSeamLog::once(QStringLiteral("AdvanceBillPort::clearBill is not wired yet"));
    }
    // The whole order was made free: recalculates the bill and, when nothing remains to pay,
    // submits the order, pays 0 in cash and finishes it.
    virtual void finishZeroAmountOrder()
    {
        UnsetSeamLog::once(QStringLiteral("AdvanceBillPort::finishZeroAmountOrder is not wired yet"));
    }
};

// The fast-food checkout (QuickMealCheckoutPayUtils). It is not a registered controller: the
// fast-food screen installs it while it is open.
class QuickMealCheckoutPort : public CheckoutDialogCalls, public MemberSaleCalls, public VoucherCheckoutCalls, public OnAccountSaleCalls {
public:
    virtual ~QuickMealCheckoutPort() = default;
    // The order being paid (the screen's order id provider).
    virtual QString busiOrderId() const = 0;
    virtual void setBusiOrderId(const QString &busiOrderId) = 0;
    virtual void addPayList(const PayRowsInfo &row) = 0;
    // Replaces the row of the same payId.
    virtual void updatePayListByIndex(const PayRowsInfo &row) = 0;
    virtual void removePayListByPayId(const QString &payId) = 0;
    virtual void addNonFinalPayList(const PayRowsInfo &row) = 0;
    virtual bool payListIsEmpty() const = 0;
    virtual void queryPayList() = 0;
    virtual bool isCancelPayment() const = 0;
    virtual void setCancelPayment(bool cancelling) = 0;
    virtual bool isFinishingOrder() const = 0;
    virtual void voicePayPlay(std::optional<qint64> amount, const std::optional<QString> &payType,
                              const std::optional<QString> &paymentNameId) = 0;
    virtual void updateOrderDiscount(const OrderDiscount &discount) = 0;
    // The applied activity: its id (none when no activity is applied) and, when it cannot be
    // combined with a manual discount, its name.
    virtual std::optional<QString> actId() const = 0;
    virtual std::optional<QString> unionManualActivityName() const = 0;
    // Drops the applied activity and switches automatic activity choice off.
    virtual void dropActivityForManualDiscount() = 0;

    // ---- on account ----
    // The fast-food screen keeps its own last credit-customer search reply and chosen customer;
    // until it does, each call answers "none" and logs once.
    virtual std::optional<SearchShopCreditUserEntity> creditSearchReply() const
    {
        return CheckoutPorts::notWired("creditSearchReply"), std::nullopt;
    }
    virtual std::optional<CreditDetail> selectCreditDetail() const
    {
        return CheckoutPorts::notWired("selectCreditDetail"), std::nullopt;
    }
    // Changes the chosen customer only when it differs.
    virtual void changeSelectCreditDetail(const std::optional<CreditDetail> &detail)
    {
        (void)detail, CheckoutPorts::notWired("changeSelectCreditDetail");
    }
    // Clears the choice, searches and keeps the reply, choosing its first customer; false when
    // the search failed (nothing else changes then).
    virtual QCoro::Task<bool> searchShopCreditUser(QString telTail)
    {
        (void)telTail;
        CheckoutPorts::notWired("searchShopCreditUser");
        co_return false;
    }
};

// The order payment (OrderPayLogic).
// The payment dialogs only hand values back to it; it holds no call of theirs yet.
class OrderPayPort : public MemberSaleCalls, public OnAccountSaleCalls {
public:
    virtual ~OrderPayPort() = default;
};

namespace CheckoutPorts {
// The registered controller of that class name, as its port; nullptr when none is registered or
// it does not implement the port.
AfterAccountCashierPort *afterAccountCashier();
AdvanceBillPort *advanceBill();
QuickMealCheckoutPort *quickMealCheckout();
void setQuickMealCheckout(QuickMealCheckoutPort *port);
void clearQuickMealCheckout(QuickMealCheckoutPort *port);
OrderPayPort *orderPay();
// The checkout dialogs' calls on the pay-first counter, installed at start. They act on the
// counter's cart and bill open at the time of the call (and do nothing to a closed one).
CheckoutDialogCalls *payFirstDialogs();
void setPayFirstDialogs(CheckoutDialogCalls *calls);
// Each installed port with whether it is set (for the seam manifest). The dine-in checkout, the
// pay-first bill and the order payment are found by their registered controllers, not installed.
SeamEntries seamEntries();
} // namespace CheckoutPorts
