#!/usr/bin/env bash
# Runs the fuzz targets of a QX_FUZZ build (build-fuzz unless QX_FUZZ_BUILD says otherwise),
# one after the other, each from a working copy of its seed corpus.
#
#   scripts/fuzz.sh [-t SECONDS | -r RUNS] [-T SECONDS] [TARGET...]
#
# -t: total time per target (60 seconds unless set); -r: number of runs instead; -T: the time
# one input may take before it counts as a hang (10 seconds unless set; give a busy machine
# more).
#
# What a target finds (crash, hang, leak) is kept under <build>/fuzz-findings/<target>/ and
# the script fails; the input then goes to tests/fuzz/regressions/<target>/ as a test before
# the fault is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QX_FUZZ_BUILD:-build-fuzz}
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

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
    fuzzer="$build/tests/fuzz/${target}_fuzz"
    [[ -x "$fuzzer" ]] || { echo "no fuzzer $fuzzer (build the 'fuzzers' target)" >&2; exit 1; }
    work="$build/fuzz-corpus/$target" findings="$build/fuzz-findings/$target"
    mkdir -p "$work" "$findings"
    echo "== $target"
    "$fuzzer" "${limit[@]}" -timeout="$hang" -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" "tests/fuzz/corpus/$target" 2>&1 |
        grep --line-buffered -vE '^#[0-9]+\s+(NEW|REDUCE)' || {
        echo "FAIL: $target found a fault; the input is in $findings" >&2
        exit 1
    }
done
