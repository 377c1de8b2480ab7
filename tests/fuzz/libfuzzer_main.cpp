// One fuzz target (CASHIER_FUZZ_TARGET) as a libFuzzer program: libFuzzer chooses the inputs and
// finds crashes, leaks, hangs and oracle failures (a trap). Built with CASHIER_LIBFUZZER:
//
//   build-fuzz/tests/fuzz/fuzz_records -dict=... corpus-dir tests/data/fuzz/records
#include "fuzz_session.h"
#include "fuzz_targets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// Lives until the process ends: libFuzzer leaves through exit(), after which Qt's application
// object can no longer be taken down.
FuzzSession *g_session = nullptr;
const FuzzTargets::Target *g_target = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_target = FuzzTargets::find(CASHIER_FUZZ_TARGET);
    if (!g_target) {
        std::fprintf(stderr, "no fuzz target %s\n", CASHIER_FUZZ_TARGET);
        std::abort();
    }
    g_session = new FuzzSession(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    g_session->run(*g_target, std::string_view(reinterpret_cast<const char *>(data), size));
    return 0;
}
