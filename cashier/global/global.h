#pragma once

#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

// The USB print worker, started without waiting once the root view is on screen.
class UsbPrinterManagerPort {
public:
    virtual ~UsbPrinterManagerPort() = default;
    virtual void start() = 0;
};

// The HTTP-DNS resolver, created and initialised only when the HTTP-DNS switch is on.
class HttpDnsManagerPort {
public:
    virtual ~HttpDnsManagerPort() = default;
    virtual QCoro::Task<> initialize(QStringList bootstrapAddresses) = 0;
};

// The process-wide start-up of the main window, in two stages, and the program's own exit.
// The services it starts belong to other parts of the program; they plug in here.
class Global {
public:
    static Global &instance();

    // Steps of init() that belong to other services, run in this order when set.
    struct InitSteps {
        std::function<QCoro::Task<>()> packageInfo;   // app name, package, version, build number
        std::function<QCoro::Task<>()> deviceInfo;    // device information for the stored shop id
        std::function<QCoro::Task<>()> pinyin;        // the on-screen keyboard's dictionary
        std::function<QCoro::Task<>()> mobileMonitor; // the usage-report singleton
        std::function<void()> startGlobalTimer;       // started, not awaited
        std::function<QCoro::Task<>()> globalScan;    // the barcode-scan dispatcher
    };
    void setInitSteps(InitSteps steps) { _steps = std::move(steps); }
    const InitSteps &initSteps() const { return _steps; }
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries seamEntries() const;

    void setUsbPrinterManager(UsbPrinterManagerPort *manager) { _usbPrinter = manager; }
    void setHttpDnsFactory(std::function<std::unique_ptr<HttpDnsManagerPort>()> factory)
    {
        _httpDnsFactory = std::move(factory);
    }
    // The bootstrap addresses of the HTTP-DNS service (a deployment setting).
    void setHttpDnsBootstrap(QStringList addresses) { _httpDnsBootstrap = std::move(addresses); }
    QStringList httpDnsBootstrap() const { return _httpDnsBootstrap; }
    void setBluetoothPermissionCheck(std::function<void()> check) { _bluetoothCheck = std::move(check); }
    // Ends the process (the default quits the event loop with the code).
    void setExitHandler(std::function<void(int)> handler) { _exit = std::move(handler); }

    HttpDnsManagerPort *httpDnsManager() const { return _httpDns.get(); }

    // Once at start, main window only: before the single-instance check, or once the root view
    // (the splash page) is made when the start shows the splash first.
    QCoro::Task<> init();
    // The start runs init() later: from now on whenInitFinished() waits for it.
    void expectInit();
    // Calls `then` once a running or expected init() has ended (in the same call stack as its
    // end, so that what follows starts at once), or at once when none is; never when `context`
    // has gone.
    void whenInitFinished(QObject *context, std::function<void()> then);
    // Once, from the splash page.
    QCoro::Task<> lazyAuthorInit();
    // A start step that failed (Global::init, the late start-up), as its log line says it; the
    // self-test fails on any.
    void noteStartFailure(const QString &text) { _startFailures.append(text); }
    const QStringList &startFailures() const { return _startFailures; }
    // Closes the customer screen when it is switched on (then waits 500 ms) and ends the process
    // with exit code 0.
    QCoro::Task<> exitApp();

private:
    QCoro::Task<> runSteps();

    InitSteps _steps;
    bool _initPending = false; // while init() runs or is expected
    QList<std::pair<QPointer<QObject>, std::function<void()>>> _afterInit;
    UsbPrinterManagerPort *_usbPrinter = nullptr;
    std::function<std::unique_ptr<HttpDnsManagerPort>()> _httpDnsFactory;
    std::unique_ptr<HttpDnsManagerPort> _httpDns;
    QStringList _httpDnsBootstrap;
    std::function<void()> _bluetoothCheck;
    std::function<void(int)> _exit;
    QStringList _startFailures;
};
