#pragma once

// What the payment dialogs and the table operations need of the checkout screens. Each checkout
// controller implements its port; a port is answered only while that controller is registered
// (its page is alive), so "when the checkout is open" is a null check on the answer.

#include <QCoro/QCoroTask>

struct TableInfo;

// The dine-in checkout (AfterAccountCashierLogic, with its cart AfterAccountShoppingTrolleyLogic).
class AfterAccountCashierPort {
public:
    virtual ~AfterAccountCashierPort() = default;
    // Reloads the bill preview of the checkout's table and refreshes the checkout; completes when done.
    virtual QCoro::Task<void> preOrderInfo(bool cancelCoupon = false, bool logoutMember = false) = 0;
    // Replaces the checkout's table (the cart's `setTable`) and refreshes the checkout views.
    virtual void setTable(const TableInfo &table) = 0;
};

// The pay-first counter's checkout (AdvanceBillLogic).
class AdvanceBillPort {
public:
    virtual ~AdvanceBillPort() = default;
};

// The fast-food checkout (QuickMealCheckoutPayUtils). It is not a registered controller: the
// fast-food screen installs it while it is open.
class QuickMealCheckoutPort {
public:
    virtual ~QuickMealCheckoutPort() = default;
};

// The order payment (OrderPayLogic).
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
