// The main window's side of the customer screen against a stand-in customer process: a script
// that only stays alive, and the test's own socket on the link in its place. The configuration
// comes from the fake merchant server through the data sync's installed hook.

#include "global/app_start.h"
#include "pub/provider/currency_symbol.h"
#include "global/sub_screen_senders.h"
#include "global/sub_window_manager.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "intl/messages_controller.h"
#include "net/net_test_fixture.h"
#include "global/common_logic.h"
#include "pub/manager/shop_manager.h"
#include "log_capture.h"
#include "temp_home.h"

#include <QDirIterator>
#include <QScreen>

#include <cstdio>
#include <optional>
#include <QGuiApplication>
#include <QProcess>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTemporaryDir>

namespace {

using Json = nlohmann::ordered_json;

class SubScreenSendersTest : public PipelineTest {
protected:
    void SetUp() override
    {
        AppStart::installServices();
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        ASSERT_TRUE(dir.isValid());
        // The stand-in counts its starts and waits to be ended.
        QFile script(dir.filePath(QStringLiteral("child.sh")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho started >> \"$CASHIER_TEST_STARTS\"\nexec sleep 30\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("CASHIER_TEST_STARTS", dir.filePath(QStringLiteral("starts")).toUtf8());
        SubWindowManager::instance().setProgram(script.fileName());
        // The offscreen platform has one display; these cases stand in a cashier's and a guest's.
        sub_screen::setScreensForTest(QList<sub_screen::ScreenInfo>{{QStringLiteral("main"), 0, 0, 1920, 1080},
                                                                   {QStringLiteral("guest"), 1920, 0, 2944, 768}});
        server.setReply("shop/shopManage/v1/querySecondaryScreenConfig",
                        FakeReply::envelope("00", "ok", {{"detail", {{"orderDisplayType", "2"}, {"orderCarouselStyle", "1"}}}}));
        log.emplace();
    }
    void TearDown() override
    {
        // A case that failed tells what the customer-screen side saw: the link's and the
        // process's story is in the log, the configuration's in the server's requests.
        if (HasFailure() && log) {
            std::fprintf(stderr, "window open: %d, process running: %d, requests: %d\n",
                         int(SubWindowManager::instance().isOpen()),
                         int(SubWindowManager::instance().isProcessRunning()), int(server.requests().size()));
            std::fprintf(stderr, "the link got: %s\n", qPrintable(seen.join(QLatin1Char(','))));
            for (const QString &line : log->lines())
                std::fprintf(stderr, "log: %s\n", qPrintable(line));
        }
        log.reset();
        if (link)
            link->disconnectFromServer();
        QCoro::waitFor(SubWindowManager::instance().closeAndWait(200));
        SubWindowManager::instance().setProgram(QString());
        sub_screen::setScreensForTest(std::nullopt);
        PipelineTest::TearDown();
    }
    void setSubScreen(const char *value)
    {
        QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::subScreen), QString::fromLatin1(value)));
    }
    int starts() const
    {
        QFile f(dir.filePath(QStringLiteral("starts")));
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }
    // Connects in the customer process's place once a window was created.
    bool connectLink()
    {
        link = std::make_unique<QLocalSocket>();
        link->connectToServer(SubWindowManager::instance().linkName());
        return link->waitForConnected(5000);
    }
    // The customer screen on, its window opened and linked, its frame message taken.
    void openCustomerWindow()
    {
        setSubScreen("1");
        sub_screen::openSubScreen();
        ASSERT_TRUE(until([] { return SubWindowManager::instance().isOpen(); }));
        ASSERT_TRUE(connectLink());
        ASSERT_TRUE(nextOf(QStringLiteral("subWindowFrame")));
    }
    // The next message of the main window, waiting up to `ms`.
    std::optional<QJsonObject> next(int ms = 5000)
    {
        if (!until([this] { return link->canReadLine() || (link->waitForReadyRead(10), link->canReadLine()); }, ms))
            return std::nullopt;
        const QJsonObject message = QJsonDocument::fromJson(link->readLine()).object();
        seen << message.value(QStringLiteral("method")).toString();
        return message;
    }
    std::optional<QJsonObject> nextOf(const QString &method, int ms = 5000)
    {
        while (std::optional<QJsonObject> m = next(ms))
            if (m->value(QStringLiteral("method")).toString() == method)
                return m;
        return std::nullopt;
    }
    void answer(const QJsonObject &message)
    {
        const QVariantMap done{{QStringLiteral("callId"), message.value(QStringLiteral("callId")).toInt()}};
        link->write(SubWindowManager::encode(QStringLiteral("done"), done));
        link->flush();
    }

    TempHome home;
    QTemporaryDir dir;
    std::optional<LogCapture> log;
    QStringList seen; // the methods the link got, in order
    std::unique_ptr<QLocalSocket> link;
};

} // namespace

// A customer-side peer that sends a line longer than the customer window's notices may be (or
// never ends it) is cut off, and the line is not kept.
TEST_F(SubScreenSendersTest, aLinePastTheCapFromTheCustomerSideEndsTheLink)
{
    ASSERT_NO_FATAL_FAILURE(openCustomerWindow());
    link->write(QByteArray(SubWindowManager::maxLineBytes + 1, 'x'));
    link->flush();
    ASSERT_TRUE(until([this] { return link->state() == QLocalSocket::UnconnectedState; }, 10000));
    EXPECT_FALSE(log->matching(QStringLiteral("副屏消息超过65536字节，已断开")).isEmpty());
}

TEST_F(SubScreenSendersTest, withTheCustomerScreenOffTheConfigurationCreatesNothing)
{
    setSubScreen("0");
    QCoro::waitFor(SellingShellHooks::current().querySecondaryScreenConfig());
    EXPECT_FALSE(SubWindowManager::instance().isOpen());
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(starts(), 0);
    // Messages without a customer window are dropped.
    sub_screen::showSubBannerPage();
    EXPECT_FALSE(SubWindowManager::instance().isOpen());
}

TEST_F(SubScreenSendersTest, twoQuickRequestsStartOneChildThatGetsTheConfiguration)
{
    setSubScreen("1");
    sub_screen::openSubScreen();
    auto config = SellingShellHooks::current().querySecondaryScreenConfig();
    sub_screen::openSubScreen();
    ASSERT_TRUE(until([] { return SubWindowManager::instance().isOpen(); }));
    ASSERT_TRUE(connectLink());
    const std::optional<QJsonObject> frame = nextOf(QStringLiteral("subWindowFrame"));
    ASSERT_TRUE(frame);
    const std::optional<QJsonObject> sent = nextOf(QStringLiteral("subConfigJson"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->value(QStringLiteral("arguments")).toObject().value(QStringLiteral("subConfigJson")).toObject()
                  .value(QStringLiteral("orderDisplayType")).toString(),
              QStringLiteral("2"));
    answer(*sent);
    QCoro::waitFor(std::move(config));
    ASSERT_TRUE(until([this] { return starts() >= 1; }));
    EXPECT_EQ(starts(), 1);
}

// A "00" configuration reply without the record (or with one that cannot be read) leaves the
// customer screen's configuration as it is: nothing is sent to it, and the log says so.
TEST_F(SubScreenSendersTest, aConfigurationReplyWithoutTheRecordSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(openCustomerWindow());
    for (const Json &payload : {Json::object(), Json{{"detail", "2"}}, Json{{"detail", Json::array()}}}) {
        SCOPED_TRACE(payload.dump());
        server.setReply("shop/shopManage/v1/querySecondaryScreenConfig", FakeReply::envelope("00", "ok", payload));
        server.clearRequests();
        log->clear();
        bool done = false;
        auto query = [](bool *finished) -> QCoro::Task<> {
            co_await SellingShellHooks::current().querySecondaryScreenConfig();
            *finished = true;
        }(&done);
        // Until the query ends, or the customer screen is sent something.
        ASSERT_TRUE(until([&] { return done || link->canReadLine() || (link->waitForReadyRead(10), link->canReadLine()); }, 10000));
        EXPECT_TRUE(done);
        EXPECT_EQ(server.requestsTo("shop/shopManage/v1/querySecondaryScreenConfig").size(), 1);
        EXPECT_EQ(log->matching(QStringLiteral("副屏保持现有配置")).size(), 1);
        while (link->canReadLine())
            ADD_FAILURE() << "sent: " << link->readLine().toStdString();
    }
}

// With the customer screen on and a single display the customer window is not opened: it would
// cover the cashier's screen for good. One log line says why.
TEST_F(SubScreenSendersTest, withOneDisplayTheCustomerScreenIsNotOpened)
{
    sub_screen::setScreensForTest(std::nullopt);
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    LogCapture log;
    setSubScreen("1");
    QCoro::waitFor(SellingShellHooks::current().querySecondaryScreenConfig());
    sub_screen::openSubScreen();
    QCoro::waitFor(sub_screen::createWin());
    EXPECT_FALSE(SubWindowManager::instance().isOpen());
    EXPECT_EQ(starts(), 0);
    EXPECT_FALSE(log.matching(QStringLiteral("只有一个显示器，不打开副屏")).isEmpty());
}

// The configuration carries the shop's decimal display, so the guest sees amounts as the cashier.
TEST_F(SubScreenSendersTest, theConfigurationCarriesTheShopsDecimalDisplay)
{
    setSubScreen("1");
    ShopManager::instance().decimalPoint = QStringLiteral("0");
    auto config = SellingShellHooks::current().querySecondaryScreenConfig();
    ASSERT_TRUE(until([] { return SubWindowManager::instance().isOpen(); }));
    ASSERT_TRUE(connectLink());
    const std::optional<QJsonObject> frame = nextOf(QStringLiteral("subWindowFrame"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->value(QStringLiteral("arguments")).toObject().value(QStringLiteral("left")).toDouble(), 1920)
        << "the last display";
    const std::optional<QJsonObject> sent = nextOf(QStringLiteral("subConfigJson"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->value(QStringLiteral("arguments")).toObject().value(QStringLiteral("decimalPoint")).toString(),
              QStringLiteral("0"));
    answer(*sent);
    QCoro::waitFor(std::move(config));
    ShopManager::instance().decimalPoint = QStringLiteral("1");
}

TEST_F(SubScreenSendersTest, thePagesCarryTheSymbolOrTheYuanSign)
{
    sub_screen::installSenders();
    setSubScreen("1");
    QCoro::waitFor(sub_screen::createWin());
    ASSERT_TRUE(connectLink());
    CurrencySymbol::instance().setCodeEntity(std::nullopt);
    sub_screen::showSubBannerPage();
    std::optional<QJsonObject> page = nextOf(QStringLiteral("subDisplayPage"));
    ASSERT_TRUE(page);
    QJsonObject args = page->value(QStringLiteral("arguments")).toObject();
    EXPECT_EQ(args.value(QStringLiteral("subDisplayPage")).toInt(-1), 0);
    EXPECT_EQ(args.value(QStringLiteral("currencySymbol")).toString(), QStringLiteral("￥"));

    CurrencySymbol::instance().setCodeEntity(QStringLiteral("HK$"));
    const std::optional<QJsonObject> symbol = nextOf(QStringLiteral("subSymbol"));
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->value(QStringLiteral("arguments")).toObject().value(QStringLiteral("currencySymbol")).toString(),
              QStringLiteral("HK$"));
    sub_screen::showSubPayPage();
    page = nextOf(QStringLiteral("subDisplayPage"));
    ASSERT_TRUE(page);
    args = page->value(QStringLiteral("arguments")).toObject();
    EXPECT_EQ(args.value(QStringLiteral("subDisplayPage")).toInt(-1), 2);
    EXPECT_EQ(args.value(QStringLiteral("currencySymbol")).toString(), QStringLiteral("HK$"));
    CurrencySymbol::instance().setCodeEntity(std::nullopt);
}

TEST_F(SubScreenSendersTest, theGoodsGoOutOnlyAfterTheOrderPageCallIsDone)
{
    setSubScreen("1");
    QCoro::waitFor(sub_screen::createWin());
    ASSERT_TRUE(connectLink());
    sub_screen::showSubOrderPage(Json{{"goodsList", Json::array({{{"skuName", "面"}, {"num", 1}}})}, {"orderRealAmt", 100}});
    const std::optional<QJsonObject> page = nextOf(QStringLiteral("subDisplayPage"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->value(QStringLiteral("arguments")).toObject().value(QStringLiteral("subDisplayPage")).toInt(), 1);
    EXPECT_GT(page->value(QStringLiteral("callId")).toInt(), 0);
    EXPECT_FALSE(next(300)) << "nothing follows before the page call is answered";
    answer(*page);
    const std::optional<QJsonObject> goods = next();
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->value(QStringLiteral("method")).toString(), QStringLiteral("goodsList"));
    EXPECT_EQ(goods->value(QStringLiteral("arguments")).toObject().value(QStringLiteral("orderRealAmt")).toInt(), 100);

    // Without a cart the goods list goes alone, without arguments.
    answer(*goods);
    sub_screen::showSubOrderPage();
    const std::optional<QJsonObject> cleared = next();
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->value(QStringLiteral("method")).toString(), QStringLiteral("goodsList"));
    EXPECT_TRUE(cleared->value(QStringLiteral("arguments")).toObject().isEmpty());
}

// ---- the real customer process -------------------------------------------------------------------

namespace {

// The main window's side in a process of its own on three offscreen screens: the data sync's
// configuration (customer screen on) starts the real customer process, then the main window closes.
class SubScreenProcessMain : public PipelineTest {
protected:
    void SetUp() override
    {
        AppStart::installServices();
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        server.setReply("shop/shopManage/v1/querySecondaryScreenConfig",
                        FakeReply::envelope("00", "ok", {{"detail", {{"orderDisplayType", "2"}}}}));
    }
};

} // namespace

TEST_F(SubScreenProcessMain, DISABLED_mainSideOnThreeScreens)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 3);
    // The display the platform lists last, for the parent test to compare.
    const QRect last = QGuiApplication::screens().last()->geometry();
    std::printf("LAST_SCREEN=%d,%d %dx%d\n", last.x(), last.y(), last.width(), last.height());
    std::fflush(stdout);
    MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US"));
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::subScreen), QStringLiteral("1")));
    SubWindowManager &manager = SubWindowManager::instance();
    manager.setProgram(QStringLiteral(CASHIER_PROGRAM_FILE));
    // The start-up's installed hook: fetched, the window made, the configuration handled.
    QCoro::waitFor(SellingShellHooks::current().querySecondaryScreenConfig());
    ASSERT_TRUE(manager.isOpen());
    ASSERT_TRUE(QCoro::waitFor(manager.call(QStringLiteral("subSymbol"), {{QStringLiteral("currencySymbol"), QStringLiteral("$")}})))
        << "the customer process answers its calls";

    bool childRanAtClose = true;
    CommonLogic::WindowSteps steps = CommonLogic::programWindowSteps();
    steps.closeAndDestroy = [&] { childRanAtClose = manager.isProcessRunning(); };
    CommonLogic logic(steps);
    QCoro::waitFor(logic.onWindowClose());
    EXPECT_FALSE(childRanAtClose) << "the customer process has ended before the main window goes";
}

TEST(SubScreenProcess, theRealCustomerWindowCoversTheLastScreenShowsTheBannerAndEndsFirst)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QFile screens(home.filePath(QStringLiteral("screens.json")));
    ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
    screens.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "middle", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "guest", "x": 3200, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens.fileName());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));

    QProcess main;
    main.setProcessEnvironment(env);
    main.setProcessChannelMode(QProcess::MergedChannels);
    main.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=SubScreenProcessMain.DISABLED_mainSideOnThreeScreens"),
                QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(main.waitForFinished(110000));
    const QString output = QString::fromUtf8(main.readAll());
    ASSERT_EQ(main.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();

    // The customer process's own log: its window on the last screen with the main window's title,
    // and the banner after the configuration.
    QString logged;
    QDirIterator files(home.filePath(QStringLiteral("data")), {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        if (f.open(QIODevice::ReadOnly))
            logged += QString::fromUtf8(f.readAll());
    }
    const qsizetype at = output.indexOf(QStringLiteral("LAST_SCREEN="));
    ASSERT_GE(at, 0) << output.toStdString();
    const QString last = output.mid(at + 12, output.indexOf(QLatin1Char('\n'), at) - at - 12);
    EXPECT_TRUE(logged.contains(QStringLiteral("副屏窗口: ") + last + QStringLiteral(" Cashier"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("副屏收到配置,显示轮播页"))) << logged.toStdString();
}
