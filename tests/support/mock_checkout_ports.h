/*
 * Stands in for the checkout side while payment dialogs run. In three of the four classes a call
 * through the port interface lands in a gMock method, which checks it against the test's
 * expectations and gives back a set or default value. The mocks hold no checkout state, so a
 * setter does not feed its getter; a test that needs the two linked gives them actions that share
 * a variable. The `override` in the signatures stops the build when a port's method changes shape.
 */
#pragma once

// Recording fakes of the four checkout ports: every call the payment dialogs make is an expectation
// or a NiceMock default. A fake registered under a checkout's class name is found through the real
// lookup (CheckoutPorts), as the checkout controller would be.

#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QObject>
#include <gmock/gmock.h>

// Pay rows are addressed by position at this port: an expectation on a changed row matches the
// index and the row, one on a removal just the index.
class MockAfterAccountCashierPort : public QObject, public AfterAccountCashierPort {
public:
    // QCoro tasks are move-only, so a coroutine lambda suits as the action: it makes a new task
    // for every call.
    MOCK_METHOD(QCoro::Task<void>, preOrderInfo, (bool cancelCoupon, bool logoutMember), (override));
    MOCK_METHOD(void, setTable, (const TableInfo &table), (override));
    MOCK_METHOD(void, addPayList, (const PayRowsInfo &row), (override));
    MOCK_METHOD(void, setPayListByIndex, (int index, const PayRowsInfo &row), (override));
    MOCK_METHOD(void, removePayListByIndex, (int index), (override));
    MOCK_METHOD(void, queryPayList, (), (override));
    // An unset amount and a zero amount differ to a matcher: `Eq(std::nullopt)` takes the first,
    // `Optional(0)` the second.
    MOCK_METHOD(void, voicePayPlay,
                (std::optional<qint64> amount, const std::optional<QString> &payType,
                 const std::optional<QString> &paymentNameId),
                (override));
    MOCK_METHOD(void, setDiscount, (const OrderDiscount &discount), (override));
    MOCK_METHOD(bool, aaPayBillFlag, (), (const, override));
    // on account
    MOCK_METHOD(std::optional<QString>, memberTableId, (), (const, override));
    MOCK_METHOD(void, restartOnAccountPay, (const PayTypeInfo &method), (override));
};

class MockAdvanceBillPort : public QObject, public AdvanceBillPort {
public:
    MOCK_METHOD(QString, busiOrderId, (), (const, override));
    // After `updateBusiOrderId("A1")` the getter above still returns its default, an empty string,
    // unless the test gives it an action.
    MOCK_METHOD(void, updateBusiOrderId, (const QString &busiOrderId), (override));
    MOCK_METHOD(void, addPayList, (const PayRowsInfo &row), (override));
    // Takes no index, unlike the after-account method of the same name, so the row is the one
    // argument to match.
    MOCK_METHOD(void, setPayListByIndex, (const PayRowsInfo &row), (override));
    MOCK_METHOD(void, removePayListByPayId, (const QString &payId), (override));
    MOCK_METHOD(void, addNonFinalPayList, (const PayRowsInfo &row), (override));
    // Without an action this is false, gMock's default for bool, so the caller is told that the
    // list has rows.
    MOCK_METHOD(bool, payListIsEmpty, (), (const, override));
    MOCK_METHOD(bool, isCancelPayment, (), (const, override));
    MOCK_METHOD(void, setCancelPayment, (bool cancelling), (override));
    MOCK_METHOD(bool, isFinishingOrder, (), (const, override));
    MOCK_METHOD(void, voicePayPlay,
                (std::optional<qint64> amount, const std::optional<QString> &payType,
                 const std::optional<QString> &paymentNameId),
                (override));
    MOCK_METHOD(void, updateDiscount, (const OrderDiscount &discount), (override));
    // on account
    MOCK_METHOD(void, restartOnAccountPay, (const PayTypeInfo &method), (override));
};

class MockQuickMealCheckoutPort : public QuickMealCheckoutPort {
public:
    MOCK_METHOD(QString, busiOrderId, (), (const, override));
    MOCK_METHOD(void, setBusiOrderId, (const QString &busiOrderId), (override));
    MOCK_METHOD(void, addPayList, (const PayRowsInfo &row), (override));
    MOCK_METHOD(void, updatePayListByIndex, (const PayRowsInfo &row), (override));
    MOCK_METHOD(void, removePayListByPayId, (const QString &payId), (override));
    MOCK_METHOD(void, addNonFinalPayList, (const PayRowsInfo &row), (override));
    MOCK_METHOD(bool, payListIsEmpty, (), (const, override));
    MOCK_METHOD(void, queryPayList, (), (override));
    MOCK_METHOD(bool, isCancelPayment, (), (const, override));
    MOCK_METHOD(void, setCancelPayment, (bool cancelling), (override));
    MOCK_METHOD(bool, isFinishingOrder, (), (const, override));
    MOCK_METHOD(void, voicePayPlay,
                (std::optional<qint64> amount, const std::optional<QString> &payType,
                 const std::optional<QString> &paymentNameId),
                (override));
    MOCK_METHOD(void, updateOrderDiscount, (const OrderDiscount &discount), (override));
    MOCK_METHOD(std::optional<QString>, actId, (), (const, override));
    MOCK_METHOD(std::optional<QString>, unionManualActivityName, (), (const, override));
    MOCK_METHOD(void, dropActivityForManualDiscount, (), (override));
    // on account
    MOCK_METHOD(std::optional<SearchShopCreditUserEntity>, creditSearchReply, (), (const, override));
    MOCK_METHOD(std::optional<CreditDetail>, selectCreditDetail, (), (const, override));
    MOCK_METHOD(void, changeSelectCreditDetail, (const std::optional<CreditDetail> &detail), (override));
    // `Return(true)` does not fit here, as a bool does not convert to a task; a lambda that does
    // `co_return true` does.
    MOCK_METHOD(QCoro::Task<bool>, searchShopCreditUser, (QString telTail), (override));
    MOCK_METHOD(void, restartOnAccountPay, (const PayTypeInfo &method), (override));
};

// With no mock method there is nothing to set an expectation on. A pure virtual method added to
// OrderPayPort would leave this class abstract until it is mocked here.
class MockOrderPayPort : public QObject, public OrderPayPort {};
