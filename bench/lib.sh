#!/usr/bin/env bash
# Sourced by the whole-process benchmarks (startup.sh, hidpi_startup.sh, goals.sh), with the
# script's own arguments [RUNS] [BUILD_DIR]: the common opening and one measured run.
#
# After sourcing: the working folder is the repository root, RUNS and BUILD hold the arguments
# (15 runs and build/ by default), PROGRAM is the program, SAMPLES a folder removed at exit.
# shellcheck disable=SC2034  # the variables are for the scripts that source this
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
RUNS=${1:-15}
BUILD=${2:-build}
PROGRAM=$BUILD/app/qx-link-2-settings
command -v /usr/bin/time >/dev/null || { echo "GNU time is missing (scripts/deps.sh)" >&2; exit 1; }
SAMPLES=$(mktemp -d)
trap 'rm -rf "$SAMPLES"' EXIT

# Exits unless every named binary is built.
require_built() {
    local binary
    for binary in "$@"; do
        [[ -x "$binary" ]] || { echo "missing $binary: build first" >&2; exit 1; }
    done
}

# Runs a command once, as NAME: sets RUN_WALL (seconds, from the clock), RUN_CPU (seconds,
# user + system, from the shell's accounting of its children) and RUN_RSS (peak KiB, from GNU
# time); its standard error goes to $SAMPLES/stderr. Exits, showing that standard error, when
# the command fails or has not ended after RUN_LIMIT seconds (120 by default).
measured_run() {
    local name=$1 start end
    shift
    start=$(date +%s%N)
    RUN_CPU=$( (timeout "${RUN_LIMIT:-120}" /usr/bin/time -f '%M' -o "$SAMPLES/rss" "$@" >/dev/null 2>"$SAMPLES/stderr" || exit 1
        times) | tail -n1 | awk '{ n = split($0, t, /[ms ]+/); print 60 * t[1] + t[2] + 60 * t[3] + t[4] }') ||
        { echo "$name failed" >&2; cat "$SAMPLES/stderr" >&2; exit 1; }
    end=$(date +%s%N)
    RUN_WALL=$(echo "($end - $start) / 1000000000" | bc -l)
    RUN_RSS=$(tail -n1 "$SAMPLES/rss")
}

# The median of a column of a sample file in $SAMPLES.
median() {
    sort -g <(cut -d' ' -f"$2" "$SAMPLES/$1") | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
