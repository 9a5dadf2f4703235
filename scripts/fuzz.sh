#!/usr/bin/env bash
# Runs the fuzz targets of a QX_FUZZ build (build-fuzz unless QX_FUZZ_BUILD says otherwise),
# each from a working copy of its seed corpus, as many at a time as there are processors
# (QX_FUZZ_JOBS to choose). Each target's output is kept apart and printed whole, in the
# order of the targets, as soon as it and those before it are done.
#
#   scripts/fuzz.sh [-t SECONDS | -r RUNS] [-T SECONDS] [TARGET...]
#
# -t: total time per target (60 seconds unless set); -r: number of runs instead; -T: the time
# one input may take before it counts as a hang (10 seconds unless set; give a busy machine
# more).
#
# What a target finds (crash, hang, leak) is kept under <build>/fuzz-findings/<target>/ and
# the script fails (after the other targets have had their time); the input then goes to
# tests/fuzz/regressions/<target>/ as a test before the fault is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QX_FUZZ_BUILD:-build-fuzz}
jobs=${QX_FUZZ_JOBS:-$(nproc)}
limit=(-max_total_time=60)
hang=10
while getopts "t:r:T:" option; do
    case $option in
    t) limit=(-max_total_time="$OPTARG") ;;
    r) limit=(-runs="$OPTARG") ;;
    T) hang=$OPTARG ;;
    *) echo "usage: $0 [-t SECONDS | -r RUNS] [-T SECONDS] [TARGET...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
targets=("$@")
if ((${#targets[@]} == 0)); then
    for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
for target in "${targets[@]}"; do
    fuzzer="$build/tests/fuzz/${target}_fuzz"
    [[ -x "$fuzzer" ]] || { echo "no fuzzer $fuzzer (build the 'fuzzers' target)" >&2; exit 1; }
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The logs of this run alone, so that runs may overlap.
logs=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$logs"' EXIT

# One target; its output (without the lines for each new input) goes to its log, its exit
# status to <target>.status once it is done.
fuzz() {
    local target=$1 work="$build/fuzz-corpus/$1" findings="$build/fuzz-findings/$1"
    mkdir -p "$work" "$findings"
    local status=0
    "$build/tests/fuzz/${target}_fuzz" "${limit[@]}" -timeout="$hang" -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$work" "tests/fuzz/corpus/$target" \
        2>&1 | grep -vE '^#[0-9]+\s+(NEW|REDUCE)' >"$logs/$target.log" || status=$?
    echo "$status" >"$logs/$target.status"
}

# Prints the logs of the targets done, in order, up to the first one still running.
printed=0 failed=()
report() {
    while ((printed < ${#targets[@]})) && [[ -e "$logs/${targets[printed]}.status" ]]; do
        local target=${targets[printed]}
        echo "== $target"
        cat "$logs/$target.log"
        if [[ $(cat "$logs/$target.status") != 0 ]]; then
            echo "FAIL: $target found a fault; the input is in $build/fuzz-findings/$target" >&2
            failed+=("$target")
        fi
        printed=$((printed + 1))
    done
}

running=0
for target in "${targets[@]}"; do
    if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
        report
    fi
    fuzz "$target" &
    running=$((running + 1))
done
wait
report
if ((printed < ${#targets[@]})); then
    echo "FAIL: ${targets[printed]} ended without a status" >&2
    exit 1
fi
if ((${#failed[@]} > 0)); then
    echo "FAIL: ${failed[*]}" >&2
    exit 1
fi
