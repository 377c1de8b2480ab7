// What a cashier's tap asks of the merchant server, counted there, on the program's real window:
// the title bar's data sync asks for each list it loads once, whatever the shop's printers are and
// whatever the program's own timers do meanwhile.
#include "window_stage.h"

#include "utils/app_clock.h"

#include <QQuickItem>

namespace requests_once_on_the_window_test {

const QString printersPath = QStringLiteral("shop/busiConfig/v1/listPrintDevice");
const QString activitiesPath = QStringLiteral("marketing/market/v1/cashierActList");

class RequestsOnceOnTheWindowTest : public WindowStageTest {
protected:
    void SetUp() override
    {
        WindowStageTest::SetUp();
        if (HasFatalFailure())
            return;
        server.setReply(activitiesPath, FakeReply::envelope("00", "ok", {{"data", Json::array()}}));
        startProgram();
        if (HasFatalFailure())
            return;
        logIn();
    }
    void serveLogin() override
    {
        WindowStageTest::serveLogin();
        server.setReply(printersPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
    }
    qsizetype asked(const QString &path) const { return server.requestsTo(path).size(); }
    // The program's clock moved on by `ms` (its timers fire as they come due), the replies answered.
    bool later(qint64 ms)
    {
        const QDateTime until = AppClock::now().addMSecs(ms);
        return passTime([&] { return AppClock::now() >= until; }, ms + 1000) && atRest();
    }
    // "update" on the title bar: the sync cover comes and goes.
    void syncByTap()
    {
        ASSERT_TRUE(tap("titleBarButton_dataSync"));
        ASSERT_TRUE(passTime([&] { return onScreen("progressDialog") != nullptr; }, 2000));
        ASSERT_TRUE(passTime([&] { return onScreen("progressDialog") == nullptr; }, 20000)) << routes().join(u' ').toStdString();
        ASSERT_TRUE(atRest());
    }
};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(RequestsOnceOnTheWindowTest);

// A shop that prints nothing: the server lists no printer for this register, from the login on.
// The sync is tapped on the dine-in home at once after the login, then on the fast-food screen a
// good while later, when the program's own reload of the empty printer list has come due.
TEST_F(RequestsOnceOnTheWindowTest, aSyncAsksForThePrintersAndTheActivitiesOnceEach)
{
    struct Case {
        const char *route;
        qint64 waitBeforeMs;
    };
    for (const Case c : {Case{"/table", 0}, Case{"/quickMealMain", 95000}}) {
        SCOPED_TRACE(c.route);
        if (currentRoute() != QLatin1String(c.route)) {
            ASSERT_TRUE(tap("titleBarButton_modeSwitch"));
            ASSERT_TRUE(passTime([&] { return currentRoute() == QLatin1String(c.route); }, 5000)) << currentRoute().toStdString();
            ASSERT_TRUE(atRest());
        }
        if (c.waitBeforeMs > 0) {
            ASSERT_TRUE(later(c.waitBeforeMs));
        }
        server.clearRequests();
        syncByTap();
        if (HasFatalFailure())
            return;
        // What the sync started has ended, and nothing is asked again a moment later.
        ASSERT_TRUE(later(3000));
        EXPECT_EQ(asked(printersPath), 1);
        EXPECT_EQ(asked(activitiesPath), 1);
    }
}

} // namespace requests_once_on_the_window_test
