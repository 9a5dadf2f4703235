#!/usr/bin/env bash
# Runs every end-to-end test N times in a row (20 unless given) while two busy loops keep two
# processors busy, and prints a table of passes and failures; exits 1 when any run failed. A
# test that needs a second try is a fault of the test or of the program: this finds it.
#
#   scripts/e2e-under-load.sh [-n RUNS] [-R REGEX] [-b BUILD_DIR]
#
# Runs on a built tree (build/ unless -b); the logs of every run go to
# BUILD_DIR/test-artifacts/e2e-under-load.log.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=20 regex='' build=build
while getopts n:R:b: option; do
    case $option in
    n) runs=$OPTARG ;;
    R) regex=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "usage: $0 [-n RUNS] [-R REGEX] [-b BUILD_DIR]" >&2
       exit 2 ;;
    esac
done

busy=()
stop_busy() {
    local pid
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap stop_busy EXIT
for _ in 1 2; do
    yes >/dev/null &
    busy+=($!)
done

selection=(-L e2e)
[[ -z "$regex" ]] || selection+=(-R "$regex")
mapfile -t tests < <(ctest --test-dir "$build" -N "${selection[@]}" | awk '/Test +#/ { print $3 }')
((${#tests[@]} > 0)) || { echo "no end-to-end tests in $build" >&2; exit 2; }
mkdir -p "$build/test-artifacts"
log=$build/test-artifacts/e2e-under-load.log
: >"$log"

declare -A passed failed seconds
for test in "${tests[@]}"; do
    passed[$test]=0 failed[$test]=0
    start=$SECONDS
    for ((run = 1; run <= runs; run++)); do
        echo "=== $test, run $run of $runs" >>"$log"
        if ctest --test-dir "$build" -R "^${test//./\\.}\$" --output-on-failure >>"$log" 2>&1
        then
            passed[$test]=$((passed[$test] + 1))
        else
            failed[$test]=$((failed[$test] + 1))
            echo "$test: run $run failed (see $log)"
        fi
    done
    seconds[$test]=$((SECONDS - start))
done

printf '\n%-32s %6s %6s %10s\n' test passed failed seconds
total=0
for test in "${tests[@]}"; do
    printf '%-32s %6d %6d %10d\n' "$test" "${passed[$test]}" "${failed[$test]}" "${seconds[$test]}"
    total=$((total + failed[$test]))
done
echo "$runs runs of each of ${#tests[@]} tests beside two busy loops: $total failed"
((total == 0))
