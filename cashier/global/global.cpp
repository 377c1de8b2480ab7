/*
 * Runs the start-up in two stages and the exit, through functions and ports that other parts
 * install. init() wraps runSteps() and lets go those queued by whenInitFinished();
 * lazyAuthorInit() later starts USB printing, the optional HTTP-DNS resolver and the Bluetooth
 * check. An unset hook is passed over, so each must be installed before the stage that uses it.
 */
#include "global/global.h"

#include "global/app_channel_manager.h"
#include "global/shell_settings.h"
#include "global/sub_screen_senders.h"
#include "pub/constants/flag_codes.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "utils/app_clock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <exception>
#include <utility>

Global &Global::instance()
{
    static Global global;
    return global;
}

QCoro::Task<> Global::init()
{
    // Those who wait for the start-up (the splash page) are let go however it ends.
    expectInit();
    // Holds a failure back until the waiting callbacks have run; only then does it go on to the
    // caller of init().
    std::exception_ptr error;
    try {
        co_await runSteps();
    } catch (...) {
        error = std::current_exception();
    }
    // Cleared before the callbacks run: one that calls whenInitFinished() again is then served at
    // once instead of joining a list that has already been taken.
    _initPending = false;
    // The exchange empties the member first, so a callback that queues another does not change the
    // list being walked.
    for (auto &[context, then] : std::exchange(_afterInit, {}))
        if (context)
            then();
    if (error)
        std::rethrow_exception(error);
}

void Global::expectInit() { _initPending = true; }

void Global::whenInitFinished(QObject *context, std::function<void()> then)
{
    // The context is not looked at on this path. A queued callback, in contrast, is dropped when
    // its context is null at the end of init().
    if (!_initPending) {
        then();
        return;
    }
    _afterInit.append({QPointer<QObject>(context), std::move(then)});
}

QCoro::Task<> Global::runSteps()
{
    // Unset steps are logged before the first one runs, so the log names them even when a later
    // step throws. The keys, such as Global.InitSteps.pinyin, match those of seamEntries().
    const std::pair<bool, const char *> installed[] = {
        {bool(_steps.packageInfo), "packageInfo"}, {bool(_steps.deviceInfo), "deviceInfo"},
        {bool(_steps.pinyin), "pinyin"}, {bool(_steps.mobileMonitor), "mobileMonitor"},
        {bool(_steps.startGlobalTimer), "startGlobalTimer"}, {bool(_steps.globalScan), "globalScan"}};
    for (const auto &[set, name] : installed)
        if (!set)
            UnsetSeamLog::once(QStringLiteral("Global.InitSteps.") + QLatin1String(name));
    if (_steps.packageInfo)
        co_await _steps.packageInfo();
    if (_steps.deviceInfo)
        co_await _steps.deviceInfo();
    // The scaling needs the screen's size; a platform without a screen yet reports one shortly.
    while (!QGuiApplication::primaryScreen())
        co_await AppClock::sleep(10);
    if (_steps.pinyin)
        co_await _steps.pinyin();
    if (_steps.mobileMonitor)
        co_await _steps.mobileMonitor();
    co_await AppChannelManager::setDefaultChannelLanguage();
    if (_steps.startGlobalTimer)
        _steps.startGlobalTimer();
    if (_steps.globalScan)
        co_await _steps.globalScan();
}

QCoro::Task<> Global::lazyAuthorInit()
{
    if (_usbPrinter)
        _usbPrinter->start();
    if (ShellSettings::instance().getBool(QString::fromLatin1(ShellKeys::useHttpDns), false)) {
        LogWork::writeLog(QStringLiteral("开启 HTTPDNS 直连,初始化HTTPDNS模块"), LogErrorType::netError);
        // The resolver is made once and kept; a second run initialises the same one again. Without
        // a factory the switch only causes the log line.
        if (!_httpDns && _httpDnsFactory)
            _httpDns = _httpDnsFactory();
        if (_httpDns)
            co_await _httpDns->initialize(_httpDnsBootstrap);
    }
    if (_bluetoothCheck)
        _bluetoothCheck();
}

QCoro::Task<> Global::exitApp()
{
    if (ShellSettings::instance().getString(QString::fromLatin1(ShellKeys::subScreen), QStringLiteral("0"))
        == Flag::yes) {
        // The close request goes out first and the wait follows, as the process ends right after
        // it.
        co_await sub_screen::closeSubScreen();
        co_await AppClock::sleep(500);
    }
    // The default only leaves the event loop, so code after exec() still runs; an installed
    // handler replaces it completely.
    if (_exit)
        _exit(0);
    else
        QCoreApplication::exit(0);
}

SeamEntries Global::seamEntries() const
{
    return {{QStringLiteral("Global.InitSteps.packageInfo"), bool(_steps.packageInfo)},
            {QStringLiteral("Global.InitSteps.deviceInfo"), bool(_steps.deviceInfo)},
            {QStringLiteral("Global.InitSteps.pinyin"), bool(_steps.pinyin)},
            {QStringLiteral("Global.InitSteps.mobileMonitor"), bool(_steps.mobileMonitor)},
            {QStringLiteral("Global.InitSteps.startGlobalTimer"), bool(_steps.startGlobalTimer)},
            {QStringLiteral("Global.InitSteps.globalScan"), bool(_steps.globalScan)},
            {QStringLiteral("Global.usbPrinterManager"), _usbPrinter != nullptr},
            {QStringLiteral("Global.httpDnsFactory"), bool(_httpDnsFactory)},
            {QStringLiteral("Global.bluetoothPermissionCheck"), bool(_bluetoothCheck)},
            {QStringLiteral("Global.exitHandler"), bool(_exit)}};
}
