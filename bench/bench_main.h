#pragma once

// The main of a benchmark program whose code needs a Qt event loop (coroutines, timers, signals):
// one application for the whole run, then every benchmark the command line selects.

#include <QCoreApplication>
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
