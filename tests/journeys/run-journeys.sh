#!/usr/bin/env bash
# Runs the users' journeys (tests/journeys/NN-*.script, in order, on one data folder that starts
# empty, so that a later journey finds what an earlier one left): first headless, then again in a real
# window under Xvfb with the accelerated (OpenGL) renderer users get, and compares every screenshot of
# the two runs within a small tolerance (tools/png-diff).
#   run-journeys.sh APP PNG_DIFF OUT_DIR [JOURNEY...]
# Screenshots and logs stay in OUT_DIR/headless and OUT_DIR/window. ZD_JOURNEY_WINDOW=0 skips the
# window run (for pictures only: the run then fails). Without xvfb-run the window run is
# reported as skipped and the run fails (the test command installs Xvfb through scripts/setup.sh).
set -uo pipefail
app=$(realpath "$1") diff=$(realpath "$2") out=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
journeys=()
if (($#)); then for j in "$@"; do journeys+=("$(realpath "$j")"); done; else journeys=("$here"/[0-9][0-9]-*.script); fi
size=${ZD_JOURNEY_SIZE:-540x960} # the journeys' picture sizes are those of 540 x 960
export SDL_AUDIODRIVER=dummy
failed=0

# One pass: every journey in order on a fresh data folder; $1 is headless or window.
pass() {
    local mode=$1 dir="$out/$1" j name started ms
    rm -rf "$dir"
    mkdir -p "$dir/data" "$dir/config" "$dir/home"
    for j in "${journeys[@]}"; do
        name=$(basename "$j" .script)
        local extra=()
        [ "$mode" = window ] && extra=(--window)
        # A journey may name options of its own on a line "# options: ..." (e.g. --debug-ads).
        read -ra opts <<<"$(sed -n 's/^# options: //p' "$j" | head -1)"
        extra+=("${opts[@]}")
        started=$(date +%s%N)
        # A home of its own: exported pictures land in its Pictures/Zandoro.
        (cd "$dir" && HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" LIBGL_DEBUG=verbose \
            "$app" --script "$j" --size "$size" --data-dir "$dir/data" "${extra[@]}" >"$name.out" 2>"$name.err")
        local code=$?
        ms=$((($(date +%s%N) - started) / 1000000))
        if ((code == 0)); then
            echo "$mode $name: passed in $ms ms"
        else
            echo "$mode $name: FAILED (exit $code) in $ms ms: $(grep -v '^\[\|^libGL' "$dir/$name.err" | tail -3)"
            failed=1
        fi
        if [ "$mode" = window ] && ! grep -q "MESA-LOADER: dlopen" "$dir/$name.err"; then
            echo "window $name: no OpenGL driver was loaded: the window did not get the accelerated renderer"
            failed=1
        fi
    done
}

mkdir -p "$out"
out=$(realpath "$out")
if [ "${ZD_JOURNEYS_IN_XVFB:-}" = 1 ]; then
    export SDL_VIDEODRIVER=x11 # the window of the X server xvfb-run started, whatever the caller set
    pass window
    exit $failed
fi
pass headless
if ! command -v xvfb-run >/dev/null; then
    echo "window: skipped, xvfb-run is missing (scripts/setup.sh installs it)"
    exit 1
fi
if [ "${ZD_JOURNEY_WINDOW:-1}" = 0 ]; then
    echo "window: skipped (ZD_JOURNEY_WINDOW=0)"
    exit 1
fi
ZD_JOURNEYS_IN_XVFB=1 xvfb-run -a -s "-screen 0 1600x2100x24" "$0" "$app" "$diff" "$out" "${journeys[@]}" |
    grep '^window' || failed=1
[ "${PIPESTATUS[0]}" -eq 0 ] || failed=1
shots=0
for shot in "$out"/headless/*.png; do
    [ -e "$shot" ] || continue
    shots=$((shots + 1))
    other="$out/window/$(basename "$shot")"
    if [ ! -e "$other" ]; then
        echo "compare $(basename "$shot"): the window run has no such screenshot"
        failed=1
    else
        "$diff" "$shot" "$other" --max-mean 3 --max-share 2 | sed "s|^$out/||;s|^|compare |"
        [ "${PIPESTATUS[0]}" -eq 0 ] || failed=1
    fi
done
echo "journeys: ${#journeys[@]} journeys, $shots screenshots compared"
if ((failed)); then
    echo "journeys: failed"
    exit 1
fi
echo "journeys: passed headless and in the window"
