#pragma once

// Work that each forked child of a test program (tests/support/test_main.cpp) would repeat the
// same way, done once by the runner before its first fork instead: the children find its result
// in the memory they start with. The work must make no Qt object and start no thread (the runner
// has neither when it forks), and its result must be what each child would have made itself.
//
//     CASHIER_DO_BEFORE_FORKING(PinyinDictionary, &PinyinService::parseBuiltInAssetAhead);
//
// at namespace scope, in a source linked into the program as an object (a static library's
// member that nothing refers to is left out, and its registration with it). A run in one process
// (a single case, `--cashier_in_process`) does the work as well, before its first case.

namespace cashier_tests {
// Registers `work`; true, for the macro's static.
bool doBeforeForking(void (*work)());
} // namespace cashier_tests

#define CASHIER_DO_BEFORE_FORKING(Name, work)                                                      \
    [[maybe_unused]] static const bool cashierDoBeforeForking_##Name = ::cashier_tests::doBeforeForking(work)
