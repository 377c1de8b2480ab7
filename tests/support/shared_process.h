#pragma once

// Every test case runs in a process of its own, so that the singletons and the settings a case
// leaves behind never reach the next one. A case pays for that: its process builds again what the
// first use of Qt Quick builds once (the QML types, the compiled components, the glyph caches),
// often half the CPU time of a flow case. A fixture whose cases leave nothing that a later case of
// it could meet (they reset what they change, or only read the process-wide state) may let the
// runner (tests/support/test_main.cpp) run them one after another in one process:
//
//     CASHIER_CASES_SHARE_A_PROCESS(QuickMealStateTest);
//
// after the fixture, at namespace scope. It names the fixture (a parameterised one: its suite
// without the instantiation's prefix). The runner still reports each case by name, starts a fresh
// process for the cases that follow one that crashed or hung, and runs a case given alone in a
// process of its own; `--cashier_no_sharing` (or CASHIER_NO_SHARING=1) gives every case its own
// process again, to tell a fault of a case from one it met through its neighbour.

namespace cashier_tests {
// Marks the fixture; true, for the macro's static.
bool markCasesShareAProcess(const char *fixture);
} // namespace cashier_tests

#define CASHIER_CASES_SHARE_A_PROCESS(Fixture)                                                     \
    [[maybe_unused]] static const bool cashierCasesShareAProcess_##Fixture =                       \
        ::cashier_tests::markCasesShareAProcess(#Fixture)
