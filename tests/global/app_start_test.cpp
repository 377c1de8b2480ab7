#include "event_wait.h"
#include "fake_clock.h"
#include "global/app_channel_manager.h"
#include "global/app_start.h"
#include "global/clean_shop_data.h"
#include "global/global.h"
#include "global/login_app_services.h"
#include "global/shell_settings.h"
#include "global/shell_wiring.h"
#include "global/single_instance_guard.h"
#include "global/sub_window_manager.h"
#include "module/login/login_services.h"
#include "net/local/sp_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/log/log_helper.h"
#include "pub/provider/currency_symbol.h"
#include "qml/qml_harness.h"
#include "sub_screen/sub_screen_widget_state.h"
#include "sub_screen/sub_window_channel.h"
#include "temp_home.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

namespace {
struct Logged {
    QString text;
    bool exception;
    bool operator==(const Logged &) const = default;
};

struct StartFixture : ::testing::Test {
    MemoryShellSettings settings;
    QList<Logged> lines;
    QString key = QStringLiteral("cashier-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    void SetUp() override { ShellSettings::setInstance(&settings); }
    void TearDown() override
    {
        ShellSettings::setInstance(nullptr);
        Global::instance().setInitSteps({});
    }
    AppStart::Options options(QStringList entries)
    {
        return AppStart::Options{std::move(entries), false, key,
                                 [this](const QString &text, bool exception) { lines << Logged{text, exception}; }};
    }
    AppStart::Outcome run(AppStart &start) { return QCoro::waitFor(start.start()); }
};

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}
} // namespace

TEST(StartArguments, customerScreenArgumentsAreParsedOrRejected)
{
    struct Case {
        QStringList entries;
        bool customer;
        bool parses;
        int windowId;
        QVariantMap arguments;
    };
    const QVariantMap mainWindowArgs{{QStringLiteral("args1"), QStringLiteral("Sub window")},
                                     {QStringLiteral("args2"), 100},
                                     {QStringLiteral("args3"), true},
                                     {QStringLiteral("business"), QStringLiteral("business_test")}};
    const QList<Case> cases{
        {{QStringLiteral("multi_window"), QStringLiteral("3"), QStringLiteral("...")}, true, true, 3, {}},
        {{QStringLiteral("multi_window"), QStringLiteral("3"), QString()}, true, true, 3, {}},
        {{QStringLiteral("multi_window"), QStringLiteral("7"),
          QStringLiteral(R"({"args1":"Sub window","args2":100,"args3":true,"business":"business_test"})")},
         true, true, 7, mainWindowArgs},
        {{QStringLiteral("multi_window")}, false, false, 0, {}},
        {{}, false, false, 0, {}},
        {{QStringLiteral("--other"), QStringLiteral("3")}, false, false, 0, {}},
        {{QStringLiteral("multi_window"), QStringLiteral("x"), QStringLiteral("{}")}, true, false, 0, {}},
        {{QStringLiteral("multi_window"), QStringLiteral("3"), QStringLiteral("[1,2]")}, true, false, 0, {}},
        {{QStringLiteral("multi_window"), QStringLiteral("3"), QStringLiteral("{bad")}, true, false, 0, {}},
        {{QStringLiteral("multi_window"), QStringLiteral("3")}, true, false, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entries.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(StartArguments::isCustomerWindow(c.entries), c.customer);
        if (!c.customer)
            continue;
        const auto parsed = StartArguments::parseCustomerWindow(c.entries);
        ASSERT_EQ(parsed.has_value(), c.parses);
        if (parsed) {
            EXPECT_EQ(parsed->windowId, c.windowId);
            EXPECT_EQ(parsed->arguments, c.arguments);
        }
    }
    // The main window's own argument text reads back as the same map.
    const QStringList made = SubWindowManager::processArguments(4, mainWindowArgs);
    ASSERT_EQ(made.size(), 3);
    EXPECT_EQ(StartArguments::parseCustomerWindow(made)->arguments, mainWindowArgs);
}

TEST_F(StartFixture, customerScreenArgumentsOpenTheCustomerWindowReadOnly)
{
    AppStart start(options({QStringLiteral("multi_window"), QStringLiteral("5"), QStringLiteral("...")}));
    EXPECT_EQ(run(start), AppStart::Outcome::customerWindow);
    EXPECT_EQ(start.customerArgs().windowId, 5);
    EXPECT_TRUE(settings.isReadOnly());
    EXPECT_FALSE(QCoro::waitFor(settings.putString(QStringLiteral("shopId"), QStringLiteral("1"))));
    EXPECT_TRUE(lines.isEmpty());
    // The customer process runs none of the main window's start-up.
    EXPECT_FALSE(settings.contains(QString::fromLatin1(ShellKeys::languageCode)));

    QQmlEngine engine;
    // As the program's start does: the module's QML files in other folders resolve through qrc:/.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow *window = start.showCustomerWindow(engine, QString());
    ASSERT_NE(window, nullptr);
    // Before any configuration the customer screen shows its default banner.
    QQuickItem *banner = findItem(window->contentItem(), QStringLiteral("subBannerDefault"));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    ASSERT_NE(start.customerState(), nullptr);
    EXPECT_EQ(start.customerState()->page(), 0);
}

TEST_F(StartFixture, theSplashIsDrawnBeforeTheStartUpWhichItsLateStartUpWaitsFor)
{
    ShellWiring::installSplashStart();
    struct CountingPrinter : UsbPrinterManagerPort {
        int starts = 0;
        void start() override { ++starts; }
    } printer;
    Global::instance().setUsbPrinterManager(&printer);
    int pinyinLoads = 0;
    int printerStartsAtLoad = -1;
    Global::InitSteps steps;
    steps.pinyin = [&]() -> QCoro::Task<> {
        ++pinyinLoads;
        printerStartsAtLoad = printer.starts;
        co_return;
    };
    Global::instance().setInitSteps(steps);
    AppStart::Options splashFirst = options({});
    splashFirst.initAfterRootView = true;
    AppStart start(splashFirst);
    EXPECT_EQ(run(start), AppStart::Outcome::mainWindow);
    // Before the window: the splash text's language and the single-instance guard, nothing else.
    EXPECT_EQ(pinyinLoads, 0);
    EXPECT_EQ(settings.getString(QString::fromLatin1(ShellKeys::languageCode)), QStringLiteral("zh"));
    EXPECT_TRUE(start.guard()->isListening());

    QQmlEngine engine;
    AppStart::prepareEngine(engine);
    QQuickWindow *window = start.showMainWindow(engine);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(findItem(window->contentItem(), QStringLiteral("splashPage")), nullptr);
    EXPECT_EQ(printer.starts, 0); // the splash page waits for the start-up
    // The late start-up (and the splash page's wait after it) does not wait for the renderer:
    // it has run by the window's first frame.
    int startsAtFirstFrame = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (startsAtFirstFrame < 0)
            startsAtFirstFrame = printer.starts;
    }, Qt::DirectConnection);
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(frames.wait(20000));
    EXPECT_TRUE(waitForEvents([&] { return printer.starts == 1; }, 20000));
    EXPECT_EQ(startsAtFirstFrame, 1);
    EXPECT_EQ(pinyinLoads, 1);
    EXPECT_EQ(printerStartsAtLoad, 0);
    EXPECT_TRUE(lines.isEmpty());
    Global::instance().setUsbPrinterManager(nullptr);
}

// A customer process whose arguments cannot be read logs why and runs the main start: with a
// cashier already running, the single-instance guard focuses it and this process ends as a second
// start does; with none, it becomes the cashier (and writes the settings as one).
TEST_F(StartFixture, badCustomerArgumentsLogTheLineAndFollowTheMainStart)
{
    const QList<QStringList> bad{
        {QStringLiteral("multi_window"), QStringLiteral("x"), QStringLiteral("{}")},
        {QStringLiteral("multi_window"), QStringLiteral("3"), QStringLiteral("[1,2]")},
        {QStringLiteral("multi_window"), QStringLiteral("3")},
    };
    for (const QStringList &entries : bad) {
        SCOPED_TRACE(entries.join(QLatin1Char(' ')).toStdString());
        const QString expected = QStringLiteral("副屏启动失败: ") + StartArguments::parseCustomerWindow(entries).error()
                                 + QStringLiteral("，回退到主屏");
        {
            SingleInstanceGuard running(key);
            ASSERT_TRUE(QCoro::waitFor(running.isFirstInstance()));
            QSignalSpy focused(&running, &SingleInstanceGuard::focusRequested);
            lines.clear();
            AppStart second(options(entries));
            EXPECT_EQ(run(second), AppStart::Outcome::secondInstance);
            EXPECT_EQ(focused.count(), 1);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.first(), (Logged{expected, true}));
            EXPECT_EQ(lines.last(), (Logged{QStringLiteral("窗口已经启动:focused"), false}));
            EXPECT_FALSE(settings.isReadOnly());
        }
        lines.clear();
        AppStart alone(options(entries));
        EXPECT_EQ(run(alone), AppStart::Outcome::mainWindow);
        EXPECT_TRUE(alone.guard()->isListening());
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), (Logged{expected, true}));
        EXPECT_TRUE(QCoro::waitFor(settings.putString(QStringLiteral("shopId"), QStringLiteral("1"))));
    }
}

TEST_F(StartFixture, anUnopenableStoreIsLoggedAndTheStartGoesOn)
{
    settings.setOpenable(false);
    AppStart start(options({}));
    EXPECT_EQ(run(start), AppStart::Outcome::mainWindow);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), (Logged{QStringLiteral("SPUtil 初始化失败，使用默认配置"), true}));
    EXPECT_TRUE(start.guard()->isListening());
}

TEST_F(StartFixture, aFailingGlobalInitIsLoggedAndTheStartGoesOn)
{
    Global::InitSteps steps;
    steps.deviceInfo = []() -> QCoro::Task<> {
        throw std::runtime_error("boom");
        co_return;
    };
    Global::instance().setInitSteps(steps);
    AppStart start(options({}));
    EXPECT_EQ(run(start), AppStart::Outcome::mainWindow);
    EXPECT_EQ(lines, (QList<Logged>{{QStringLiteral("Global.init() 失败: boom"), true}}));
}

TEST_F(StartFixture, aSecondStartFocusesTheFirstAndEnds)
{
    SingleInstanceGuard first(key);
    ASSERT_TRUE(QCoro::waitFor(first.isFirstInstance()));
    QSignalSpy focused(&first, &SingleInstanceGuard::focusRequested);

    AppStart second(options({}));
    EXPECT_EQ(run(second), AppStart::Outcome::secondInstance);
    EXPECT_EQ(focused.count(), 1);
    EXPECT_EQ(lines.last(), (Logged{QStringLiteral("窗口已经启动:focused"), false}));
    // The second start ran the main window's start-up first.
    EXPECT_EQ(settings.getString(QString::fromLatin1(ShellKeys::languageCode)), QStringLiteral("zh"));
}

// The process ends right after a second start: its line is in today's log by then, not left in
// the writer's batch (the quiet-time flush never comes on the fake clock).
TEST_F(StartFixture, aSecondStartsLineReachesTodaysLogBeforeItEnds)
{
    TempHome home;
    FakeClock clock;
    SingleInstanceGuard first(key);
    ASSERT_TRUE(QCoro::waitFor(first.isFirstInstance()));
    AppStart second(AppStart::Options{{}, false, key, {}});
    EXPECT_EQ(run(second), AppStart::Outcome::secondInstance);
    QFile log(TempHome::supportDir() + QLatin1Char('/')
              + LogHelper::logFileName(AppClock::now().date(), QString(), LogErrorType::netError));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("窗口已经启动:focused")));
}

// The running instance takes a one-word command: a peer that sends a line longer than one may be
// (or never ends it) is cut off, and a later start is still focused.
TEST_F(StartFixture, aPeerSendingMoreThanACommandIsCutOff)
{
    SingleInstanceGuard first(key);
    ASSERT_TRUE(QCoro::waitFor(first.isFirstInstance()));
    QSignalSpy focused(&first, &SingleInstanceGuard::focusRequested);
    QLocalSocket peer;
    peer.connectToServer(key);
    ASSERT_TRUE(peer.waitForConnected(5000));
    peer.write(QByteArray(4097, 'f'));
    peer.flush();
    ASSERT_TRUE(waitForEvents([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(focused.count(), 0);
    SingleInstanceGuard later(key);
    EXPECT_EQ(QCoro::waitFor(later.requestFocus()), QStringLiteral("focused"));
    EXPECT_EQ(focused.count(), 1);
}

TEST_F(StartFixture, theFirstStartListensAndTakesOverAStaleSocket)
{
    {
        // A listener that goes away without cleaning up is not an instance.
        SingleInstanceGuard gone(key);
        ASSERT_TRUE(QCoro::waitFor(gone.isFirstInstance()));
    }
    AppStart start(options({}));
    EXPECT_EQ(run(start), AppStart::Outcome::mainWindow);
    EXPECT_TRUE(start.guard()->isListening());
    SingleInstanceGuard later(key);
    EXPECT_FALSE(QCoro::waitFor(later.isFirstInstance()));
    EXPECT_EQ(QCoro::waitFor(later.requestFocus()), QStringLiteral("focused"));
    EXPECT_EQ(lines.last(), (Logged{QStringLiteral("再次启动程序，已将窗口置于前台"), false}));
}

TEST_F(StartFixture, theLanguageIsSettledAtStart)
{
    struct Case {
        QString language, country, expectLanguage, expectCountry;
    };
    for (const Case &c : QList<Case>{{QString(), QString(), QStringLiteral("zh"), QStringLiteral("CN")},
                                     {QStringLiteral("en"), QString(), QStringLiteral("zh"), QStringLiteral("CN")},
                                     {QStringLiteral("en"), QStringLiteral("US"), QStringLiteral("en"), QStringLiteral("US")}}) {
        MemoryShellSettings store;
        ShellSettings::setInstance(&store);
        if (!c.language.isEmpty())
            QCoro::waitFor(store.putString(QString::fromLatin1(ShellKeys::languageCode), c.language));
        if (!c.country.isEmpty())
            QCoro::waitFor(store.putString(QString::fromLatin1(ShellKeys::countryCode), c.country));
        QCoro::waitFor(AppChannelManager::setDefaultChannelLanguage());
        EXPECT_EQ(store.getString(QString::fromLatin1(ShellKeys::languageCode)), c.expectLanguage);
        EXPECT_EQ(store.getString(QString::fromLatin1(ShellKeys::countryCode)), c.expectCountry);
    }
    ShellSettings::setInstance(&settings);
}

TEST_F(StartFixture, changingTheChannelStoresItAndSwitchesTheLanguage)
{
    static_assert(AppChannelManager::isOMBRIX && !AppChannelManager::isPelkan && !AppChannelManager::isZelmarShopPOS);
    AppChannelManager manager;
    EXPECT_EQ(manager.channel(), QStringLiteral("OMBRIX"));
    QCoro::waitFor(manager.changeChannel(QStringLiteral("ZelmarShopPOS")));
    EXPECT_EQ(settings.getString(QString::fromLatin1(ShellKeys::channel)), QStringLiteral("ZelmarShopPOS"));
    EXPECT_EQ(settings.getString(QString::fromLatin1(ShellKeys::countryCode)), QStringLiteral("HK"));
    QCoro::waitFor(manager.changeChannel(QStringLiteral("PELKAN")));
    EXPECT_EQ(settings.getString(QString::fromLatin1(ShellKeys::languageCode)), QStringLiteral("zh"));
    EXPECT_EQ(settings.getString(QString::fromLatin1(ShellKeys::countryCode)), QStringLiteral("CN"));
    EXPECT_EQ(manager.channel(), QStringLiteral("PELKAN"));
}

TEST_F(StartFixture, exitAppWaitsHalfASecondOnlyWithTheCustomerScreenOn)
{
    FakeClock clock;
    QList<int> codes;
    Global::instance().setExitHandler([&](int code) { codes << code; });

    Global::instance().exitApp();
    EXPECT_EQ(codes, QList<int>{0});

    QCoro::waitFor(settings.putString(QString::fromLatin1(ShellKeys::subScreen), QStringLiteral("1")));
    Global::instance().exitApp();
    clock.advance(499);
    EXPECT_EQ(codes.size(), 1);
    clock.advance(1);
    EXPECT_EQ(codes, (QList<int>{0, 0}));
    Global::instance().setExitHandler({});
}

TEST_F(StartFixture, cleanShopDataForgetsTheShopBindingOnly)
{
    const QStringList kept{QString::fromLatin1(ShellKeys::languageCode), QStringLiteral("cache_key_base_url")};
    for (const QString &k : shopBindingKeys() + kept)
        QCoro::waitFor(settings.putString(k, QStringLiteral("v")));
    ASSERT_EQ(shopBindingKeys().size(), 20);
    QCoro::waitFor(cleanShopData());
    for (const QString &k : shopBindingKeys())
        EXPECT_FALSE(settings.contains(k)) << k.toStdString();
    for (const QString &k : kept)
        EXPECT_TRUE(settings.contains(k)) << k.toStdString();
}

// The login page's exit and unbinding, through the services the shell installs for it, are the
// shell's own: the program's exit and the removal of the shop binding.
TEST_F(StartFixture, theLoginPageLeavesAndUnbindsThroughTheShell)
{
    ShellWiring::installLogin();
    LoginServices &services = LoginServices::current();
    EXPECT_EQ(&services, &appLoginServices());

    QList<int> codes;
    Global::instance().setExitHandler([&](int code) { codes << code; });
    services.exitApp();
    EXPECT_EQ(codes, QList<int>{0});
    Global::instance().setExitHandler({});

    const QString kept = QString::fromLatin1(ShellKeys::languageCode);
    for (const QString &k : shopBindingKeys() + QStringList{kept})
        QCoro::waitFor(settings.putString(k, QStringLiteral("v")));
    QCoro::waitFor(services.cleanShopData());
    for (const QString &k : shopBindingKeys())
        EXPECT_FALSE(settings.contains(k)) << k.toStdString();
    EXPECT_TRUE(settings.contains(kept));
    LoginServices::setDefault(nullptr);
}

// The amount after the symbol is the shop's decimal display: trimmed when the shop shows the
// decimals it needs, two decimals otherwise.
TEST(CurrencySymbol, amountsShowTheShopSymbolOrTheYuanSign)
{
    CurrencySymbol &symbol = CurrencySymbol::instance();
    struct Case {
        bool trimmed;
        const char *yuan;
        const char *dollars;
    };
    for (const Case &c : {Case{false, "￥12.50", "$1000.00"}, Case{true, "￥12.5", "$1000"}}) {
        SCOPED_TRACE(c.trimmed);
        MoneyUnit::setAutoMoneyUnitProvider([&c] { return c.trimmed; });
        EXPECT_EQ(symbol.getMoneyStr(1250), QString::fromUtf8(c.yuan));
        EXPECT_EQ(symbol.getMoneyStr(1234), QStringLiteral("￥12.34"));
        EXPECT_EQ(symbol.getMoneyStr(std::nullopt), QStringLiteral("￥0"));
        EXPECT_EQ(symbol.getMoneyStr(-5), QStringLiteral("￥-0.05"));
        EXPECT_EQ(symbol.moneyText(QVariant()), QStringLiteral("￥0"));
        symbol.setCodeEntity(QStringLiteral("$"));
        EXPECT_EQ(symbol.getMoneyStr(100000), QString::fromUtf8(c.dollars));
        symbol.setCodeEntity(std::nullopt);
        EXPECT_EQ(symbol.symbol(), QStringLiteral("￥"));
    }
    MoneyUnit::setAutoMoneyUnitProvider({});
}

TEST(SubWindowChannel, theCustomerScreenTakesTheSymbolAndTheCloseRequest)
{
    SubWindowChannel channel(2, {});
    QSignalSpy closing(&channel, &SubWindowChannel::closeRequested);
    channel.handleLine(SubWindowManager::encode(QStringLiteral("subSymbol"),
                                                {{QStringLiteral("currencySymbol"), QStringLiteral("HK$")}}));
    EXPECT_EQ(channel.currencySymbol(), QStringLiteral("HK$"));
    channel.handleLine(SubWindowManager::encode(QStringLiteral("subSymbol"), {{QStringLiteral("currencySymbol"), QString()}}));
    EXPECT_EQ(channel.currencySymbol(), QStringLiteral("￥"));
    channel.handleLine("not json\n");
    EXPECT_EQ(closing.count(), 0);
    channel.handleLine(SubWindowManager::encode(QStringLiteral("close"), {}));
    EXPECT_EQ(closing.count(), 1);
}

TEST(SubWindowManager, theCustomerProcessConnectsTakesMessagesAndClosesOnRequest)
{
    SubWindowManager &manager = SubWindowManager::instance();
    EXPECT_FALSE(manager.send(QStringLiteral("subSymbol")));
    QSignalSpy messages(&manager, &SubWindowManager::messageReceived);
    QSignalSpy closed(&manager, &SubWindowManager::closed);
    ASSERT_TRUE(manager.createWindow({{QStringLiteral("args1"), QStringLiteral("Sub window")}},
                                     QStringLiteral(CASHIER_PROGRAM_FILE)));
    EXPECT_TRUE(manager.isOpen());
    // Sent before the customer process is up: it waits for the link.
    CurrencySymbol::instance().setCodeEntity(std::nullopt);
    ASSERT_TRUE(messages.wait(20000));
    EXPECT_EQ(messages.first().at(0).toString(), QStringLiteral("ready"));
    EXPECT_EQ(messages.first().at(1).toMap().value(QStringLiteral("windowId")).toInt(), manager.windowId());

    manager.close();
    EXPECT_FALSE(manager.isOpen());
    ASSERT_TRUE(closed.wait(20000));
}

TEST(AppProcess, aSecondStartOfTheProgramEndsWithCodeZeroWhileTheFirstRuns)
{
    const QString key = QStringLiteral("cashier-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CASHIER_INSTANCE_KEY"), key);

    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(QStringLiteral(CASHIER_PROGRAM_FILE), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    const auto stopFirst = qScopeGuard([&first] {
        first.kill();
        first.waitForFinished(10000);
    });
    // Ready once its single-instance socket answers. A sanitized start on a loaded machine can
    // take well over ten seconds, so the wait is bounded by time, not by a count of tries.
    bool listening = false;
    QDeadlineTimer deadline(60000);
    while (!listening && !deadline.hasExpired() && first.state() == QProcess::Running) {
        QLocalSocket probe;
        probe.connectToServer(key);
        listening = probe.state() == QLocalSocket::ConnectedState;
        if (!listening)
            QTest::qWait(25);
    }
    ASSERT_TRUE(listening) << first.readAll().toStdString();

    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(CASHIER_PROGRAM_FILE), {});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
}

namespace {
// Starts the program with its settings and logs in `home`, offscreen, on an instance key of its own.
void startInHome(QProcess &program, const QTemporaryDir &home, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("CASHIER_INSTANCE_KEY"), QStringLiteral("cashier-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    // What the sanitized program leaves allocated at exit is not these tests' question.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(CASHIER_PROGRAM_FILE), arguments);
}

// The text of the program's log files in `home` whose names match `pattern`.
QString logsIn(const QTemporaryDir &home, const QString &pattern)
{
    QString logged;
    QDirIterator files(home.filePath(QStringLiteral("data")), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        if (f.open(QIODevice::ReadOnly))
            logged += QString::fromUtf8(f.readAll());
    }
    return logged;
}

// Runs the program with one start flag in its own home and takes its output; fails unless it ends
// by itself with code 0.
void runToItsEnd(const QTemporaryDir &home, const QString &flag, QString &output)
{
    QProcess program;
    startInHome(program, home, {flag});
    ASSERT_TRUE(program.waitForFinished(60000)) << program.readAll().toStdString();
    output = QString::fromUtf8(program.readAll());
    ASSERT_EQ(program.exitCode(), 0) << output.toStdString();
}
} // namespace

// A run of the program that ends by itself: the self-test ends right after its first frame, with
// its result line queued in the batched log writer at that moment; the timing run of the start goes
// the whole road (the start-up, the splash page's wait, the login page) and ends once the login card
// is on screen. Each prints the moment of its frame once (the self-test: the first stage's splash;
// the timing run: only the login card's) and its log holds what followed.
struct EndingRun {
    const char *flag;
    const char *logPattern;
    const char *logged;
};

class AppProcessRun : public ::testing::TestWithParam<EndingRun> {};

TEST_P(AppProcessRun, endsByItselfWithItsFrameMomentAndItsLastLinesLogged)
{
    const EndingRun &run = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QString output;
    ASSERT_NO_FATAL_FAILURE(runToItsEnd(home, QString::fromLatin1(run.flag), output));
    EXPECT_EQ(output.count(QStringLiteral("self-test: first frame at ")), 1) << output.toStdString();
    const QString logged = logsIn(home, QString::fromLatin1(run.logPattern));
    EXPECT_TRUE(logged.contains(QString::fromUtf8(run.logged))) << logged.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    SelfTestAndLoginTiming, AppProcessRun,
    ::testing::Values(EndingRun{"--self-test", "*NE.log", "self-test: first frame after"},
                      EndingRun{"--self-test-login", "*routeInfo.log", "didReplace: newRoute /login oldRoute /"}),
    [](const ::testing::TestParamInfo<EndingRun> &info) {
        return std::string(info.index == 0 ? "selfTest" : "loginTiming");
    });

// The self-test runs the start as a real start runs it (Global::init, the splash page's late
// start-up and wait) up to the login page, checks the start steps and the seam manifest there and
// ends with code 0; its merchant API is a closed port of this machine, so no step waits for an
// answer.
TEST(AppProcess, theSelfTestGoesThroughTheStartToTheLoginPage)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QString output;
    ASSERT_NO_FATAL_FAILURE(runToItsEnd(home, QStringLiteral("--self-test"), output));
    // No problem line: the only "self-test: " line is the first frame's moment.
    EXPECT_EQ(output.count(QStringLiteral("self-test: ")), output.count(QStringLiteral("self-test: first frame at ")))
        << output.toStdString();
    const QString logged = logsIn(home, QStringLiteral("*NE.log"));
    EXPECT_TRUE(logged.contains(QStringLiteral("self-test: login page after"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral(" 0 problem(s)"))) << logged.toStdString();
    // The payment terminals' printers are named as absent on this platform, with the reason.
    for (const char *seam : {"PrinterTestPrint.landiPlugin", "PrinterTestPrint.sunmiPrinter"}) {
        const QString note = QStringLiteral("self-test note: ") + QString::fromLatin1(seam)
                             + QStringLiteral(" is absent on this platform: the terminal's");
        EXPECT_TRUE(output.contains(note)) << seam << "\n" << output.toStdString();
        EXPECT_TRUE(logged.contains(note)) << seam;
    }
    EXPECT_TRUE(logsIn(home, QStringLiteral("*routeInfo.log")).contains(QStringLiteral("didReplace: newRoute /login oldRoute /")));
    EXPECT_FALSE(logsIn(home, QStringLiteral("*.log")).contains(QStringLiteral("Global.init() 失败")));
}

// The first stage without the rest of the program beside it ends with code 1 and says why.
TEST(AppProcess, aFirstStageWithoutTheProgramLibraryEndsWithCodeOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString alone = dir.filePath(QStringLiteral("cashier"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CASHIER_PROGRAM_FILE), alone));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("CASHIER_INSTANCE_KEY"), QStringLiteral("cashier-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(alone, {QStringLiteral("--self-test")});
    ASSERT_TRUE(program.waitForFinished(60000));
    const QString output = QString::fromUtf8(program.readAll());
    EXPECT_EQ(program.exitCode(), 1) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("cashier: the program could not be loaded"))) << output.toStdString();
}
