#include "global/app_start.h"

#include "global/app_channel_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/routers.h"
#include "global/app_seam_sources.h"
#include "global/app_service_hooks.h"
#include "global/get_controller_util.h"
#include "global/global.h"
#include "global/mobile_monitor.h"
#include "global/plugin_registrant.h"
#include "global/shell_settings.h"
#include "global/shown_frame_mark.h"
#include "global/sp_shell_settings.h"
#include "global/sub_window_manager.h"
#include "global/seam_manifest.h"
#include "global/window_setup.h"
#include "intl/messages_controller.h"
#include "launch/launch_names.h"
#include "launch/start_attributes.h"
#include "net/apis.h"
#include "net/bad_certification_http_overrides.h"
#include "net/base_url_manager.h"
#include "net/connect_manager/connect_manager.h"
#include "net/httpdns/http_dns_manager.h"
#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "utils/build_info.h"
#include "utils/open_file_limit.h"
#include "utils/deployment_config.h"
#include "pub/log/log_helper.h"
#include "pub/log/log_work.h"
#include "pub/manager/app_global_timer_manager.h"
#include "pub/printer/printer_wiring.h"
#include "pub/widget/virtual_keyboard/pinyin_service.h"
#include "sub_screen/sub_screen_widget_state.h"
#include "sub_screen/sub_window_channel.h"
#include "utils/device_info_util.h"
#include "utils/package_info_utils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <exception>

namespace {
AppStart::Hooks &hooks()
{
    static AppStart::Hooks h;
    return h;
}

NavigatorObserver &routeLogObserver()
{
    static AppNavigatorObserver observer;
    return observer;
}

QString errorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
} // namespace

bool StartArguments::isCustomerWindow(const QStringList &entries) { return LaunchNames::isCustomerWindow(entries); }

std::expected<CustomerWindowArgs, QString> StartArguments::parseCustomerWindow(const QStringList &entries)
{
    if (entries.size() < 3)
        return std::unexpected(QStringLiteral("missing window argument"));
    bool ok = false;
    const int id = entries.at(1).toInt(&ok, 10);
    if (!ok)
        return std::unexpected(QStringLiteral("window id is not a number: ") + entries.at(1));
    CustomerWindowArgs args{id, {}};
    const QString text = entries.at(2);
    if (text.isEmpty() || text == QStringLiteral("..."))
        return args;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::unexpected(QStringLiteral("window argument is not JSON: ") + error.errorString());
    if (!doc.isObject())
        return std::unexpected(QStringLiteral("window argument is not a JSON object"));
    args.arguments = doc.object().toVariantMap();
    return args;
}

void AppStart::setHooks(Hooks h) { hooks() = std::move(h); }

AppStart::AppStart(Options options, QObject *parent)
    : QObject(parent)
    , _options(std::move(options))
{
}

AppStart::~AppStart() = default;

void AppStart::log(const QString &text, bool exception)
{
    if (_options.log)
        _options.log(text, exception);
    else if (exception)
        LogWork::writeExceptionLog(text);
    else
        LogWork::writeLog(text, LogErrorType::netError);
}

QCoro::Task<AppStart::Outcome> AppStart::start()
{
    // A customer process whose arguments cannot be read starts as a main window instead: the
    // single-instance guard then brings the running cashier to the front and ends this process,
    // or, when none runs, this one becomes the cashier. It writes the settings like any main start.
    std::optional<std::expected<CustomerWindowArgs, QString>> parsed;
    if (StartArguments::isCustomerWindow(_options.entries))
        parsed = StartArguments::parseCustomerWindow(_options.entries);
    const bool customer = parsed && parsed->has_value();
    ShellSettings &settings = ShellSettings::instance();
    // The customer screen reads the settings but never writes the file.
    settings.setReadOnly(customer);
    bool opened = false;
    try {
        opened = co_await settings.open();
    } catch (...) {
        opened = false;
    }
    if (!opened)
        log(QStringLiteral("SPUtil 初始化失败，使用默认配置"), true);
    // The start-up language's tables are read beside the rest of the start: the root view's
    // first texts look them up.
    MessagesController::instance().readAheadStoredOrPlatformLocale();
    if (hooks().packageInfo)
        co_await hooks().packageInfo();
    // Every TLS connection keeps the platform's certificate checks; nothing to settle here.
    if (hooks().settleBaseUrl)
        co_await hooks().settleBaseUrl();

    if (customer) {
        _customer = **parsed;
        co_return Outcome::customerWindow;
    }
    if (parsed)
        log(QStringLiteral("副屏启动失败: ") + parsed->error() + QStringLiteral("，回退到主屏"), true);
    co_return co_await mainWindowMode();
}

QCoro::Task<> AppStart::runGlobalInit()
{
    std::exception_ptr initError;
    try {
        co_await Global::instance().init();
    } catch (...) {
        initError = std::current_exception();
    }
    if (initError) {
        const QString failure = QStringLiteral("Global.init() 失败: ") + errorText(initError);
        log(failure, true);
        Global::instance().noteStartFailure(failure);
    }
}

QCoro::Task<AppStart::Outcome> AppStart::mainWindowMode()
{
    if (_options.initAfterRootView)
        co_await AppChannelManager::setDefaultChannelLanguage(); // the splash text's language
    else
        co_await runGlobalInit();
    // The self-test takes no part in the single-instance check: a cashier already running on the
    // machine does not stop it, and it does not stop that one.
    if (!_options.selfTest)
        co_await singleInstanceCheck();
    if (_outcome)
        co_return *_outcome;
    // The splash page, built next, waits for the start-up that follows it.
    if (_options.initAfterRootView)
        Global::instance().expectInit();
    co_return Outcome::mainWindow;
}

QCoro::Task<> AppStart::singleInstanceCheck()
{
    std::exception_ptr guardError;
    try {
        _guard = std::make_unique<SingleInstanceGuard>(_options.instanceKey);
        const bool firstInstance = co_await _guard->isFirstInstance();
        if (!firstInstance) {
            const QString answer = co_await _guard->requestFocus();
            log(QStringLiteral("窗口已经启动:") + (answer.isEmpty() ? QStringLiteral("null") : answer), false);
            // The process ends next: the batched log writer would lose the line.
            co_await LogHelper::instance().flushAll();
            _outcome = Outcome::secondInstance;
            co_return;
        }
        QPointer<AppStart> self(this);
        _guard->setFocusHandler([self] {
            if (!self)
                return QStringLiteral("focused");
            self->log(QStringLiteral("再次启动程序，已将窗口置于前台"), false);
            if (self->_mainWindow)
                WindowSetup::bringToFront(self->_mainWindow);
            return QStringLiteral("focused");
        });
    } catch (...) {
        guardError = std::current_exception();
    }
    if (guardError)
        log(QStringLiteral("窗口多开问题:") + errorText(guardError), false);
}

QStringList AppStart::selfTestProblems(const QStringList &startFailures, const SeamEntries &live,
                                       const QStringList &missingStartAttributes)
{
    QStringList out;
    for (const QString &failure : startFailures)
        out << QStringLiteral("start step failed: ") + failure;
    out << SeamManifest::problems(live, SeamManifest::Check::running);
    for (const QString &attribute : missingStartAttributes)
        out << QStringLiteral("start attribute not set before the application: ") + attribute;
    return out;
}

QUrl AppStart::mainWindowUrl() { return QUrl(QStringLiteral("qrc:/Cashier/qml/Main.qml")); }

QQuickWindow *AppStart::showMainWindow(QQmlEngine &engine)
{
    AppNavigator::instance().addObserver(&routeLogObserver());
    AppNavigator::instance().setInitialBinding(&GetControllerUtil::initGetController);
    QQmlComponent component(&engine, mainWindowUrl());
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        for (const QQmlError &e : component.errors())
            LogWork::writeExceptionLog(QStringLiteral("root view failed: ") + e.toString());
        return nullptr;
    }
    _root = std::move(root);
    _mainWindow = window;
    if (!_options.initAfterRootView) {
        WindowSetup::prepareMainWindow(window);
        return window;
    }
    // Queued: the root view is complete before the start-up's work begins, and the window is
    // shown once the start-up has ended, so that the splash page's late start-up and wait begin
    // before the renderer starts (the first stage's splash shows the same page meanwhile).
    QPointer<QQuickWindow> shown(window);
    QTimer::singleShot(0, this, [this, shown] {
        runGlobalInit();
        if (shown)
            WindowSetup::prepareMainWindow(shown);
    });
    return window;
}

QQuickWindow *AppStart::showCustomerWindow(QQmlEngine &engine, const QString &linkName)
{
    _channel = new SubWindowChannel(_customer.windowId, _customer.arguments, this);
    connect(_channel, &SubWindowChannel::closeRequested, qApp, [] { QCoreApplication::exit(0); });
    // The stored language, or the platform's when none is stored.
    MessagesController::instance().applyStoredOrPlatformLocale();
    _subState = new SubScreenWidgetState(this);
    _subState->initState(_channel);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Cashier/sub_screen/SubWindowMain.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("channel"), QVariant::fromValue(_channel)},
         {QStringLiteral("subState"), QVariant::fromValue(_subState)}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        for (const QQmlError &e : component.errors())
            LogWork::writeExceptionLog(QStringLiteral("副屏启动失败: ") + e.toString());
        return nullptr;
    }
    _root = std::move(root);
    WindowSetup::prepareCustomerWindow(window);
    // The main window names the display and the title.
    QPointer<QQuickWindow> shown(window);
    connect(_channel, &SubWindowChannel::messageReceived, window, [shown](const QString &method, const QVariantMap &a) {
        if (method != QStringLiteral("subWindowFrame") || !shown)
            return;
        const QRect frame(QPoint(a.value(QStringLiteral("left")).toInt(), a.value(QStringLiteral("top")).toInt()),
                          QPoint(a.value(QStringLiteral("right")).toInt() - 1, a.value(QStringLiteral("bottom")).toInt() - 1));
        WindowSetup::placeCustomerWindow(shown, frame, a.value(QStringLiteral("title")).toString());
    });
    _channel->connectToMain(linkName);
    return window;
}

namespace {

// The self-test's HTTP-DNS step: the switch may be on, but nothing is asked.
class SelfTestHttpDns : public HttpDnsManagerPort {
public:
    QCoro::Task<> initialize(QStringList) override
    {
        LogWork::writeLog(QStringLiteral("self-test: HTTP-DNS not asked"), LogErrorType::netError);
        co_return;
    }
};

// Global's HTTP-DNS step: initialises the process-wide resolver.
class HttpDnsStarter : public HttpDnsManagerPort {
public:
    QCoro::Task<> initialize(QStringList bootstrapAddresses) override
    {
        co_await HttpDnsManager::instance().initialize(std::move(bootstrapAddresses));
    }
};

} // namespace

void AppStart::installServices()
{
    // The build's one version and build number (unless the process set its own); read at once so
    // that the header of the first log file of this start carries them.
    if (QCoreApplication::applicationVersion().isEmpty())
        QCoreApplication::setApplicationVersion(BuildInfo::applicationVersion());
    PackageInfoUtils::initialize();
    static SpShellSettings settings;
    ShellSettings::setInstance(&settings);
    // The lower layers' seams get the program's own services (printing, MQTT, session clean-up).
    AppServiceHooks::install();
    installHttpDns();
    Global::instance().setHttpDnsFactory([] { return std::make_unique<HttpDnsStarter>(); });

    Hooks h = hooks();
    h.packageInfo = [] { return PackageInfoUtils::initialize(); };
    // The deployment configuration may move the servers; the base URL of this run is settled
    // from it and the stored choice before the first request.
    h.settleBaseUrl = []() -> QCoro::Task<> {
        DeploymentConfig::instance().load();
        Global::instance().setHttpDnsBootstrap(HttpDnsSettings::bootstrapIps());
        co_await BaseUrlManager::instance().initBuild();
        BadCertificationHttpOverrides::installFromSettings();
    };
    setHooks(std::move(h));

    // The settings file is open by now (the start opens it before Global::init): the identity
    // is collected for the shop this device is bound to.
    // DeviceInfoUtil logs its own failure; the start goes on without an identity.
    Global::InitSteps steps = Global::instance().initSteps();
    steps.packageInfo = [] { return PackageInfoUtils::initialize(); };
    steps.deviceInfo = []() -> QCoro::Task<> {
        co_await DeviceInfoUtil::instance().init(LocalRepository::instance().readShopId());
    };
    // The on-screen keyboard's pinyin dictionary; a broken asset leaves it empty. It is read on a
    // pooled thread from here on, while the start-up reaches its step.
    PinyinService::instance().readAhead();
    steps.pinyin = [] { return PinyinService::instance().init(); };
    // The usage-report client (it keeps its configuration; no report service is linked).
    steps.mobileMonitor = []() -> QCoro::Task<> {
        MobileMonitor::initialize();
        co_return;
    };
    // The clock text of the title bars and the printer-list retry.
    steps.startGlobalTimer = [] { AppGlobalTimerManager::instance().startTimer(); };
    Global::instance().setInitSteps(std::move(steps));
}

void AppStart::pointSelfTestAtNothing()
{
    // Whatever the settings of this machine say, the self-test's requests find nobody at once: the
    // merchant API of this run is a closed port on this machine (after the start has settled its
    // base URL, so the start's own step runs as always), and the HTTP-DNS resolver the late
    // start-up may make starts without asking anyone.
    Hooks h = hooks();
    const auto settle = h.settleBaseUrl;
    h.settleBaseUrl = [settle]() -> QCoro::Task<> {
        if (settle)
            co_await settle();
        Apis::setBaseUrl(QString::fromLatin1(selfTestBaseUrl));
    };
    setHooks(std::move(h));
    Global::instance().setHttpDnsFactory([] { return std::make_unique<SelfTestHttpDns>(); });
}

void AppStart::prepareEngine(QQmlEngine &engine)
{
    AppSeamSources::prepareEngine(engine);
    // The Cashier module's qmldir lies at qrc:/Cashier/, which Qt 6.4 does not search by itself:
    // without it only the module's C++ types resolve, not its QML files in other folders.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

void AppStart::hideSplashAfterFirstFrame(QQuickWindow *window, QWindow *splash)
{
    if (!window || !splash)
        return;
    QPointer<QWindow> shown(splash);
    connect(window, &QQuickWindow::frameSwapped, window, [shown] {
        // Hidden, not closed: a closed last window would end the application.
        if (shown)
            shown->hide();
    }, static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

int AppStart::runProcess(QGuiApplication &app, QWindow *splash)
{
    MobileMonitor::installErrorFilter();
    // Room for the program's files, requests and printers beside the shop network's connections.
    OpenFileLimit::raiseToHard();
    QCoreApplication::setApplicationName(LaunchNames::applicationName());
    QCoreApplication::setApplicationVersion(BuildInfo::applicationVersion());

    QStringList entries = app.arguments().mid(1);
    const bool selfTest = entries.removeAll(QStringLiteral("--self-test")) > 0;
    // For a caller timing the start up to the login form: the whole start runs as usual (the
    // start-up after the first frame, the splash page's wait), and the program ends once the
    // login card is on screen.
    const bool loginMark = entries.removeAll(QStringLiteral("--self-test-login")) > 0;

    // The start-up language's tables are read beside the start from here, in the language the
    // settings file names (as the first stage read it for the splash): the root view's first
    // texts look them up. The start reads ahead again once the settings are open; a table is read
    // once, and one of a language the settings do not name stays unused.
    if (!StartArguments::isCustomerWindow(entries))
        MessagesController::instance().readAheadFileOrPlatformLocale(LaunchNames::preferencesFilePath());
    // The QML modules' page table is read beside the start-up: the root view's first route looks
    // its page up there.
    QThreadPool::globalInstance()->start([] { Routers::readPageTable(); });
    // So are the libraries of the connectivity check that runs just before the splash page's wait.
    SystemConnectivitySource::loadBackendsAhead();

    QStringList pluginErrors;
    PluginRegistrant::registerPlugins(QCoreApplication::applicationDirPath(), &pluginErrors);
    for (const QString &e : pluginErrors)
        LogWork::writeLog(QStringLiteral("plugin: ") + e, LogErrorType::netError);

    QQmlEngine engine;
    prepareEngine(engine);
    // The translations: qsTrId looks up the program's tables, a language switch redraws this
    // engine's views, and the edition's start-up language goes through the same switch.
    MessagesController &messages = MessagesController::instance();
    messages.addEngine(&engine);
    AppChannelManager::setLanguageSwitch([](QString languageCode, QString countryCode) -> QCoro::Task<> {
        MessagesController::instance().changeLanguage(languageCode, countryCode);
        co_return;
    });
    // The root view's QML and the modules it imports load on the engine's loader thread while
    // the services are installed and the start-up waits for the settings and the single-instance
    // check (compiling needs none of them: the types register themselves as their modules are
    // imported); the window is made from the same loaded type.
    std::unique_ptr<QQmlComponent> rootView;
    if (!StartArguments::isCustomerWindow(entries))
        rootView = std::make_unique<QQmlComponent>(&engine, mainWindowUrl(), QQmlComponent::Asynchronous);

    installServices();
    if (selfTest)
        pointSelfTestAtNothing();

    const QString instanceKey = LaunchNames::instanceKey();
    // The splash page is drawn before the work it does not need.
    AppStart start(Options{entries, selfTest, instanceKey, {}, true});

    QElapsedTimer sinceStart;
    sinceStart.start();
    auto showMain = [&] {
        // The settings are open by now: show the stored language (or the platform's).
        messages.applyStoredOrPlatformLocale();
        QQuickWindow *window = start.showMainWindow(engine);
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        // The first stage's splash shows the same page until this window has drawn it.
        hideSplashAfterFirstFrame(window, splash);
        if (loginMark)
            new ShownFrameMark(window, QStringLiteral("loginCard"), [] { QCoreApplication::exit(0); });
        if (selfTest) {
            // The root view's first frame is noted; the self-test goes on through the start.
            QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&sinceStart, splash] {
                // The moment on the machine's monotonic clock, for a caller timing the start from
                // outside without the exit's own work; the first stage printed its own splash's.
                if (!splash)
                    LaunchNames::printFirstFrameMark();
                LogWork::writeLog(QStringLiteral("self-test: first frame after %1 ms").arg(sinceStart.elapsed()),
                                  LogErrorType::netError);
            }, Qt::SingleShotConnection);
            // Once the login page is on screen every start step has run: the verdict.
            new ShownFrameMark(window, QStringLiteral("loginCard"), [&sinceStart] {
                const QStringList problems =
                    selfTestProblems(Global::instance().startFailures(), SeamManifest::liveEntries(),
                                     StartAttributes::missing());
                for (const QString &problem : problems) {
                    std::fprintf(stderr, "self-test: %s\n", problem.toLocal8Bit().constData());
                    LogWork::writeExceptionLog(QStringLiteral("self-test: ") + problem);
                }
                // Seams left unset because this platform lacks what they reach: named, not failed.
                for (const QString &note : SeamManifest::absentNotes()) {
                    std::fprintf(stderr, "self-test note: %s\n", note.toLocal8Bit().constData());
                    LogWork::writeLog(QStringLiteral("self-test note: ") + note, LogErrorType::netError);
                }
                LogWork::writeLog(QStringLiteral("self-test: login page after %1 ms, %2 problem(s)")
                                      .arg(sinceStart.elapsed())
                                      .arg(problems.size()),
                                  LogErrorType::netError);
                QCoreApplication::exit(selfTestExitCode(problems));
            }, false);
            // A start that never reaches the login page fails too.
            QTimer::singleShot(selfTestLoginTimeoutMs, &app, [] {
                std::fprintf(stderr, "self-test: the login page did not show within %d ms\n", selfTestLoginTimeoutMs);
                LogWork::writeExceptionLog(QStringLiteral("self-test: the login page did not show"));
                QCoreApplication::exit(1);
            });
        }
    };
    QTimer::singleShot(0, &app, [&] {
        start.start().then([&](Outcome outcome) {
            switch (outcome) {
            case Outcome::secondInstance:
                QCoreApplication::exit(0);
                break;
            case Outcome::customerWindow:
                if (start.showCustomerWindow(engine, qEnvironmentVariable(SubWindowManager::linkEnvironment))) {
                    if (selfTest)
                        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
                    break;
                }
                QCoreApplication::exit(1);
                break;
            case Outcome::mainWindow:
                showMain();
                break;
            }
        });
    });
    const int code = app.exec();
    // Print jobs still waiting end with the program: the server hears of them as failed.
    PrinterWiring::reportUnfinishedJobsAtExit();
    AppNavigator::instance().removeObserver(&routeLogObserver());
    // Lines still waiting in the batched writer (the last actions before an exit, the self-test's
    // result) would be lost with the process.
    QCoro::waitFor(LogHelper::instance().flushAll());
    return code;
}

SeamEntries AppStart::seamEntries()
{
    return {{QStringLiteral("AppStart.Hooks.packageInfo"), bool(hooks().packageInfo)},
            {QStringLiteral("AppStart.Hooks.settleBaseUrl"), bool(hooks().settleBaseUrl)}};
}

#include "moc_app_start.cpp"
