#pragma once

// What the free-order, activity and order-way dialogs do on the pay-first counter. The order's
// values (member, whole-order discount, activity, plate) live in the counter's cart; the bill
// lists the discount entries and finishes an order that became free. Installed at start as
// CheckoutPorts::payFirstDialogs(); every call acts on the cart and bill open at that moment.

#include "pub/widget/dialog/pay/checkout_ports.h"

class AdvanceCheckoutDialogCalls final : public CheckoutDialogCalls {
public:
    static AdvanceCheckoutDialogCalls &instance();
    static void install();

    // Whole-order discount "10" with the reason, then the bill finishes the zero-amount order.
    void orderFree(const QString &reason) override;
    // The counter offers no activity list of its own here.
    QList<CashierActListEntityData> cashierActivities() const override { return {}; }
    std::optional<QString> memberPhone() const override;
    std::optional<OrderDiscount> orderDiscount() const override;
    QList<DiscountInfo> billDiscounts() const override;
    void clearMemberContact() override;
    void clearOrderDiscount() override;
    void removeFavourableByUniqueId(const QString &uniqueId) override;
    // The cashier's choice: the server stops picking the activity itself; one recalculation.
    void updateActId(const std::optional<QString> &actId) override;
    // The order-way views read the way again; "4" drops the plate (and a chosen table).
    void applyCashierOrderWay(const QString &way) override;
};
