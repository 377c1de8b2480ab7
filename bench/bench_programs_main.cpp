// The one program of all benchmark programs (CASHIER_BENCH_ONE_PROGRAM): runs the program named by
// its first argument with the rest of the command line, as that program's own main would.
//
//     cashier_benches goods_catalogue_bench --benchmark_filter=BM_BarcodeLookUp
//     cashier_benches --list
#include "bench_programs.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

// Cases named alike in two files: each file's program would run the other's too. Printed; true
// when `program` has one.
bool benchProgramSharesACaseName(const cashier_bench::Program &program)
{
    std::map<std::string, std::string> fileOfFunction;
    for (const cashier_bench::Program &p : cashier_bench::programs())
        for (const std::string &name : p.cases) {
            const std::string function = name.substr(0, name.find('/'));
            const auto [it, added] = fileOfFunction.emplace(function, p.name);
            if (!added && it->second != p.name && (p.name == program.name || it->second == program.name)) {
                std::fprintf(stderr, "%s: the case %s is also registered by %s; give it another name\n",
                             program.name.c_str(), function.c_str(), p.name == program.name ? it->second.c_str() : p.name.c_str());
                return true;
            }
        }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view wanted = argc > 1 ? std::string_view(argv[1]) : std::string_view();
    if (wanted == "--list") {
        for (const cashier_bench::Program &p : cashier_bench::programs())
            std::printf("%s\n", p.name.c_str());
        return 0;
    }
    if (!cashier_bench::casesAwaitingTheirMain().empty()) {
        std::fprintf(stderr, "cases registered after their file's main (%s first): a file's main comes last\n",
                     cashier_bench::casesAwaitingTheirMain().front().c_str());
        return 1;
    }
    for (const cashier_bench::Program &p : cashier_bench::programs()) {
        if (p.name != wanted)
            continue;
        if (benchProgramSharesACaseName(p))
            return 1;
        cashier_bench::currentProgram() = &p;
        // The program sees itself as started by its own name, with its own arguments after it.
        return p.main(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "usage: %s <benchmark program> [flags] | --list%s%s\n", argc > 0 ? argv[0] : "cashier_benches",
                 wanted.empty() ? "" : "\nno benchmark program is named ", std::string(wanted).c_str());
    return 2;
}
