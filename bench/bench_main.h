#pragma once

// The main of a benchmark program whose code needs a Qt event loop (coroutines, timers, signals):
// one application for the whole run, then every benchmark the command line selects.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#define CASHIER_QT_BENCHMARK_MAIN()                                                                          \
    int main(int argc, char **argv)                                                                         \
    {                                                                                                       \
        QCoreApplication app(argc, argv);                                                                   \
        return runBenchmarks(argc, argv);                                                                   \
    }

// The same for benchmarks that draw views: offscreen unless a platform is set, test paths.
#define CASHIER_GUI_BENCHMARK_MAIN()                                                                         \
    int main(int argc, char **argv)                                                                         \
    {                                                                                                       \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                        \
        QStandardPaths::setTestModeEnabled(true);                                                           \
        QGuiApplication app(argc, argv);                                                                    \
        return runBenchmarks(argc, argv);                                                                   \
    }

// The same for benchmarks that write the program's files (settings store, logs): test paths under a
// temporary HOME, never the user's own folders.
#define CASHIER_TEMP_HOME_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char **argv)                                                                         \
    {                                                                                                       \
        QTemporaryDir home;                                                                                 \
        qputenv("HOME", home.path().toUtf8());                                                              \
        QStandardPaths::setTestModeEnabled(true);                                                           \
        QCoreApplication app(argc, argv);                                                                   \
        QCoreApplication::setApplicationName(QStringLiteral("cashier-bench"));                              \
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));                   \
        return runBenchmarks(argc, argv);                                                                   \
    }
