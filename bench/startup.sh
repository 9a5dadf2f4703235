#!/usr/bin/env bash
# Whole-process start-up: the program, quitting at its first idle moment after the supporter
# has built its windows (QX_BENCH_QUIT=ready), against the bare Qt window of bench/ (same menu
# bar and photograph, maximised, quitting at its first idle moment after its first paint).
# Runs them interleaved on Qt's offscreen platform and under Xvfb with openbox, and prints the
# medians and the ratios program/bare of wall time, CPU time (user + system) and peak RSS;
# "popups" is the program after opening every circle's popup pinned (QX_BENCH_QUIT=popups).
#
#   bench/startup.sh [RUNS] [BUILD_DIR]      (defaults: 15 runs, build/)
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
bare=$BUILD/bench/bare-window
require_built "$PROGRAM" "$bare"

# One run: appends "wall cpu rss_kb" to the named sample file (CPU time in seconds).
measure() {
    local name=$1
    shift
    measured_run "$name" "$@"
    echo "$RUN_WALL $RUN_CPU $RUN_RSS" >>"$SAMPLES/$name"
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
    for ((i = 0; i < RUNS; i++)); do
        measure "$platform.bare" "$bare"
        QX_BENCH_QUIT=ready measure "$platform.program" "$PROGRAM"
        QX_BENCH_QUIT=popups measure "$platform.popups" "$PROGRAM"
    done
    report "$platform"
}

echo "$RUNS interleaved runs each; medians"
QT_QPA_PLATFORM=offscreen run_platform offscreen

# shellcheck source=../scripts/xsession.sh
source scripts/xsession.sh
start_xsession
trap 'stop_xsession; rm -rf "$SAMPLES"' EXIT
QT_QPA_PLATFORM=xcb run_platform xvfb
