#pragma once

#include "utils/seam_entry.h"

#include "global/single_instance_guard.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QVariantMap>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class QGuiApplication;
class QQuickWindow;
class QWindow;
class SubWindowChannel;
class SubScreenWidgetState;

// The customer-screen window's arguments: its id and the decoded argument map.
struct CustomerWindowArgs {
    int windowId = 0;
    QVariantMap arguments;
};

namespace StartArguments {
// True when the entries (the arguments after the program's name) hold at least two entries and
// the first is "multi_window".
bool isCustomerWindow(const QStringList &entries);
// The window id (a decimal integer) and the JSON object of the third entry ("" or "..." stand for
// an empty map). The error text says what is wrong.
std::expected<CustomerWindowArgs, QString> parseCustomerWindow(const QStringList &entries);
} // namespace StartArguments

// The program's start: decides whether this process is the main window or the customer screen,
// runs the start-up in order and shows the window.
class AppStart : public QObject {
    Q_OBJECT
public:
    enum class Outcome { mainWindow, customerWindow, secondInstance };

    struct Options {
        QStringList entries;       // arguments after the program's name
        // "--self-test": the start as a real one runs it (no instance check), up to the login page;
        // see runProcess.
        bool selfTest = false;
        QString instanceKey = SingleInstanceGuard::defaultKey();
        // Where log lines go: exception lines to the exception log, the others with their type.
        std::function<void(const QString &text, bool exception)> log;
        // The main window's splash page is built first: in place of Global::init the start
        // settles only the splash text's language before the single-instance check, and
        // Global::init runs once the root view is made, without waiting for its first frame.
        bool initAfterRootView = false;
    };

    // Steps of other services run during the start, when set.
    struct Hooks {
        std::function<QCoro::Task<>()> packageInfo;   // read the package information
        std::function<QCoro::Task<>()> settleBaseUrl; // the server base URL of this run
    };
    static void setHooks(Hooks hooks);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    explicit AppStart(Options options, QObject *parent = nullptr);
    ~AppStart() override;

    // Runs the start-up up to the choice of window.
    QCoro::Task<Outcome> start();
    CustomerWindowArgs customerArgs() const { return _customer; }
    SingleInstanceGuard *guard() const { return _guard.get(); }

    // Loads the main window and its root view; nullptr when the root view failed.
    QQuickWindow *showMainWindow(QQmlEngine &engine);
    // Global::init as the start runs it: a failure is logged and the start goes on.
    QCoro::Task<> runGlobalInit();
    // Loads the customer-screen window; nullptr when it failed (the process then ends non-zero).
    QQuickWindow *showCustomerWindow(QQmlEngine &engine, const QString &linkName);
    SubScreenWidgetState *customerState() const { return _subState; }

    // Installs the program's own services in the start: the settings file as the shell's
    // settings, the lower layers' seams (AppServiceHooks), the package information hook and the
    // device identity step of the main window.
    static void installServices();

    // The whole process: error filter, plugins, start-up, window, event loop. Returns the exit code.
    // `splash`: the first stage's splash window (launch/launcher.h), hidden once the main window
    // has drawn its first frame; null when none was drawn.
    static int runProcess(QGuiApplication &app, QWindow *splash = nullptr);
    // Hides `splash` after `window`'s first frame (queued: that frame is on screen by then).
    static void hideSplashAfterFirstFrame(QQuickWindow *window, QWindow *splash);
    // Prepares an engine as the program's own windows need it: the certificate policy of its
    // loads and the import path of the program's QML module.
    static void prepareEngine(QQmlEngine &engine);
    // The main window's root view.
    static QUrl mainWindowUrl();

    // The self-test's verdict once the login page is on screen: the start steps that failed and
    // every seam whose state differs from the seam manifest's (an installed seam that is not set, a
    // seam absent on this platform that is, a seam the manifest does not list), and every start attribute
    // (StartAttributes::missing) the first stage did not set; empty when it passes.
    static QStringList selfTestProblems(const QStringList &startFailures, const SeamEntries &live,
                                        const QStringList &missingStartAttributes);
    // The self-test's exit code for those problems: 0 with none, 1 otherwise.
    static int selfTestExitCode(const QStringList &problems) { return problems.isEmpty() ? 0 : 1; }
    // The self-test's merchant API: a closed port on this machine, so that no request waits.
    static constexpr const char *selfTestBaseUrl = "http://127.0.0.1:9/";
    // The self-test fails when the login page has not shown by then.
    static constexpr int selfTestLoginTimeoutMs = 50000;

private:
    void log(const QString &text, bool exception);
    // The self-test's requests reach nobody and its network steps do not wait (runProcess).
    static void pointSelfTestAtNothing();
    QCoro::Task<Outcome> mainWindowMode();
    // Ends the start (with _outcome set) when another instance runs.
    QCoro::Task<> singleInstanceCheck();

    Options _options;
    std::optional<Outcome> _outcome;
    CustomerWindowArgs _customer;
    std::unique_ptr<SingleInstanceGuard> _guard;
    QPointer<QQuickWindow> _mainWindow;
    std::unique_ptr<QObject> _root;
    SubWindowChannel *_channel = nullptr;
    SubScreenWidgetState *_subState = nullptr;
};
