// The checkout ports are answered from the controller registry: only while a checkout controller
// of that class name is registered and created, and only when it implements the port.

#include "pub/widget/navigation/controller_registry.h"
#include "mock_checkout_ports.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using RecordingAdvanceBill = ::testing::NiceMock<MockAdvanceBillPort>;

constexpr int portsTestOwner = 4711;

class CheckoutPortsTest : public ::testing::Test {
protected:
    void TearDown() override { ControllerRegistry::instance().releaseOwner(portsTestOwner); }
};

TEST_F(CheckoutPortsTest, aRegisteredCheckoutAnswersItsPortAndOnlyWhileItLives)
{
    ControllerRegistry::registerFactory(QStringLiteral("AdvanceBillLogic"), [] { return new RecordingAdvanceBill; });
    ControllerRegistry &registry = ControllerRegistry::instance();
    EXPECT_EQ(CheckoutPorts::advanceBill(), nullptr);

    // Put lazily, nobody has opened the page yet.
    registry.put(QStringLiteral("AdvanceBillLogic"), QString(), portsTestOwner, /*lazy=*/true);
    EXPECT_EQ(CheckoutPorts::advanceBill(), nullptr);

    QObject *made = registry.find(QStringLiteral("AdvanceBillLogic"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CheckoutPorts::advanceBill(), dynamic_cast<AdvanceBillPort *>(made));
    // Another checkout's port is not answered by it.
    EXPECT_EQ(CheckoutPorts::afterAccountCashier(), nullptr);

    registry.releaseOwner(portsTestOwner);
    EXPECT_EQ(CheckoutPorts::advanceBill(), nullptr);
}

TEST_F(CheckoutPortsTest, aControllerWithoutThePortIsNotAnswered)
{
    ControllerRegistry::registerFactory(QStringLiteral("AfterAccountCashierLogic"), [] { return new QObject; });
    ControllerRegistry::instance().put(QStringLiteral("AfterAccountCashierLogic"), QString(), portsTestOwner);
    EXPECT_EQ(CheckoutPorts::afterAccountCashier(), nullptr);
}

TEST_F(CheckoutPortsTest, theFastFoodCheckoutIsInstalledByItsScreen)
{
    ::testing::NiceMock<MockQuickMealCheckoutPort> first, second;
    CheckoutPorts::setQuickMealCheckout(&first);
    EXPECT_EQ(CheckoutPorts::quickMealCheckout(), &first);
    // A screen that went away earlier does not remove the one open now.
    CheckoutPorts::setQuickMealCheckout(&second);
    CheckoutPorts::clearQuickMealCheckout(&first);
    EXPECT_EQ(CheckoutPorts::quickMealCheckout(), &second);
    CheckoutPorts::clearQuickMealCheckout(&second);
    EXPECT_EQ(CheckoutPorts::quickMealCheckout(), nullptr);
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CheckoutPortsTest);
