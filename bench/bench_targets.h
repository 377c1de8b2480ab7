#pragma once

// Targets of a benchmark program, checked against the figures of the same run: the console output
// as usual, then one line per target with its figure, its limit and whether it was met.

#include "bench_programs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

class BenchFigures : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                _errors.push_back(nameOf(run) + ": " + run.error_message);
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            const std::string key = nameOf(run);
            _seconds[key].push_back(run.real_accumulated_time / double(run.iterations));
            for (const auto &[counter, value] : run.counters)
                _counters[key + ":" + counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds per iteration of the case "BM_Name" or "BM_Name/arg" (the median of its
    // repetitions); NaN when it did not run.
    double seconds(const std::string &name) const
    {
        const auto it = _seconds.find(name);
        if (it == _seconds.end() || it->second.empty())
            return std::numeric_limits<double>::quiet_NaN();
        std::vector<double> values = it->second;
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    // The least seconds per iteration of the case's repetitions; NaN when it did not run.
    double minSeconds(const std::string &name) const
    {
        const auto it = _seconds.find(name);
        if (it == _seconds.end() || it->second.empty())
            return std::numeric_limits<double>::quiet_NaN();
        return *std::min_element(it->second.begin(), it->second.end());
    }
    // The last value of a user counter of the case; NaN when it did not run.
    double counter(const std::string &name, const std::string &counterName) const
    {
        const auto it = _counters.find(name + ":" + counterName);
        return it == _counters.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
    }
    // "case: message" of each case that stopped with an error.
    const std::vector<std::string> &errors() const { return _errors; }

private:
    static std::string nameOf(const Run &run)
    {
        return run.run_name.args.empty() ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
    }
    std::map<std::string, std::vector<double>> _seconds;
    std::map<std::string, double> _counters;
    std::vector<std::string> _errors;
};

// One target: its figure (NaN when a case it needs did not run) must stay at or below `limit`, or
// at or below the figure of `limitOf` when that is set (a limit drawn from an anchor of the run), or
// reach it when `atLeast` (a rate such as MB/s or frames per second).
struct BenchTarget {
    std::string what;
    std::string unit;
    std::function<double(const BenchFigures &)> figure;
    double limit;
    std::function<double(const BenchFigures &)> limitOf = {};
    bool atLeast = false;
};

// The median time of one case ("BM_Name" or "BM_Name/arg") in `unit`: "ms", "us" or "ns".
inline BenchTarget caseTimeTarget(std::string what, std::string caseName, std::string unit, double limit)
{
    const double scale = unit == "ms" ? 1e3 : unit == "us" ? 1e6 : 1e9;
    return {std::move(what), std::move(unit),
            [caseName = std::move(caseName), scale](const BenchFigures &f) { return f.seconds(caseName) * scale; }, limit};
}

// A user counter of one case that must reach `limit` (throughput).
inline BenchTarget caseCounterAtLeastTarget(std::string what, std::string caseName, std::string counterName,
                                            std::string unit, double limit)
{
    BenchTarget target{std::move(what), std::move(unit),
                       [caseName = std::move(caseName), counterName = std::move(counterName)](const BenchFigures &f) {
                           return f.counter(caseName, counterName);
                       },
                       limit};
    target.atLeast = true;
    return target;
}

// A user counter of one case that must stay at or below `limit`.
inline BenchTarget caseCounterTarget(std::string what, std::string caseName, std::string counterName, std::string unit,
                                     double limit)
{
    BenchTarget target = caseCounterAtLeastTarget(std::move(what), std::move(caseName), std::move(counterName),
                                                  std::move(unit), limit);
    target.atLeast = false;
    return target;
}

// Runs the benchmarks the command line selects, then prints the targets. A missed target does not
// fail the program (a benchmark reports, it does not gate); a case that stopped with an error does
// (exit 1), and so does a command line the library does not take.
inline int runBenchmarksWithTargets(int argc, char **argv, const std::vector<BenchTarget> &targets)
{
    std::vector<std::string> added = cashier_bench::addedArguments(argc, argv);
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), added.size(), nullptr);
    for (size_t i = 0; i < added.size(); ++i)
        arguments[(argc > 0 ? 1 : 0) + i] = added[i].data();
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    if (cashier_bench::shortMode())
        std::printf("short mode: every case once, the largest sizes cut; the targets are not judged\n");
    BenchFigures figures;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&figures);
    benchmark::Shutdown();
    std::printf("\n%-72s %12s %12s  %s\n", "target", "figure", "limit", "result");
    for (const BenchTarget &t : targets) {
        const double value = t.figure(figures);
        const double limit = t.limitOf ? t.limitOf(figures) : t.limit;
        const bool met = t.atLeast ? value >= limit : value <= limit;
        const char *result = std::isnan(value) || std::isnan(limit) ? "not measured" : met ? "met" : "NOT MET";
        std::printf("%-72s %9.3f %-2s %s%8.3f %-2s  %s\n", t.what.c_str(), value, t.unit.c_str(), t.atLeast ? ">" : " ",
                    limit, t.unit.c_str(), result);
    }
    for (const std::string &error : figures.errors())
        std::printf("error in %s\n", error.c_str());
    // In the one program build a program whose file registered no case, or whose names no longer
    // select its cases, would otherwise pass having measured nothing.
    if (cashier_bench::currentProgram() && ran == 0)
        std::printf("no case ran\n");
    std::fflush(stdout);
    return figures.errors().empty() && !(cashier_bench::currentProgram() && ran == 0) ? 0 : 1;
}

// The main of a benchmark program that needs no application object, taking its targets.
#define CASHIER_BENCHMARK_MAIN(...)                                                                                 \
    CASHIER_BENCH_PROGRAM_MAIN(argc, argv)                                                                          \
    {                                                                                                               \
        return runBenchmarksWithTargets(argc, argv, std::vector<BenchTarget>{__VA_ARGS__});                         \
    }
