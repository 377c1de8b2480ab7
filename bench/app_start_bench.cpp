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
#include "bench_targets.h"
#include "fake_clock.h"
#include "global/app_navigator.h"
#include "global/app_start.h"
#include "intl/messages.h"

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
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>

Q_IMPORT_QML_PLUGIN(CashierPlugin)

namespace {
QString programFile()
{
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/cashier")).absoluteFilePath();
}

// Runs the program until its first frame once per iteration. With `toFirstFrame` an iteration's
// time ends at the first frame the child reports; otherwise at its exit.
void runProgram(benchmark::State &state, const QString &program, const QStringList &arguments, bool toFirstFrame)
{
    if (!QFileInfo::exists(program)) {
        state.SkipWithError("the program is not built");
        return;
    }
    static const QByteArray mark("self-test: first frame at ");
    for (auto _ : state) {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        const auto started = std::chrono::steady_clock::now();
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the start failed");
            return;
        }
        const auto exited = std::chrono::steady_clock::now();
        if (!toFirstFrame) {
            state.SetIterationTime(std::chrono::duration<double>(exited - started).count());
            continue;
        }
        const QByteArray out = process.readAllStandardOutput();
        const qsizetype at = out.indexOf(mark);
        bool ok = false;
        const qint64 frameNs = at < 0 ? 0 : out.mid(at + mark.size()).split(' ').value(0).toLongLong(&ok);
        if (!ok) {
            state.SkipWithError("the program did not report its first frame");
            return;
        }
        const auto frame = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(frameNs));
        state.SetIterationTime(std::chrono::duration<double>(frame - started).count());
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
BENCHMARK(BM_BareQuickWindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(3);
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(3);
BENCHMARK(BM_BareQuickWindowSplashTextStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(3);
BENCHMARK(BM_BareQuickWindowWholeRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(3);
BENCHMARK(BM_ProcessWholeRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(3);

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
BENCHMARK(BM_RootViewFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless a platform is set, test paths.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    return runBenchmarksWithTargets(
        argc, argv,
        {{"process start to first frame / a bare Qt Quick window's", "x",
          [](const BenchFigures &f) {
              return f.seconds("BM_ProcessStartToFirstFrame") / f.seconds("BM_BareQuickWindowStartToFirstFrame");
          },
          1.1},
         {"process start to first frame / a bare window's showing the splash text (shown, no target)", "x",
          [](const BenchFigures &f) {
              return f.seconds("BM_ProcessStartToFirstFrame")
                  / f.seconds("BM_BareQuickWindowSplashTextStartToFirstFrame");
          },
          std::numeric_limits<double>::infinity()},
         {"whole run to the exit / a bare Qt Quick window's (shown, no target)", "x",
          [](const BenchFigures &f) {
              return f.seconds("BM_ProcessWholeRun") / f.seconds("BM_BareQuickWindowWholeRun");
          },
          std::numeric_limits<double>::infinity()}});
}
