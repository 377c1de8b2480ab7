// Start time of the program: from process start to the first frame of the splash page.
// Target: BM_ProcessStartToFirstFrame at most 1.1x BM_BareQuickWindowStartToFirstFrame of the same run.
//
// BM_ProcessStartToFirstFrame runs the program itself with "--self-test", which exits as soon as
// the root view (the splash page) has drawn its first frame; the time is the whole process run.
// BM_RootViewFirstFrame measures the in-process part: loading the main window with its root view
// until the first frame is swapped.
#include "bench_targets.h"
#include "fake_clock.h"
#include "global/app_navigator.h"
#include "global/app_start.h"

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

Q_IMPORT_QML_PLUGIN(CashierPlugin)

namespace {
QString programFile()
{
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/cashier")).absoluteFilePath();
}

// Runs the program until its first frame once per iteration.
void runToFirstFrame(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    if (!QFileInfo::exists(program)) {
        state.SkipWithError("the program is not built");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the start failed");
            return;
        }
    }
}

void BM_ProcessStartToFirstFrame(benchmark::State &state)
{
    runToFirstFrame(state, programFile(), {QStringLiteral("--self-test")});
}

void BM_BareQuickWindowStartToFirstFrame(benchmark::State &state)
{
    runToFirstFrame(state, QCoreApplication::applicationDirPath() + QStringLiteral("/bare_quick_window"), {});
}
// --benchmark_enable_random_interleaving=true interleaves their repetitions (same machine load).
BENCHMARK(BM_BareQuickWindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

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
          1.1}});
}
