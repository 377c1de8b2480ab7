/*
 * Checks the shared store of payment lists, MQTT state and login flag. The shop and quick payment
 * lists are refilled in place, so code that holds the list sees new contents without asking again,
 * while the repayment list takes over the list object it is given. The tests share one instance,
 * and the last one reads starting values, so nothing earlier in the same process may set the MQTT
 * state or the login flag.
 */
#include "pub/manager/common_data_manager.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<PayTypeInfo> method(const char *type)
{
    auto m = std::make_shared<PayTypeInfo>();
    m->paymentType = QString::fromLatin1(type);
    return m;
}

} // namespace

TEST(CommonDataManagerTest, HeldListsKeepTheirIdentityAndHoldTheSharedRecords)
{
    CommonDataManager &data = CommonDataManager::instance();
    // Taken before the update, so the comparison below can tell a refill from a replacement.
    const auto held = data.shopPaymentList();
    CommonDataManager::PayTypeList given{method("1"), method("2")};
    data.updateShopPaymentList(given);
    EXPECT_EQ(data.shopPaymentList(), held); // the same list, refilled
    ASSERT_EQ(held->size(), 2);
    EXPECT_EQ(held->at(0), given[0]); // the record itself, not a copy

    given.push_back(method("3")); // changing the argument afterwards does not reach the held list
    EXPECT_EQ(held->size(), 2);

    // No value empties the list; it does not mean "leave unchanged".
    data.updateShopPaymentList(std::nullopt);
    EXPECT_TRUE(held->isEmpty());

    // Refilling a list from itself keeps its contents.
    data.updateAaShopPaymentList(CommonDataManager::PayTypeList{method("4")});
    data.updateAaShopPaymentList(*data.aaShopPaymentList());
    EXPECT_EQ(data.aaShopPaymentList()->size(), 1);

    // The braced list compiles only while the three methods have the same signature.
    for (auto update : {&CommonDataManager::updateShopRechargeList, &CommonDataManager::updateShopOrderPayList,
                        &CommonDataManager::updateCouponList}) {
        (data.*update)(CommonDataManager::PayTypeList{method("5")});
    }
    EXPECT_EQ(data.shopRechargeList()->size(), 1);
    EXPECT_EQ(data.shopOrderPayList()->size(), 1);
    EXPECT_EQ(data.couponList()->size(), 1);
    const auto quick = data.quickPaymentList();
    data.updateQuickPaymentList({method("1")});
    EXPECT_EQ(data.quickPaymentList(), quick);
    EXPECT_EQ(quick->size(), 1);
}

TEST(CommonDataManagerTest, TheRepaymentListIsReplacedByTheGivenList)
{
    CommonDataManager &data = CommonDataManager::instance();
    auto given = std::make_shared<CommonDataManager::PayTypeList>(CommonDataManager::PayTypeList{method("1")});
    data.updateRePaymentList(given);
    // Added after the update, yet the store sees it: 1 + 1 = 2 records, because the list object
    // itself is shared.
    given->push_back(method("2"));
    EXPECT_EQ(data.rePaymentList()->size(), 2);
    // Null leads to an empty list, so callers can keep dereferencing the result without a check.
    data.updateRePaymentList(nullptr);
    EXPECT_TRUE(data.rePaymentList()->isEmpty());
}

TEST(CommonDataManagerTest, MqttStateAndLoginFlag)
{
    CommonDataManager &data = CommonDataManager::instance();
    EXPECT_FALSE(data.mqttConnectState().isConnect);
    EXPECT_EQ(data.mqttConnectState().mqttConnectState, "未连接");
    EXPECT_FALSE(data.isLogin());
    data.updateMqttConnectChangeEvent({true, QStringLiteral("已连接")});
    EXPECT_TRUE(data.mqttConnectState().isConnect);
    data.saveIsLogin(true);
    EXPECT_TRUE(data.isLogin());
    data.updateCashierActList(QList<int>{1, 2}); // accepted, not kept
}
