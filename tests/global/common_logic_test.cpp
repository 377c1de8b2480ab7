// The common controller's close path with a real customer-screen process, and the shared state.
#include "event_wait.h"
#include "global/common_logic.h"

#include "global/sub_window_manager.h"
#include "global/window_setup.h"
#include "intl/messages.h"
#include "log_capture.h"
#include "pub/manager/common_data_manager.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the close sequence twice, first with a customer screen open and then without one. The
// customer screen is the real program in a process of its own, so its end is waited for and not
// simulated.
TEST(CommonLogic, closingTheMainWindowClosesTheOpenCustomerScreenFirst)
{
    SubWindowManager &sub = SubWindowManager::instance();
    // Connected before the process starts, so an early end cannot be missed.
    QSignalSpy subClosed(&sub, &SubWindowManager::closed);
    ASSERT_TRUE(sub.createWindow({{QStringLiteral("args1"), QStringLiteral("Sub window")}},
                                 QStringLiteral(CASHIER_PROGRAM_FILE)));
    ASSERT_TRUE(sub.isOpen());

    // Only the end of the main window is replaced: it would end the test program.
    CommonLogic::WindowSteps steps = CommonLogic::programWindowSteps();
    int mainClosed = 0;
    // Empty until the main window's closing step has run, which keeps a step that never ran apart
    // from one that saw the customer screen closed.
    std::optional<bool> subOpenWhenMainClosed;
    steps.closeAndDestroy = [&] {
        ++mainClosed;
        subOpenWhenMainClosed = sub.isOpen();
    };
    {
        // The inner scope ends this controller before the next one is built, so the second close
        // request is not answered by both.
        CommonLogic logic(steps);
        // The window layer hands the intercepted close request to the controller.
        WindowSetup::requestClose();
        ASSERT_TRUE(waitForEvents([&] { return mainClosed > 0; }, 5000));
        // One close request must end the main window once, even though closing the customer screen
        // comes in between.
        EXPECT_EQ(mainClosed, 1);
        EXPECT_EQ(subOpenWhenMainClosed, false);
    }
    // The customer process ends.
    EXPECT_TRUE(subClosed.count() > 0 || subClosed.wait(20000));

    // Without a customer screen the main window still closes.
    mainClosed = 0;
    CommonLogic again(steps);
    WindowSetup::requestClose();
    ASSERT_TRUE(waitForEvents([&] { return mainClosed > 0; }, 5000));
}

TEST(CommonLogic, memoryPressureIsLoggedOnlyWhileLoggedIn)
{
    // Steps left empty are enough here, since no window is opened or closed.
    CommonLogic::WindowSteps none;
    CommonLogic logic(none);
    LogCapture log;
    logic.didHaveMemoryPressure();
    EXPECT_TRUE(log.matching(QStringLiteral("didHaveMemoryPressure")).isEmpty());
    CommonDataManager::instance().saveIsLogin(true);
    logic.didHaveMemoryPressure();
    logic.didHaveMemoryPressure();
    // Two calls give two lines: the message is repeated for each call, not held back after the
    // first.
    EXPECT_EQ(log.matching(QStringLiteral("didHaveMemoryPressure")).size(), 2);
}

TEST(CommonState, rightAfterStartItIsEmptyDisconnectedAndLoggedOutWithTheCashType)
{
    // Installed first because the name of the cash type is compared with a translated text below.
    Messages::install();
    const CommonState &state = CommonDataManager::instance().state();
    // The lists are reached through pointers, so a fresh state must hold empty lists and not null
    // ones; readers can then use them without a check.
    for (const auto &list : {state.shopPaymentList, state.aaShopPaymentList, state.quickPaymentList,
                             state.shopRechargeList, state.shopOrderPayList, state.couponList, state.rePaymentList})
        EXPECT_TRUE(list->isEmpty());
    EXPECT_FALSE(state.mqttConnectState.isConnect);
    EXPECT_EQ(state.mqttConnectState.mqttConnectState, QStringLiteral("未连接"));
    EXPECT_FALSE(state.isLogin);
    EXPECT_EQ(state.cashPayType.id, QStringLiteral("898989"));
    EXPECT_EQ(state.cashPayType.paymentType, QStringLiteral("1"));
    EXPECT_EQ(state.cashPayType.paymentName, Messages::text(QStringLiteral("cashPayment")));
    // Ties the id and type above to the question the payment code asks, whether this entry is
    // exact cash.
    EXPECT_TRUE(state.cashPayType.isExactCash());
}

} // namespace
