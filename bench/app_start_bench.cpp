// Start time of the program: from process start to the first frame of the splash page.
// Target: BM_ProcessStartToFirstFrame at most 1.1x BM_BareQuickWindowStartToFirstFrame of the same run.
//
// BM_ProcessStartToFirstFrame runs the program itself with "--self-test": its first stage prints
// the moment of its splash's first frame on the monotonic clock, and the program exits once the
// root view has drawn too; the time is from the process start to that first moment. The bare
// window prints the same line. The *WholeRun cases time the same runs up to the process exit (the
// exit's teardown and the log's flush included).
// BM_RootViewFirstFrame measures the in-process part: loading the main window with its root view
// until the first frame is swapped.
//
// Target: BM_StartLanguageChain (a start in one language: the tables of its chain read at the first
// look-ups, the language's own table, and en_US once a key falls through) and
// BM_LanguageSwitch (the menu's switch to another language: the new table read at its first
// look-up) each within one 16 ms frame, with all seventeen tables complete. A start reads only
// its own chain: the other sixteen tables are never read.
//
// Target: BM_LoginFormOnScreen at most the splash page's wait (800 ms) plus 1.05x
// BM_BareQuickWindowFormOnScreen of the same run, with each renderer. Both run under an Xvfb
// server the bench starts on a free display, with Qt Quick's software renderer and with its
// default one (OpenGL through Mesa): the program with "--self-test-login" goes the whole road of
// a start (the start-up after the first frame, the splash page's wait, the login page) and prints
// the moment of the first frame with its login card on screen; the bare window with "--form"
// shows a comparable form (gradient, card, tabs, three fields, a drop-down, a button) and prints
// the same moment through the same mark (global/shown_frame_mark.h). Both runs read and write
// their settings in a folder of the bench's own, which a first, untimed run of the program fills
// (every timed start is a start of a device that has started before).
#include "bench_main.h"
#include "bench_targets.h"
#include "fake_clock.h"
#include "pub/widget/navigation/app_navigator.h"
#include "global/app_start.h"
#include "intl/messages.h"
#include "module/splash/splash_logic.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlError>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierPlugin)

namespace {
QString programFile()
{
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/cashier")).absoluteFilePath();
}

// An Xvfb server on a display no one uses (Xvfb picks it and names it on its output), for the
// whole run of the bench.
class VirtualScreen {
public:
    ~VirtualScreen() { stop(); }
    void stop()
    {
        if (_server.state() != QProcess::NotRunning) {
            _server.terminate();
            if (!_server.waitForFinished(5000))
                _server.kill();
            _server.waitForFinished(5000);
        }
    }
    // The display (":N"), or empty when no server could be started.
    QString display()
    {
        if (_tried)
            return _display;
        _tried = true;
        _server.setProcessChannelMode(QProcess::SeparateChannels);
        _server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!_server.waitForStarted(5000))
            return {};
        QByteArray out;
        while (!out.contains('\n') && _server.waitForReadyRead(10000))
            out += _server.readAllStandardOutput();
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (ok)
            _display = QStringLiteral(":%1").arg(number);
        return _display;
    }

private:
    QProcess _server;
    bool _tried = false;
    QString _display;
};

VirtualScreen &virtualScreen()
{
    static VirtualScreen screen;
    return screen;
}

// The settings folder of the bench's runs under the virtual screen.
const QTemporaryDir &benchHome()
{
    static QTemporaryDir home;
    return home;
}

// How a child runs: on the offscreen platform, or on the virtual screen with a renderer.
struct ChildScreen {
    bool virtualScreen = false;
    bool softwareRenderer = false;
};

std::optional<QProcessEnvironment> childEnvironment(const ChildScreen &screen)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!screen.virtualScreen) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
    const QString display = virtualScreen().display();
    if (display.isEmpty() || !benchHome().isValid())
        return std::nullopt;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (screen.softwareRenderer)
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    else
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    const QString home = benchHome().path();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    // No running cashier of the machine answers the instance check.
    env.insert(QStringLiteral("CASHIER_INSTANCE_KEY"),
               QStringLiteral("cashier-app-start-bench-%1").arg(QCoreApplication::applicationPid()));
    return env;
}

// Runs `program` to its end; the moment of the first frame it reported, if it did.
std::optional<std::chrono::steady_clock::time_point> runOnce(const QString &program, const QStringList &arguments,
                                                             const QProcessEnvironment &env,
                                                             std::chrono::steady_clock::time_point *started,
                                                             std::chrono::steady_clock::time_point *exited)
{
    static const QByteArray mark("self-test: first frame at ");
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setProcessEnvironment(env);
    *started = std::chrono::steady_clock::now();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(5000);
        fprintf(stderr, "%s\n", process.readAllStandardError().constData());
        return std::nullopt;
    }
    *exited = std::chrono::steady_clock::now();
    const QByteArray out = process.readAllStandardOutput();
    const qsizetype at = out.indexOf(mark);
    bool ok = false;
    const qint64 frameNs = at < 0 ? 0 : out.mid(at + mark.size()).split(' ').value(0).toLongLong(&ok);
    if (!ok)
        return std::chrono::steady_clock::time_point{};
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(frameNs));
}

// Runs the program until its first frame once per iteration. With `toFirstFrame` an iteration's
// time ends at the first frame the child reports; otherwise at its exit. With `warmUp` one
// untimed run goes first.
void runProgram(benchmark::State &state, const QString &program, const QStringList &arguments, bool toFirstFrame,
                ChildScreen screen = {}, bool warmUp = false)
{
    if (!QFileInfo::exists(program)) {
        state.SkipWithError("the program is not built");
        return;
    }
    const std::optional<QProcessEnvironment> env = childEnvironment(screen);
    if (!env) {
        state.SkipWithError("no Xvfb server could be started (scripts/setup.sh installs xvfb)");
        return;
    }
    std::chrono::steady_clock::time_point started, exited;
    // A short run checks the road, not the figure: no warm-up run there.
    if (warmUp && !cashier_bench::shortMode() && !runOnce(program, arguments, *env, &started, &exited)) {
        state.SkipWithError("the start failed");
        return;
    }
    for (auto _ : state) {
        const auto frame = runOnce(program, arguments, *env, &started, &exited);
        if (!frame) {
            state.SkipWithError("the start failed");
            return;
        }
        const auto exited = std::chrono::steady_clock::now();
        if (!toFirstFrame) {
            state.SetIterationTime(std::chrono::duration<double>(exited - started).count());
            continue;
        }
        if (*frame == std::chrono::steady_clock::time_point{}) {
            state.SkipWithError("the program did not report its first frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*frame - started).count());
    }
}

QString bareWindowFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/bare_quick_window");
}

void BM_ProcessStartToFirstFrame(benchmark::State &state)
{
    runProgram(state, programFile(), {QStringLiteral("--self-test")}, true);
}

void BM_BareQuickWindowStartToFirstFrame(benchmark::State &state)
{
    runProgram(state, bareWindowFile(), {}, true);
}

// The same bare window showing the splash page's text in the language the program starts in when
// none is stored (简体中文): a text in Chinese costs the font look-up of a fallback font, which
// the program's first frame pays as well.
void BM_BareQuickWindowSplashTextStartToFirstFrame(benchmark::State &state)
{
    const Messages::Table *zh = Messages::instance().table(QStringLiteral("zh_CN"));
    runProgram(state, bareWindowFile(), {zh ? zh->value(QStringLiteral("startPage")) : QString()}, true);
}

void BM_ProcessWholeRun(benchmark::State &state)
{
    runProgram(state, programFile(), {QStringLiteral("--self-test")}, false);
}

void BM_BareQuickWindowWholeRun(benchmark::State &state)
{
    runProgram(state, bareWindowFile(), {}, false);
}
// --benchmark_enable_random_interleaving=true interleaves their repetitions (same machine load).
BENCHMARK(BM_BareQuickWindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(benchIterations(10))->Repetitions(benchRepetitions(3));
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(benchIterations(10))->Repetitions(benchRepetitions(3));
BENCHMARK(BM_BareQuickWindowSplashTextStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(benchIterations(10))->Repetitions(benchRepetitions(3));
BENCHMARK(BM_BareQuickWindowWholeRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(benchIterations(10))->Repetitions(benchRepetitions(3));
BENCHMARK(BM_ProcessWholeRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(benchIterations(10))->Repetitions(benchRepetitions(3));

// The login form on screen, under the virtual screen with the renderer named by the case.
void BM_LoginFormOnScreen(benchmark::State &state, bool softwareRenderer)
{
    runProgram(state, programFile(), {QStringLiteral("--self-test-login")}, true, {true, softwareRenderer}, true);
}

void BM_BareQuickWindowFormOnScreen(benchmark::State &state, bool softwareRenderer)
{
    runProgram(state, bareWindowFile(), {QStringLiteral("--form")}, true, {true, softwareRenderer}, true);
}
BENCHMARK_CAPTURE(BM_BareQuickWindowFormOnScreen, software, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(benchIterations(5))->Repetitions(benchRepetitions(5));
BENCHMARK_CAPTURE(BM_LoginFormOnScreen, software, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(benchIterations(5))->Repetitions(benchRepetitions(5));
BENCHMARK_CAPTURE(BM_BareQuickWindowFormOnScreen, default, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(benchIterations(5))->Repetitions(benchRepetitions(5));
BENCHMARK_CAPTURE(BM_LoginFormOnScreen, default, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(benchIterations(5))->Repetitions(benchRepetitions(5));

void BM_RootViewFirstFrame(benchmark::State &state)
{
    // The splash page's timer never runs out: every iteration shows the splash page.
    FakeClock clock;
    for (auto _ : state) {
        QQmlEngine engine;
        AppStart::prepareEngine(engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Cashier/qml/Main.qml")));
        std::unique_ptr<QObject> root(component.create());
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        if (!window) {
            for (const QQmlError &e : component.errors())
                fprintf(stderr, "%s\n", qPrintable(e.toString()));
            state.SkipWithError("the root view failed to load");
            return;
        }
        QEventLoop loop;
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        window->show();
        loop.exec();
        state.PauseTiming();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RootViewFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(10));

// The language tables a start and a switch read, from the program's resources. The language is
// the case's argument: its index in Messages::languages().
QString benchLanguageTable(benchmark::State &state)
{
    const Messages::Language &language = Messages::languages().at(state.range(0));
    state.SetLabel(language.table.toStdString());
    return language.table;
}

void BM_StartLanguageChain(benchmark::State &state)
{
    const Messages::Language &language = Messages::languages().at(state.range(0));
    benchLanguageTable(state);
    qsizetype keys = 0;
    for (auto _ : state) {
        const std::unique_ptr<Messages> messages = Messages::fromFolder(QStringLiteral(":/Cashier/intl"));
        messages->setLocale(language.languageCode, language.countryCode);
        // The splash text, then a key no table holds: the whole chain is read.
        benchmark::DoNotOptimize(messages->lookUp(QStringLiteral("startPage")));
        benchmark::DoNotOptimize(messages->find(QStringLiteral("no such key")));
        const Messages::Table *own = messages->table(language.table);
        keys = own ? own->size() : 0;
    }
    state.counters["keys"] = double(keys);
}

void BM_LanguageSwitch(benchmark::State &state)
{
    const Messages::Language &language = Messages::languages().at(state.range(0));
    benchLanguageTable(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto messages = Messages::fromFolder(QStringLiteral(":/Cashier/intl"));
        messages->setLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        benchmark::DoNotOptimize(messages->lookUp(QStringLiteral("startPage")));
        state.ResumeTiming();
        messages->setLocale(language.languageCode, language.countryCode);
        benchmark::DoNotOptimize(messages->lookUp(QStringLiteral("logout")));
        state.PauseTiming();
        messages.reset();
        state.ResumeTiming();
    }
}
// zh_CN, en_US, ja_JP, th_TH, ar_SA, de_DE, ug_CN.
BENCHMARK(BM_StartLanguageChain)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Arg(4)->Arg(5)->Arg(9)->Arg(11)->Arg(16);
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(4)->Arg(5)->Arg(9)->Arg(11)->Arg(16);
} // namespace

CASHIER_BENCH_PROGRAM_MAIN(argc, argv)
{
    // Offscreen unless a platform is set, test paths.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    std::vector<BenchTarget> targets{
        {"process start to first frame / a bare Qt Quick window's", "x",
         [](const BenchFigures &f) {
             return f.seconds("BM_ProcessStartToFirstFrame") / f.seconds("BM_BareQuickWindowStartToFirstFrame");
         },
         1.1},
        {"process start to first frame / a bare window's showing the splash text (shown, no target)", "x",
         [](const BenchFigures &f) {
             return f.seconds("BM_ProcessStartToFirstFrame") / f.seconds("BM_BareQuickWindowSplashTextStartToFirstFrame");
         },
         std::numeric_limits<double>::infinity()},
        {"whole run to the exit / a bare Qt Quick window's (shown, no target)", "x",
         [](const BenchFigures &f) { return f.seconds("BM_ProcessWholeRun") / f.seconds("BM_BareQuickWindowWholeRun"); },
         std::numeric_limits<double>::infinity()}};
    // The login form on screen: within the splash page's wait plus 1.05x the bare form (the median
    // of the repetitions), and the same drawn from the least repetition of each (shown): what runs
    // before the wait begins and after it ends costs hardly more than the bare form's whole start.
    constexpr double loginOverBare = 1.05;
    for (const std::string renderer : {"software", "default"}) {
        const std::string login = "BM_LoginFormOnScreen/" + renderer;
        const std::string bare = "BM_BareQuickWindowFormOnScreen/" + renderer;
        targets.push_back({"login form on screen, " + renderer + " renderer (median) / wait + 1.05x bare form", "ms",
                           [login](const BenchFigures &f) { return f.seconds(login) * 1e3; }, 0,
                           [bare](const BenchFigures &f) { return SplashLogic::delayMs + loginOverBare * f.seconds(bare) * 1e3; }});
        targets.push_back({"login form on screen, " + renderer + " renderer (min) / wait + 1.05x bare (shown)", "ms",
                           [login](const BenchFigures &f) { return f.minSeconds(login) * 1e3; }, 0,
                           [bare](const BenchFigures &f) { return SplashLogic::delayMs + loginOverBare * f.minSeconds(bare) * 1e3; }});
        targets.push_back({"login form on screen, " + renderer + " renderer, less the wait / bare form (shown)", "x",
                           [login, bare](const BenchFigures &f) {
                               return (f.seconds(login) * 1e3 - SplashLogic::delayMs) / (f.seconds(bare) * 1e3);
                           },
                           std::numeric_limits<double>::infinity()});
    }
    // A start's and a switch's table reads, each within one 16 ms frame.
    for (const int index : {0, 1, 4, 5, 9, 11, 16}) {
        const std::string table = Messages::languages().at(index).table.toStdString();
        targets.push_back(caseTimeTarget("a start's language chain read, " + table, "BM_StartLanguageChain/" + std::to_string(index), "ms", 16));
        if (index != 0)
            targets.push_back(caseTimeTarget("a switch from zh_CN to " + table + " reads its table", "BM_LanguageSwitch/" + std::to_string(index), "ms", 16));
    }
    const int code = runBenchmarksWithTargets(argc, argv, targets);
    virtualScreen().stop();
    return code;
}
