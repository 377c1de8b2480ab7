#pragma once

// What the payment dialogs and the table operations need of the checkout screens. Each checkout
// controller implements its port; a port is answered only while that controller is registered
// (its page is alive), so "when the checkout is open" is a null check on the answer.

#include "pub/entity/cart/order_discount.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/log/unset_seam_log.h"

#include <QList>

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

struct TableInfo;

// The dine-in checkout (AfterAccountCashierLogic, with its cart AfterAccountShoppingTrolleyLogic).
class AfterAccountCashierPort {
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
class AdvanceBillPort {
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
};

// The fast-food checkout (QuickMealCheckoutPayUtils). It is not a registered controller: the
// fast-food screen installs it while it is open.
class QuickMealCheckoutPort {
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
class OrderPayPort {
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
