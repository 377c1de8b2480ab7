#pragma once

// The main of a benchmark program whose code needs a Qt event loop (coroutines, timers, signals):
// one application for the whole run, then every benchmark the command line selects, then the
// program's targets (bench_targets.h), which each macro takes as its arguments (BenchTarget values,
// caseTimeTarget(...) and the like).

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "bench_targets.h"

// The arguments that start this benchmark program again (a child run of its own): none for a
// program of its own, its name in the one program of all benchmarks.
inline QStringList benchProgramArguments()
{
    if (const cashier_bench::Program *program = cashier_bench::currentProgram())
        return {QString::fromStdString(program->name)};
    return {};
}

// A QML module's static plugin, imported by the file that draws its views. The one program of all
// benchmarks imports each once for all of its files (a second import in a unity batch would define
// the same names twice).
#ifdef CASHIER_BENCH_ONE_PROGRAM
#define CASHIER_BENCH_IMPORT_QML_PLUGIN(plugin)
#else
#define CASHIER_BENCH_IMPORT_QML_PLUGIN(plugin) Q_IMPORT_QML_PLUGIN(plugin)
#endif

#define CASHIER_QT_BENCHMARK_MAIN(...)                                                                              \
    CASHIER_BENCH_PROGRAM_MAIN(argc, argv)                                                                          \
    {                                                                                                               \
        QCoreApplication app(argc, argv);                                                                           \
        return runBenchmarksWithTargets(argc, argv, std::vector<BenchTarget>{__VA_ARGS__});                         \
    }

// The same for benchmarks that draw views: offscreen unless a platform is set, test paths.
#define CASHIER_GUI_BENCHMARK_MAIN(...)                                                                             \
    CASHIER_BENCH_PROGRAM_MAIN(argc, argv)                                                                          \
    {                                                                                                               \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                                          \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                \
        QStandardPaths::setTestModeEnabled(true);                                                                   \
        QGuiApplication app(argc, argv);                                                                            \
        return runBenchmarksWithTargets(argc, argv, std::vector<BenchTarget>{__VA_ARGS__});                         \
    }

// An application whose program files (settings store, logs) go to test paths under a temporary
// HOME, never the user's own folders: the home is set before the application exists, the
// application's data folder made once it does. Lives as long as the benchmark's main.
class TempHomeApplication {
public:
    TempHomeApplication(int &argc, char **argv)
        : _homeSet(useAsHome(_home))
        , _app(argc, argv)
    {
        QCoreApplication::setApplicationName(QStringLiteral("cashier-bench"));
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }

private:
    static bool useAsHome(const QTemporaryDir &home)
    {
        qputenv("HOME", home.path().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        return true;
    }

    QTemporaryDir _home;
    [[maybe_unused]] bool _homeSet; // only orders the home before the application
    QCoreApplication _app;
};

// The same for benchmarks that write the program's files.
#define CASHIER_TEMP_HOME_BENCHMARK_MAIN(...)                                                                       \
    CASHIER_BENCH_PROGRAM_MAIN(argc, argv)                                                                          \
    {                                                                                                               \
        TempHomeApplication app(argc, argv);                                                                        \
        return runBenchmarksWithTargets(argc, argv, std::vector<BenchTarget>{__VA_ARGS__});                         \
    }
