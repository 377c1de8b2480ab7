#!/usr/bin/env bash
# Installs what is needed, builds every test and runs them (headless), under AddressSanitizer and
# UndefinedBehaviorSanitizer: the `ci` preset (build-ci/), a unity build with line tables only.
# The benchmarks are not built here (CASHIER_BUILD_BENCH=OFF); any of them builds when named.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"
