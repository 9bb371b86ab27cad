#!/usr/bin/env bash
# Crash trials: kills the app with SIGKILL at random moments while a script saves and renames works,
# unlocks parts and writes preferences, then checks what the killed run left against what it had
# reported (each report line is printed only once its write is on the disk; app/AppScriptSteps.h):
#   - every work reported saved opens, under its own number;
#   - no file is torn: nothing was moved aside as corrupt, and the checking run reads everything;
#   - no number is given twice: a number reported for a new work was never reported before;
#   - a reported rename, unlock or preference is there (or a later one of the same kind);
#   - the work counter and the unlock list are never behind a work on disk (the app's check-data).
# Each run begins by checking what the previous kill left, so a trial costs one start of the app. The
# data folder is replaced every 10 trials (so the locked parts do not run out).
#
#   tests/crash/crash-trials.sh [-n TRIALS] [-s SEED] [-k] APP
#     -n  number of trials (default 300), -s  random seed (default: the process id), -k  keep the folder
set -uo pipefail
trials=300 seed=$$ keep=0
while getopts "n:s:k" opt; do
    case $opt in
    n) trials=$OPTARG ;;
    s) seed=$OPTARG ;;
    k) keep=1 ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
app=${1:?usage: crash-trials.sh [-n TRIALS] [-s SEED] [-k] APP}
RANDOM=$seed
work=$(mktemp -d "${TMPDIR:-/tmp}/zd-crash-XXXXXX")
((keep)) || trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
problems=0
fail() {
    echo "trial $trial: $*"
    problems=$((problems + 1))
}

# The actions of trial $1 (names and preference values carry the trial and round, so later is larger).
actions() {
    local t=$1 r
    for ((r = 1; r <= 25; r++)); do
        local stamp=$((t * 100 + r))
        echo "unlock-part"
        echo "save-work"
        echo "rename-work last n$stamp"
        echo "set-pref CrashTrialValue $stamp"
        if ((r % 3 == 0)); then echo "rename-work 1 n$stamp"; fi
    done
}
# Lines of a run's output that were written whole (a kill may cut the last one).
whole_lines() { if [ -s "$1" ] && [ "$(tail -c1 "$1" | od -An -c | tr -d ' ')" != '\n' ]; then sed '$d' "$1"; else cat "$1"; fi; }

# Checks the reports of the previous run ($1) against the check printed at the start of this one ($2).
verify() {
    local reported=$1 checked=$2
    # check-data prints "checked" when it passed; else the run stopped with its reasons on stderr.
    grep -q '^checked$' "$checked" || { fail "the check failed: $(grep -v '^\[' "$checked.err" | tail -2)"; return; }
    # Works reported saved: there and readable.
    while read -r _ _ n; do
        grep -q "^work $n " "$checked" || fail "work $n was reported saved but is not in the folder"
        grep -q "^work $n unreadable$" "$checked" && fail "work $n was reported saved but does not open"
        if grep -qx "$n" "$folder/numbers"; then fail "number $n was given twice"; fi
        echo "$n" >>"$folder/numbers"
    done < <(grep '^saved work ' "$reported")
    # The last rename of each work that was reported: that name or a later one.
    while read -r n name; do
        now=$(grep "^work $n " "$checked" | cut -d' ' -f3-)
        [[ $now =~ ^n([0-9]+)$ ]] && ((BASH_REMATCH[1] >= ${name#n})) ||
            fail "work $n was reported renamed $name but is named \"$now\""
    done < <(grep '^renamed work ' "$reported" | awk '{last[$3] = $4} END {for (n in last) print n, last[n]}')
    for id in $(grep '^unlocked ' "$reported" | cut -d' ' -f2); do
        grep -q "^unlocks.* $id\( \|$\)" "$checked" || fail "part $id was reported unlocked but is not in the list"
    done
    local want now
    want=$(grep '^pref CrashTrialValue ' "$reported" | tail -1 | cut -d' ' -f3)
    now=$(grep '^pref CrashTrialValue ' "$checked" | tail -1 | cut -d' ' -f3)
    if [ -n "$want" ] && ! { [[ $now =~ ^[0-9]+$ ]] && ((now >= want)); }; then
        fail "the preference was reported as $want but reads \"$now\""
    fi
    local corrupt
    corrupt=$(find "$folder" -name '*.corrupt-*' | head -3)
    [ -z "$corrupt" ] || fail "a torn file was moved aside: $corrupt"
}

# One run of the app on the current folder; $1: the script, $2: its output, $3: seconds before the kill
# once its check is done (empty: let it finish).
run() {
    rm -f "$2" "$2.err" # so that the wait below never reads the previous run's output
    XDG_CONFIG_HOME="$folder/config" "$app" --script "$1" --data-dir "$folder/data" >"$2" 2>"$2.err" &
    local pid=$! i
    if [ -n "$3" ]; then
        for ((i = 0; i < 6000; i++)); do
            grep -q '^checked$' "$2" 2>/dev/null && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.01
        done
        sleep "$3"
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
}

check_script="$work/check.script"
printf 'report-data CrashTrialValue\ncheck-data\n' >"$check_script"
finish_folder() {
    run "$check_script" "$folder/final.out" ""
    whole_lines "$folder/last.out" >"$folder/reported"
    verify "$folder/reported" "$folder/final.out"
}

# Calibration: how long a whole run of the actions takes here, to spread the kills over it.
folder="$work/calibrate"
mkdir -p "$folder"
{ cat "$check_script"; echo "frames 1"; actions 0; } >"$folder/run.script"
# From the end of the check (the "checked" line) to the end of the run: the time the actions take.
XDG_CONFIG_HOME="$folder/config" "$app" --script "$folder/run.script" --data-dir "$folder/data" \
    >"$folder/run.out" 2>"$folder/run.out.err" &
pid=$!
for ((i = 0; i < 60000; i++)); do
    grep -q '^checked$' "$folder/run.out" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.001
done
started=$(date +%s%N)
wait "$pid"
span_ms=$((($(date +%s%N) - started) / 1000000))
((span_ms > 50)) || span_ms=50
saved=$(grep -c '^saved work ' "$folder/run.out")
((saved == 25)) || { echo "the calibration run saved $saved works, not 25:"; tail -5 "$folder/run.out.err"; exit 1; }
echo "the actions of a whole run (25 works saved) take about $span_ms ms here"

kills=0 total_saved=0 total_unlocked=0 torn_writes=0
for ((trial = 1; trial <= trials; trial++)); do
    if (((trial - 1) % 10 == 0)); then
        ((trial > 1)) && finish_folder
        folder="$work/folder-$(((trial - 1) / 10))"
        mkdir -p "$folder/data" "$folder/config"
        : >"$folder/numbers"
        : >"$folder/last.out"
    fi
    { cat "$check_script"; echo "frames 1"; actions "$trial"; } >"$folder/run.script"
    # Anywhere in the actions, and a few runs past their end.
    delay_ms=$(((RANDOM * 32768 + RANDOM) % (span_ms * 11 / 10)))
    run "$folder/run.script" "$folder/run.out" "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    # A temporary file of a write that the kill cut short (the next start removes it).
    torn_writes=$((torn_writes + $(find "$folder" -name '.*.tmp-*' | wc -l)))
    whole_lines "$folder/last.out" >"$folder/reported"
    verify "$folder/reported" "$folder/run.out"
    n_saved=$(grep -c '^saved work ' "$folder/run.out")
    total_saved=$((total_saved + n_saved))
    total_unlocked=$((total_unlocked + $(grep -c '^unlocked ' "$folder/run.out")))
    ((n_saved < 25)) && kills=$((kills + 1))
    # What this run reported is checked by the next run, not counting the check's own lines.
    sed '1,/^checked$/d' "$folder/run.out" >"$folder/last.out"
done
finish_folder
echo "$trials trials (seed $seed): $kills killed before the end of their actions, $total_saved works" \
    "reported saved, $total_unlocked parts unlocked, $torn_writes writes cut short by a kill"
if ((problems)); then
    echo "crash trials: $problems problems"
    exit 1
fi
echo "crash trials: no loss"
