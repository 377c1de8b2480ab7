#pragma once

// How a benchmark program starts, in both of its builds:
//
// - One program per *_bench.cpp (the release builds): each file's main macro defines `main`.
// - All of them in one program, `cashier_benches <name> [flags]` (CASHIER_BENCH_ONE_PROGRAM, the
//   sanitized test build, which runs each once in short mode as a test): the sources compile in a
//   few unity batches and link once, where fifty programs each paid for their link. Each file's main
//   macro registers that main under the file's name instead, with the cases the file registered
//   before it (a file's BENCHMARK lines come before its main, and a translation unit initialises its
//   statics in order), and the program runs only that file's cases.
//
// Short mode (environment CASHIER_BENCH_SHORT=1, as the tests run them): every case runs once, the
// largest sizes are cut (benchSize), and what cannot run cheaply is skipped with its reason
// (benchSkippedInShortMode). The targets are printed as usual; the run only shows that the program
// loads and measures: it fails on a crash or on a case's error, never on a target.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace cashier_bench {

inline bool shortMode()
{
    static const bool on = [] {
        const char *value = std::getenv("CASHIER_BENCH_SHORT");
        return value && *value && std::string_view(value) != "0";
    }();
    return on;
}

using ProgramMain = int (*)(int, char **);

struct Program {
    std::string name;
    ProgramMain main = nullptr;
    // The names the file's cases were registered under ("BM_Name", "BM_Name/capture").
    std::vector<std::string> cases = {};
};

inline std::vector<Program> &programs()
{
    static std::vector<Program> all;
    return all;
}

// Cases registered since the last program's main: the next main to register takes them.
inline std::vector<std::string> &casesAwaitingTheirMain()
{
    static std::vector<std::string> cases;
    return cases;
}

// The program that runs now (one program build only; null in a program of its own).
inline const Program *&currentProgram()
{
    static const Program *current = nullptr;
    return current;
}

inline ::benchmark::internal::Benchmark *caseOfThisFile(::benchmark::internal::Benchmark *benchmark, const char *name)
{
    casesAwaitingTheirMain().emplace_back(name);
    return benchmark;
}

// The program's name from its source file: ".../goods_catalogue_bench.cpp" -> "goods_catalogue_bench".
inline std::string programNameOf(std::string_view file)
{
    if (const size_t slash = file.find_last_of("/\\"); slash != std::string_view::npos)
        file.remove_prefix(slash + 1);
    if (const size_t dot = file.find('.'); dot != std::string_view::npos)
        file = file.substr(0, dot);
    return std::string(file);
}

inline bool registerProgram(const char *file, ProgramMain main)
{
    programs().push_back({programNameOf(file), main, std::move(casesAwaitingTheirMain())});
    casesAwaitingTheirMain().clear();
    return true;
}

// The arguments a program adds to its own before the benchmark library reads them: in short mode
// one iteration a case (given first, so that a flag on the command line still wins); in the one
// program build, when the command line selects no cases itself, the cases of the file that runs.
inline std::vector<std::string> addedArguments(int argc, char **argv)
{
    std::vector<std::string> added;
    if (shortMode())
        added.emplace_back("--benchmark_min_time=0");
    const Program *program = currentProgram();
    if (!program)
        return added;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--benchmark_filter="))
            return added;
    std::string filter = "--benchmark_filter=^(";
    for (size_t i = 0; i < program->cases.size(); ++i)
        filter += (i ? "|" : "") + program->cases[i];
    // A file without cases selects none (a filter that matches no name).
    filter += program->cases.empty() ? "$^)" : ")(/|$)";
    added.push_back(std::move(filter));
    return added;
}

} // namespace cashier_bench

// A case's fixed count of iterations, repetitions or least time, and its size: one iteration and
// one repetition in short mode, and `shortSize` instead of `size`.
inline benchmark::IterationCount benchIterations(benchmark::IterationCount iterations)
{
    return cashier_bench::shortMode() ? 1 : iterations;
}
inline int benchRepetitions(int repetitions)
{
    return cashier_bench::shortMode() ? 1 : repetitions;
}
// The library takes no zero least time: in short mode a microsecond, which one iteration exceeds.
inline double benchMinTime(double seconds)
{
    return cashier_bench::shortMode() ? 1e-6 : seconds;
}
inline double benchWarmUpTime(double seconds)
{
    return cashier_bench::shortMode() ? 0 : seconds;
}
inline int64_t benchSize(int64_t size, int64_t shortSize)
{
    return cashier_bench::shortMode() ? shortSize : size;
}

// A case's arguments (->ArgsProduct({benchArgs({100, 1000, 5000})})): only the first in short mode.
inline std::vector<int64_t> benchArgs(std::vector<int64_t> args)
{
    if (cashier_bench::shortMode() && args.size() > 1)
        args.resize(1);
    return args;
}

// In short mode a case that cannot run cheaply (another server to start, minutes of real time)
// runs an empty loop instead and says why; true then, and the case returns at once.
inline bool benchSkippedInShortMode(benchmark::State &state, const char *reason)
{
    if (!cashier_bench::shortMode())
        return false;
    std::printf("skipped in short mode: %s\n", reason);
    state.SetLabel("skipped in short mode");
    for (auto _ : state)
        state.SetIterationTime(0);
    return true;
}

#define CASHIER_BENCH_CONCAT2(a, b) a##b
#define CASHIER_BENCH_CONCAT(a, b) CASHIER_BENCH_CONCAT2(a, b)

// The head of a benchmark program's main, followed by its body:
//     CASHIER_BENCH_PROGRAM_MAIN(argc, argv) { ... return runBenchmarksWithTargets(argc, argv, targets); }
#ifdef CASHIER_BENCH_ONE_PROGRAM
#define CASHIER_BENCH_PROGRAM_MAIN(argc, argv)                                                                      \
    CASHIER_BENCH_PROGRAM_MAIN_AS(CASHIER_BENCH_CONCAT(cashierBenchProgramMain, __COUNTER__), argc, argv)
#define CASHIER_BENCH_PROGRAM_MAIN_AS(function, argc, argv)                                                         \
    static int function(int, char **);                                                                              \
    [[maybe_unused]] static const bool CASHIER_BENCH_CONCAT(function, Registered) =                                 \
        ::cashier_bench::registerProgram(__FILE__, &function);                                                      \
    static int function(int argc, char **argv)

// The library's registration macros, the same but noting each case as one of this file's. The
// others are not used here; in this build they stop the compile rather than register a case that
// no program would run.
#undef BENCHMARK
#define BENCHMARK(...)                                                                                              \
    BENCHMARK_PRIVATE_DECLARE(_benchmark_) = (::cashier_bench::caseOfThisFile(                                      \
        ::benchmark::internal::RegisterBenchmarkInternal(                                                           \
            new ::benchmark::internal::FunctionBenchmark(#__VA_ARGS__, &__VA_ARGS__)),                              \
        #__VA_ARGS__))
#undef BENCHMARK_CAPTURE
#define BENCHMARK_CAPTURE(func, test_case_name, ...)                                                                \
    BENCHMARK_PRIVATE_DECLARE(func) = (::cashier_bench::caseOfThisFile(                                             \
        ::benchmark::internal::RegisterBenchmarkInternal(new ::benchmark::internal::FunctionBenchmark(              \
            #func "/" #test_case_name, [](::benchmark::State &st) { func(st, __VA_ARGS__); })),                     \
        #func "/" #test_case_name))
#undef BENCHMARK_TEMPLATE
#define BENCHMARK_TEMPLATE(...) static_assert(false, "bench_programs.h: BENCHMARK_TEMPLATE is not noted per file")
#undef BENCHMARK_F
#define BENCHMARK_F(...) static_assert(false, "bench_programs.h: BENCHMARK_F is not noted per file")
#undef BENCHMARK_REGISTER_F
#define BENCHMARK_REGISTER_F(...) static_assert(false, "bench_programs.h: BENCHMARK_REGISTER_F is not noted per file")
#undef BENCHMARK_MAIN
#define BENCHMARK_MAIN() static_assert(false, "bench_programs.h: use CASHIER_BENCHMARK_MAIN")
#else
#define CASHIER_BENCH_PROGRAM_MAIN(argc, argv) int main(int argc, char **argv)
#endif
