/*
 * Gives dialog tests two checkout fakes whose calls can be stubbed with ON_CALL or checked with
 * EXPECT_CALL. The quick-meal fake answers questions about the bill and receives changes to it;
 * the dine-in fake adds just the free-order call, and the remaining port calls come from the base
 * mocks.
 */
#pragma once

// The checkout ports with the calls of the checkout dialogs, as gmock fakes.

#include "mock_checkout_ports.h"

class DialogsQuickMealPort : public MockQuickMealCheckoutPort {
public:
    MOCK_METHOD(void, orderFree, (const QString &reason), (override));
    MOCK_METHOD(QList<CashierActListEntityData>, cashierActivities, (), (const, override));
    MOCK_METHOD(std::optional<QString>, memberPhone, (), (const, override));
    MOCK_METHOD(std::optional<OrderDiscount>, orderDiscount, (), (const, override));
    MOCK_METHOD(QList<DiscountInfo>, billDiscounts, (), (const, override));
    MOCK_METHOD(QCoro::Task<void>, updateTel,
                (std::optional<QString> areaCode, std::optional<QString> tel, std::optional<QString> name),
                (override));
    MOCK_METHOD(void, voucherUpdateTel, (), (override));
    MOCK_METHOD(void, clearOrderDiscount, (), (override));
    MOCK_METHOD(void, removeFavourableByUniqueId, (const QString &uniqueId), (override));
    MOCK_METHOD(void, updateActId, (const std::optional<QString> &actId), (override));
    MOCK_METHOD(void, applyCashierOrderWay, (const QString &way), (override));
};

class DialogsDineInPort : public MockAfterAccountCashierPort {
public:
    // Receives a whole discount where the quick-meal port gets a reason text, so a test can check
    // its type and remark.
    MOCK_METHOD(void, orderFree, (const OrderDiscount &discount), (override));
};
