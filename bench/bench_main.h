#pragma once

// The main of a benchmark program whose code needs a Qt event loop (coroutines, timers, signals):
// one application for the whole run, then every benchmark the command line selects.

#include <QCoreApplication>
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
