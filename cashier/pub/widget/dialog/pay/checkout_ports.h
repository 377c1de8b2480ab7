#pragma once

// What the payment dialogs and the table operations need of the checkout screens. Each checkout
// controller implements its port; a port is answered only while that controller is registered
// (its page is alive), so "when the checkout is open" is a null check on the answer.

#include "pub/entity/cart/order_discount.h"
#include "pub/entity/member/member_info.h"
#include "pub/entity/member/request_coupon_pre_check.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

struct TableInfo;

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
    // Hands the chosen coupon (with the dine-in cancel-coupon mark and the member) to the sale,
    // which recalculates; completes when done.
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

protected:
    static void notWired(const char *call);
};

// The dine-in checkout (AfterAccountCashierLogic, with its cart AfterAccountShoppingTrolleyLogic).
class AfterAccountCashierPort : public MemberSaleCalls {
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
};

// The pay-first counter's checkout (AdvanceBillLogic).
class AdvanceBillPort : public MemberSaleCalls {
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
};

// The fast-food checkout (QuickMealCheckoutPayUtils). It is not a registered controller: the
// fast-food screen installs it while it is open.
class QuickMealCheckoutPort : public MemberSaleCalls {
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
};

// The order payment (OrderPayLogic).
// The payment dialogs only hand values back to it; it holds no call of theirs yet.
class OrderPayPort : public MemberSaleCalls {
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
} // namespace CheckoutPorts
