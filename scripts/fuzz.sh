#!/usr/bin/env bash
# Fuzzes the readers of outside bytes: builds the clang preset's libFuzzer targets (tests/fuzz/) and runs
# each for SECONDS (default 30) under AddressSanitizer and UBSan, as many at a time as there are cores
# (FUZZ_JOBS overrides). Without names, every target runs.
#
#     scripts/fuzz.sh [SECONDS] [TARGET...]        e.g. scripts/fuzz.sh 300 template save
#
# Each target starts from its seeds (tests/fuzz/corpus/<target>/, never written) and keeps what it finds
# in build/clang/fuzz/<target>/corpus/, so a later run goes on from there. A crash leaves the input as
# build/clang/fuzz/<target>/crash-* and the log as build/clang/fuzz/<target>.log; the script then exits 1.
# One line a target sums up the run: executions per second and libFuzzer's final coverage counts.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
if (($#)) && [[ $1 =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
cmake --preset clang >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
    mapfile -t targets <build/clang/tests/fuzz/targets.txt
fi
cmake --build --preset clang --target "${targets[@]/%/_fuzz}"

jobs=${FUZZ_JOBS:-$(nproc)}
out=build/clang/fuzz
mkdir -p "$out"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
    local t=$1 dir="$out/$1"
    mkdir -p "$dir/corpus"
    # -timeout: one input taking longer than this is a finding too (a hang on hostile input).
    local rc=0
    build/clang/tests/fuzz/"${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" "tests/fuzz/corpus/$t" \
        >"$out/$t.log" 2>&1 || rc=$?
    echo "$rc" >"$out/$t.rc"
}

summary() {
    local t=$1 status=$2 log="$out/$1.log" done_line execs
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
    execs=$(sed -n 's/^stat::average_exec_per_sec:[[:space:]]*//p' "$log" | tail -1)
    printf '%-12s %-6s exec/s %-7s %s\n' "$t" "$status" "${execs:-?}" \
        "$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*' <<<"$done_line" || echo "(no final counts)")"
}

declare -A pid_of=()
failed=()
finish() {
    local t=$1
    wait "${pid_of[$t]}" 2>/dev/null || true
    if [[ $(cat "$out/$t.rc" 2>/dev/null) == 0 ]]; then
        summary "$t" ok
    else
        summary "$t" FAILED
        failed+=("$t")
    fi
    unset "pid_of[$t]"
}

echo "fuzzing ${#targets[@]} targets for ${seconds} s each, ${jobs} at a time"
for t in "${targets[@]}"; do
    while ((${#pid_of[@]} >= jobs)); do
        # Reap whichever target ends first.
        wait -n || true
        for r in "${!pid_of[@]}"; do
            kill -0 "${pid_of[$r]}" 2>/dev/null || finish "$r"
        done
    done
    rm -f "$out/$t.rc"
    run_one "$t" &
    pid_of[$t]=$!
done
for r in "${!pid_of[@]}"; do finish "$r"; done

if ((${#failed[@]})); then
    for t in "${failed[@]}"; do
        echo "---- $t: $out/$t.log (last lines)"
        tail -40 "$out/$t.log"
    done
    echo "fuzz targets failed: ${failed[*]}"
    exit 1
fi
