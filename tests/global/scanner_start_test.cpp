// The scanner as the program starts it: the real start-up and the real main window, with the
// screens' scan seams as the program installs them.

#include "fake_clock.h"
#include "fake_device_identity_environment.h"
#include "log_capture.h"
#include "temp_home.h"

#include "global/app_seam_sources.h"
#include "global/app_start.h"
#include "module/config/order_meal_hooks.h"
#include "module/product_search/is_dishes_logic.h"
#include "module/scanner/global_scan_manager.h"
#include "pub/manager/common_data_manager.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace {

TEST(ScannerStart, aBurstTypedIntoTheRealMainWindowReachesTheRegisteredPage)
{
    TempHome home;
    FakeDeviceIdentityEnvironment identity;
    FakeClock clock;
    AppClock::setSource(&clock);
    LogCapture log;

    AppStart::installServices();
    AppStart start(AppStart::Options{{}, true, QStringLiteral("cashier-scanner-start-test"), {}});
    ASSERT_EQ(QCoro::waitFor(start.start()), AppStart::Outcome::mainWindow);
    EXPECT_TRUE(GlobalScanManager::instance().isInitialized());

    QQmlEngine engine;
    AppSeamSources::prepareEngine(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow *window = start.showMainWindow(engine);
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();

    // The ordering page registers through its seam, as it does after its first frame.
    QObject page;
    QStringList received;
    order_meal_out::registerBlindScan(&page, QStringLiteral("AfterOrderMeal"), true,
                                      [&](const QString &code, const QString &kind, const QString &) {
                                          received << code + QLatin1Char('/') + kind;
                                      });
    CommonDataManager::instance().saveIsLogin(true);
    for (QChar c : QStringLiteral("A7X-204\r")) {
        const int code = c == QLatin1Char('\r') ? int(Qt::Key_Return) : int(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window, &release);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(received, QStringList{QStringLiteral("A7X-204/none")});

    // The goods search box's plain callback and the ordering page's removal go to the dispatcher.
    auto searchBox = std::make_unique<IsDishesLogic>();
    searchBox->start();
    EXPECT_EQ(GlobalScanManager::instance().callbackCount(), 1);
    order_meal_out::unregisterBlindScan(&page);
    EXPECT_EQ(GlobalScanManager::instance().contextCallbackCount(), 0);
    searchBox.reset();
    EXPECT_EQ(GlobalScanManager::instance().callbackCount(), 0);

    AppClock::setSource(nullptr);
}

} // namespace
