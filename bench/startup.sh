#!/usr/bin/env bash
# Whole-process start-up: the program, quitting at its first idle moment after the supporter
# has built its windows (QX_BENCH_QUIT=ready), against the bare Qt window of bench/ (same menu
# bar and photograph, maximised, quitting at its first idle moment after its first paint).
# Runs them interleaved on Qt's offscreen platform and under Xvfb with openbox, and prints the
# medians and the ratios program/bare of wall time, CPU time (user + system) and peak RSS;
# "popups" is the program after opening every circle's popup pinned (QX_BENCH_QUIT=popups).
#
#   bench/startup.sh [RUNS] [BUILD_DIR]      (defaults: 15 runs, build/)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${2:-build}
program=$build/app/qx-link-2-settings
bare=$build/bench/bare-window
for binary in "$program" "$bare"; do
    [[ -x "$binary" ]] || { echo "missing $binary: build first" >&2; exit 1; }
done
command -v /usr/bin/time >/dev/null || { echo "GNU time is missing (scripts/deps.sh)" >&2; exit 1; }

samples=$(mktemp -d)
trap 'rm -rf "$samples"' EXIT

# One run: appends "wall cpu rss_kb" to the named sample file. Wall time from the clock, CPU
# time (user + system, in milliseconds) from the shell's accounting of its children, peak RSS
# from GNU time.
measure() {
    local name=$1
    shift
    local start end cpu
    start=$(date +%s%N)
    cpu=$( (/usr/bin/time -f '%M' -o "$samples/rss" "$@" >/dev/null 2>&1 || exit 1; times) |
        tail -n1 | awk '{ n = split($0, t, /[ms ]+/); print 60 * t[1] + t[2] + 60 * t[3] + t[4] }') ||
        { echo "$name failed" >&2; exit 1; }
    end=$(date +%s%N)
    echo "$(echo "($end - $start) / 1000000000" | bc -l) $cpu $(cat "$samples/rss")" >>"$samples/$name"
}

median() { # column of a sample file
    sort -g <(cut -d' ' -f"$2" "$samples/$1") | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

report() {
    local platform=$1
    printf '%-10s %-8s %9s %9s %10s\n' "$platform" "" "wall s" "CPU s" "RSS MB"
    local name wall cpu rss
    for name in bare program popups; do
        wall=$(median "$platform.$name" 1)
        cpu=$(median "$platform.$name" 2)
        rss=$(median "$platform.$name" 3)
        printf '%-10s %-8s %9.3f %9.3f %10.1f\n' "" "$name" "$wall" "$cpu" "$(echo "$rss / 1024" | bc -l)"
    done
    local bw bc br
    bw=$(median "$platform.bare" 1)
    bc=$(median "$platform.bare" 2)
    br=$(median "$platform.bare" 3)
    for name in program popups; do
        printf '%-10s %-8s %8.2fx %8.2fx %+9.1f MB (%.2fx)\n' "" "$name/bare" \
            "$(echo "$(median "$platform.$name" 1) / $bw" | bc -l)" \
            "$(echo "$(median "$platform.$name" 2) / $bc" | bc -l)" \
            "$(echo "($(median "$platform.$name" 3) - $br) / 1024" | bc -l)" \
            "$(echo "$(median "$platform.$name" 3) / $br" | bc -l)"
    done
}

run_platform() {
    local platform=$1 i
    for ((i = 0; i < runs; i++)); do
        measure "$platform.bare" "$bare"
        QX_BENCH_QUIT=ready measure "$platform.program" "$program"
        QX_BENCH_QUIT=popups measure "$platform.popups" "$program"
    done
    report "$platform"
}

echo "$runs interleaved runs each; medians"
QT_QPA_PLATFORM=offscreen run_platform offscreen

# shellcheck source=../scripts/xsession.sh
source scripts/xsession.sh
start_xsession
trap 'stop_xsession; rm -rf "$samples"' EXIT
QT_QPA_PLATFORM=xcb run_platform xvfb
