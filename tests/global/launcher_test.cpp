#include "event_wait.h"
#include "fake_clock.h"
#include "global/app_start.h"
#include "global/global.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "launch/launch_names.h"
#include "launch/launch_splash.h"
#include "launch/launcher.h"
#include "net/local/sp_manager.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QPainter>
#include <QSignalSpy>
#include <QQuickWindow>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString fileWith(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("shared_preferences.json"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

struct QuietPrinter : UsbPrinterManagerPort {
    void start() override {}
};

} // namespace

// The first stage shows what the program's own tables show for the language, for every language
// of the program and for stored codes no table names.
TEST(Launcher, SplashTextIsTheProgramTablesTextInEveryLanguage)
{
    Messages whole(Messages::loadTables(QStringLiteral(":/Cashier/intl")));
    QList<std::pair<QString, QString>> locales;
    for (const Messages::Language &l : Messages::languages())
        locales.append({l.languageCode, l.countryCode});
    locales.append({{"zh", "SG"}, {"en", "GB"}, {"fr", "CA"}, {"xx", "YY"}});
    for (const auto &[language, country] : locales) {
        whole.setLocale(language, country);
        EXPECT_EQ(Launcher::splashTextOf(language, country), whole.lookUp(QStringLiteral("startPage")))
            << language.toStdString() << '_' << country.toStdString();
    }
}

// The language stored in the settings file, or 简体中文 when none is stored (or the file is
// unreadable): the program stores and shows 简体中文 then.
TEST(Launcher, SplashTextFollowsTheStoredLanguage)
{
    struct Case {
        const char *content; // null: no file
        const char *expected;
    };
    const Case cases[] = {
        {nullptr, "启动页"},
        {R"({"languageCode":"en","countryCode":"US","shopId":"7"})", "Start page"},
        {R"({"languageCode":"zh","countryCode":"HK"})", "啓動頁"},
        {R"({"languageCode":"ja","countryCode":"JP"})", "起動画面"},
        {R"({"languageCode":"en","countryCode":""})", "启动页"},
        {R"({"languageCode":7})", "启动页"},
        {"{broken", "启动页"},
        {"[]", "启动页"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = c.content ? fileWith(dir, c.content) : dir.filePath(QStringLiteral("none.json"));
        EXPECT_EQ(Launcher::splashText(path), QString::fromUtf8(c.expected)) << (c.content ? c.content : "no file");
    }
}

// What the program stores through its settings store is what the first stage reads at the next
// start: the same file, the same keys.
TEST(Launcher, SplashTextReadsWhatTheProgramStored)
{
    TempHome home;
    ASSERT_TRUE(QCoro::waitFor(SpManager::getInstance()));
    ASSERT_TRUE(QCoro::waitFor(SpManager::putString(QStringLiteral("languageCode"), QStringLiteral("zh"))).value_or(false));
    ASSERT_TRUE(QCoro::waitFor(SpManager::putString(QStringLiteral("countryCode"), QStringLiteral("HK"))).value_or(false));
    EXPECT_EQ(LaunchNames::preferencesFilePath(), SpManager::preferencesFilePath());
    EXPECT_EQ(Launcher::splashText(LaunchNames::preferencesFilePath()), QStringLiteral("啓動頁"));
}

// No splash for a customer screen, nor while a main window listens on the key (the second start
// only asks it to the front); otherwise one.
TEST(Launcher, DrawsTheSplashOnlyForAMainWindowThatIsTheFirst)
{
    const QString key = QStringLiteral("cashier-launch-test-") + QUuid::createUuid().toString(QUuid::Id128);
    EXPECT_TRUE(Launcher::drawsSplash({}, key));
    EXPECT_TRUE(Launcher::drawsSplash({QStringLiteral("--self-test")}, key));
    EXPECT_FALSE(Launcher::drawsSplash({QStringLiteral("multi_window"), QStringLiteral("1"), QStringLiteral("{}")}, key));
    QLocalServer running;
    ASSERT_TRUE(running.listen(key));
    EXPECT_FALSE(Launcher::drawsSplash({}, key));
    running.close();
    EXPECT_TRUE(Launcher::drawsSplash({}, key));
    // As the program's guard listens (only the user may connect), and a socket file that a window
    // which ended left behind: nobody accepts on it.
    QLocalServer guarded;
    guarded.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(guarded.listen(key));
    EXPECT_FALSE(Launcher::drawsSplash({}, key));
    guarded.close();
    const QByteArray stale = QFile::encodeName(QDir::tempPath() + u'/' + key);
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(left, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, stale.constData(), std::size_t(stale.size()));
    ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(stale)));
    EXPECT_TRUE(Launcher::drawsSplash({}, key));
    ::close(left);
    QFile::remove(QString::fromLocal8Bit(stale));
    EXPECT_TRUE(Launcher::drawsSplash({}, QString(200, u'x'))); // longer than a socket's path may be
}

// A window's update request is not held before its frame, unless the environment names a time.
TEST(Launcher, UpdateRequestsAreNotHeldUnlessTheEnvironmentSaysSo)
{
    const char *name = "QT_QPA_UPDATE_IDLE_TIME";
    const std::optional<QByteArray> before = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    struct Case {
        std::optional<QByteArray> set;
        QByteArray expected;
    };
    for (const Case &c : {Case{std::nullopt, "0"}, Case{"5", "5"}, Case{"16", "16"}}) {
        SCOPED_TRACE(c.set.value_or("unset").toStdString());
        if (c.set)
            qputenv(name, *c.set);
        else
            qunsetenv(name);
        Launcher::applyUpdateTiming();
        EXPECT_TRUE(qEnvironmentVariableIsSet(name));
        EXPECT_EQ(qgetenv(name), c.expected);
    }
    if (before)
        qputenv(name, *before);
    else
        qunsetenv(name);
}

// The splash stays until the main window has drawn its first frame, then is hidden; closing it does nothing (only the main window ends the program).
TEST(Launcher, TheMainWindowClosesTheSplashAfterItsFirstFrame)
{
    std::unique_ptr<LaunchSplash> splash(Launcher::createSplash(QStringLiteral("启动页")));
    QSignalSpy shown(splash.get(), &LaunchSplash::firstFrameShown);
    splash->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash.get()));
    ASSERT_TRUE(shown.wait(5000) || shown.size() == 1);
    // No display server to paint the white here: the whole window was drawn.
    EXPECT_EQ(splash->lastDrawnArea(), QRect(QPoint(0, 0), splash->size()));
    splash->close();
    EXPECT_TRUE(splash->isVisible());
    QQuickWindow main;
    main.resize(640, 480);
    AppStart::hideSplashAfterFirstFrame(&main, splash.get());
    QTest::qWait(50);
    EXPECT_TRUE(splash->isVisible()); // the main window has not drawn yet
    main.show();
    EXPECT_TRUE(waitForEvents([&] { return !splash->isVisible(); }, 5000));
    EXPECT_TRUE(main.isVisible());
    AppStart::hideSplashAfterFirstFrame(&main, nullptr); // nothing drawn before: nothing to close
}

// The first stage's splash at 1920x1080 in both languages, and it draws exactly what the main
// window's splash page draws: the hand-over is not seen.
TEST(Launcher, TheSplashLooksLikeTheSplashPage)
{
    FakeClock clock; // the splash page stays
    QuietPrinter printer;
    Global::instance().setUsbPrinterManager(&printer);
    Messages::install();
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        const QString locale = QString::fromLatin1(language) + u'_' + QString::fromLatin1(country);
        SCOPED_TRACE(locale.toStdString());
        const QString text = Launcher::splashTextOf(QString::fromLatin1(language), QString::fromLatin1(country));
        QImage launched(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&launched);
            LaunchSplash::paint(painter, launched.size(), text);
        }
        EXPECT_TRUE(Screenshot::compare(launched, QStringLiteral("launch/splash_%1.png").arg(locale), 0.01));
        // Where the display server paints the white, only the text's area is drawn and sent: it
        // holds every pixel that is not white.
        const QRect area = LaunchSplash::textArea(launched.size(), text);
        QRect ink;
        for (int y = 0; y < launched.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(launched.constScanLine(y));
            for (int x = 0; x < launched.width(); ++x)
                if (row[x] != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        }
        EXPECT_FALSE(ink.isEmpty());
        EXPECT_TRUE(area.contains(ink)) << area.x() << ',' << area.y() << ' ' << area.width() << 'x' << area.height();
        EXPECT_LT(area.width() * area.height(), launched.width() * launched.height() / 50);

        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        QmlHarness harness;
        MessagesController::instance().addEngine(&harness.engine());
        harness.setWindowSize({1920, 1080});
        ASSERT_TRUE(harness.load(QUrl(QStringLiteral("qrc:/Cashier/qml/MyApp.qml"))))
            << harness.lastErrors().join('\n').toStdString();
        ASSERT_TRUE(harness.find(QStringLiteral("splashPage")));
        EXPECT_EQ(harness.find(QStringLiteral("splashText"))->property("text").toString(), text);
        harness.processEvents();
        const QImage page = harness.grab();
        EXPECT_LT(Screenshot::differingShare(launched, page), 0.0001);
    }
}
