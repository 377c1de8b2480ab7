#pragma once

// Targets of a benchmark program, checked against the figures of the same run: the console output
// as usual, then one line per target with its figure, its limit and whether it was met.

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

private:
    static std::string nameOf(const Run &run)
    {
        return run.run_name.args.empty() ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
    }
    std::map<std::string, std::vector<double>> _seconds;
    std::map<std::string, double> _counters;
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

// Runs the benchmarks the command line selects, then prints the targets; exits 0 either way
// (a benchmark reports, it does not gate).
inline int runBenchmarksWithTargets(int argc, char **argv, const std::vector<BenchTarget> &targets)
{
    benchmark::Initialize(&argc, argv);
    BenchFigures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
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
    std::fflush(stdout);
    return 0;
}

// The main of a benchmark program that needs no application object, taking its targets.
#define CASHIER_BENCHMARK_MAIN(...)                                                                                 \
    int main(int argc, char **argv)                                                                                 \
    {                                                                                                               \
        return runBenchmarksWithTargets(argc, argv, std::vector<BenchTarget>{__VA_ARGS__});                         \
    }
