#!/usr/bin/env bash
# Installs what is needed, builds every test and runs them (headless), under AddressSanitizer and
# UndefinedBehaviorSanitizer: the `ci` preset (build-ci/), a unity build without debug information.
# The benchmarks are built too, as one program (bench/bench_programs.h), and each runs once in short
# mode as a test of its own (label "bench"): it checks that the benchmark loads and measures, not
# its targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# A build that runs out of disk fails at a link; the free space at the start tells why.
echo "test.sh: $(df -h --output=avail . | tail -1 | tr -d ' ') free on the build's disk"
start=$SECONDS
cmake --preset ci
# One compile more than there are cores: the generators, the links and the archive steps wait on
# the disk and leave a core idle that a third compile fills (each takes at most 1.3 GB).
cmake --build --preset ci -j "$((jobs + 1))"
echo "test.sh: configure and build took $((SECONDS - start)) s on $jobs cores"
# A CTest job runs a few suites, each case in a process of its own (cmake/CashierTestJobs.cmake);
# the cases' own tally and the failed ones follow CTest's summary.
# One job more than there are cores: the cases wait on sockets and the event loop for about a fifth
# of their time, which on two cores a third job fills (15 % less time there).
status=0
start=$SECONDS
ctest --preset ci -j "$((jobs + 1))" || status=$?
echo "test.sh: the tests took $((SECONDS - start)) s"
log=build-ci/Testing/Temporary/LastTest.log
if [ -f "$log" ]; then
  awk '/^\[  CASES   \] [0-9]+ ran:/ { ran += $4; passed += $6; skipped += $8; failed += $10; disabled += $12 }
       /^\[ CASE FAILED \]/ { sub(/^\[ CASE FAILED \] /, ""); failures = failures "  " $0 "\n" }
       END { printf "Test cases: %d ran, %d passed, %d skipped, %d failed, %d disabled\n", ran, passed, skipped, failed, disabled
             if (failures != "") printf "Failed test cases:\n%s", failures }' "$log"
  # Why each failed case failed: the CI log keeps only its end, so GoogleTest's failure lines
  # (a few lines each, at most 40 a case) are repeated here, last.
  awk '/^\[ RUN      \] / { name = $4; n = 0; keep = 0; buf = "" }
       / Failure$|^Expected|^  Actual|^Value of|^Which is|^ +Which is|^  Expected|^Failed|ERROR: AddressSanitizer|runtime error:/ { keep = 4 }
       keep > 0 && n < 40 { buf = buf "    " $0 "\n"; n++; keep-- }
       /^\[  FAILED  \] [^ ]+( \(|: )/ && buf != "" { printf "Why %s failed:\n%s", name, buf; buf = "" }' "$log"
fi
exit "$status"
