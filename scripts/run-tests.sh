#!/usr/bin/env bash
# Installs what is missing, builds every test (and the benchmarks, so that they cannot break unseen)
# under AddressSanitizer and UBSan with GCC and runs the tests; does the same with clang, whose build
# also holds the fuzz targets, but for the whole-process flows; fuzzes every reader of outside bytes for
# 30 seconds; and runs the base library's threaded tests under ThreadSanitizer. The optimised build is
# scripts/run-app.sh's: the same sources with other flags, left out here because it took a fifth of the
# build time on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
started=$SECONDS
step() { echo "== $1 ($((SECONDS - started)) s in)"; }
step "GCC: AddressSanitizer + UBSan"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"
step "clang: AddressSanitizer + UBSan"
cmake --preset clang >/dev/null
cmake --build --preset clang -j"$jobs"
# The whole-process flows (label "flow": scripts, journeys, crash trials) ran in the GCC build above.
ctest --preset clang -j"$jobs" -LE flow
step "fuzzing"
scripts/fuzz.sh 30
step "ThreadSanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs"
TSAN_OPTIONS=halt_on_error=1 ctest --preset tsan -j"$jobs"
step "done"
