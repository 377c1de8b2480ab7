// The price display driver against a pseudo-terminal display, mapped by a test configuration; the
// open retries run on the fake clock.
#include "module/peripheral/display/serial_util.h"
#include "module/peripheral/peripheral_wiring.h"

#include "fake_clock.h"
#include "global/app_service_hooks.h"
#include "log_capture.h"
#include "module/config/order_meal_hooks.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pty_pair.h"
#include "temp_home.h"
#include "utils/deployment_config.h"

#include <QCoreApplication>
#include <QSerialPort>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

// For "45.60" this gives 1b 51 41, the five digits and dot as ASCII, then 0d. The hex escape ends
// at Q because Q is no hex digit; a letter from A to F right after it would be read as part of the
// number.
QByteArray displayCommand(const char *amount) { return QByteArray("\x1BQA") + amount + '\r'; }

class SerialUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fake source goes in before any driver call, so that the release delay and the open
        // retries are timed by clock.advance() and not by real time.
        AppClock::setSource(&clock);
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        ASSERT_TRUE(pty.isValid());
        // Whatever opens COM2 through the configuration gets the pseudo-terminal. The name must
        // match the one stored by saveDisplay().
        DeploymentConfig::instance().set(QStringLiteral("serial/COM2"), pty.slavePath());
    }
    void TearDown() override
    {
        // The clock is a member of the fixture, so AppClock has to let go of it before the fixture
        // is destroyed.
        DeploymentConfig::instance().clear();
        AppClock::setSource(nullptr);
    }
    void saveDisplay(bool on)
    {
        QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), on));
        // The display's settings are stored even when the switch is off, so a test with `on` false
        // shows that the switch alone holds the driver back.
        DigitalDisplayModel model{QStringLiteral("建兴"), QStringLiteral("1"), true, QStringLiteral("COM2"),
                                  QStringLiteral("9600")};
        QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::digitalDisplaySaveKey), model.toJson()));
    }
    QByteArray received()
    {
        // Up to ten short rounds let queued writes and their follow-up events run. Reading then
        // empties the terminal, so the next call returns just the bytes sent since this one.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return pty.readAvailable();
    }
    TempHome home;
    FakeClock clock;
    LogCapture logs;
    PtyPair pty;
};

TEST_F(SerialUtilTest, amountsThroughTheCartHookReachTheDisplayAsEscapeCommands)
{
    saveDisplay(true);
    // The start's wiring: the ordering cart's seam goes to the driver.
    AppServiceHooks::install();
    order_meal_out::writePriceDisplay(QStringLiteral("45.60"));
    // Spelled out in hex and not built with displayCommand(), so the helper used below is itself
    // checked against fixed bytes.
    EXPECT_EQ(received().toHex(' '), QByteArray("1b 51 41 34 35 2e 36 30 0d"));
    EXPECT_TRUE(SerialUtil::instance().isPortOpen());

    struct Case {
        const char *amount;
        QByteArray bytes;
    };
    // The order matters, since an amount equal to the one before it is not sent. Amounts go out as
    // given ("12.5" gets no padding), a negative one is shown as "0.00", and "1,000.00" with its
    // comma sends nothing, while the "7" after it still gets through.
    for (const Case &c : {Case{"45.60", QByteArray()}, // the same amount again: nothing
                          Case{"128.00", displayCommand("128.00")}, Case{"0.50", displayCommand("0.50")},
                          Case{"0.00", displayCommand("0.00")}, Case{"12.5", displayCommand("12.5")},
                          Case{"-3.00", displayCommand("0.00")}, Case{"1,000.00", QByteArray()},
                          Case{"7", displayCommand("7")}}) {
        SCOPED_TRACE(c.amount);
        order_meal_out::writePriceDisplay(QString::fromLatin1(c.amount));
        EXPECT_EQ(received(), c.bytes);
    }

    // Back to zero with release: "0.00", then the port goes 100 ms later; the next amount sets
    // it up again from the saved settings.
    order_meal_out::writePriceDisplay(QStringLiteral("9.99"));
    // Takes the bytes of "9.99" away, so that the next check sees the reset alone.
    received();
    SerialUtil::instance().resetZero(true);
    EXPECT_EQ(received(), displayCommand("0.00"));
    clock.advance(100);
    EXPECT_FALSE(SerialUtil::instance().hasPort());
    order_meal_out::writePriceDisplay(QStringLiteral("3.20"));
    EXPECT_EQ(received(), displayCommand("3.20"));

    // Closing by the event keeps the port prepared; the next amount reopens it.
    EventBusUtil::firClearDigitalDisplayObject(ClearDigitalDisplayObject(false));
    received();
    EXPECT_TRUE(SerialUtil::instance().hasPort());
    EXPECT_FALSE(SerialUtil::instance().isPortOpen());
    // "3.20" was also the last amount sent, yet it is expected again: closing the port ends the
    // suppression of repeats.
    order_meal_out::writePriceDisplay(QStringLiteral("3.20"));
    EXPECT_EQ(received(), displayCommand("3.20"));
    // The speed comes first and the port second. The expected answer is a single form feed byte.
    QCoro::waitFor(SerialUtil::instance().clearScreen(QStringLiteral("9600"), QStringLiteral("COM2")));
    EXPECT_EQ(received(), QByteArray(1, '\x0C'));
}

TEST_F(SerialUtilTest, withTheSwitchOffNothingIsOpenedOrWritten)
{
    saveDisplay(false);
    PeripheralWiring::install();
    order_meal_out::writePriceDisplay(QStringLiteral("45.60"));
    order_meal_out::resetPriceDisplay();
    // Called on the driver directly as well, so the switch must be respected there and not just
    // behind the cart's hooks.
    QCoro::waitFor(SerialUtil::instance().writeByteLEDByAddress(QStringLiteral("1.00")));
    EXPECT_TRUE(received().isEmpty());
    EXPECT_FALSE(SerialUtil::instance().hasPort());
}

TEST_F(SerialUtilTest, aBusyPortIsRetriedEvery500MsOnABudgetOfThreeForTheLifeOfTheDriver)
{
    saveDisplay(true);
    // QSerialPort opens a device exclusively, so the driver's own open fails for as long as this
    // one is held.
    QSerialPort holder;
    holder.setPortName(pty.slavePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly)) << "the test holds the device";
    SerialUtil &util = SerialUtil::instance();

    bool done = false;
    bool opened = true;
    // QCoro tasks start at once, so calling this already makes the first try. The closure and the
    // flags it refers to must outlive the suspended coroutine, which is why they are locals of the
    // test.
    auto attempt = [&]() -> QCoro::Task<> {
        opened = co_await util.connect(std::nullopt, std::nullopt);
        done = true;
    };
    auto first = attempt();
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    // Each 500 ms step allows one more try and takes one from the budget: 3, 2, 1, 0. The call
    // gives up at 1500 ms.
    clock.advance(500);
    EXPECT_EQ(util.retryBudget(), 2);
    clock.advance(500);
    EXPECT_EQ(util.retryBudget(), 1);
    clock.advance(500);
    QCoreApplication::processEvents();
    EXPECT_TRUE(done);
    EXPECT_FALSE(opened);
    EXPECT_EQ(util.retryBudget(), 0);
    EXPECT_FALSE(logs.matching(QStringLiteral("数字客显打开串口失败,err: ")).isEmpty());

    // The budget is spent: one try, no wait.
    done = false;
    auto second = attempt();
    QCoreApplication::processEvents();
    EXPECT_TRUE(done);
    EXPECT_FALSE(opened);

    holder.close();
    done = false;
    // The budget is still 0 here, yet the open succeeds: a spent budget takes away the waiting and
    // repeating, not the single try.
    auto third = attempt();
    QCoreApplication::processEvents();
    EXPECT_TRUE(done);
    EXPECT_TRUE(opened);
}

} // namespace
