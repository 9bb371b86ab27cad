#!/usr/bin/env bash
# Installs what is missing, builds every test under AddressSanitizer and UBSan with GCC and runs them
# all, does the same with clang (whose build also holds the fuzz targets) and fuzzes every reader of
# outside bytes for 30 seconds, runs the base library's threaded tests under ThreadSanitizer, and builds
# the optimised app and benchmarks (what scripts/run-app.sh builds) so that they cannot break unseen.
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
ctest --preset clang -j"$jobs"
step "fuzzing"
scripts/fuzz.sh 30
step "ThreadSanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs"
TSAN_OPTIONS=halt_on_error=1 ctest --preset tsan -j"$jobs"
step "optimised build"
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
step "done"
