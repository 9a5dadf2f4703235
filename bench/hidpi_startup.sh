#!/usr/bin/env bash
# Whole-process start-up and first paint at device pixel ratio 2 against ratio 1: the program,
# quitting at its first idle moment after the supporter has built its windows
# (QX_BENCH_QUIT=ready), run interleaved with QT_SCALE_FACTOR=1 and QT_SCALE_FACTOR=2 on the same
# screen, under Xvfb with openbox (a 2560x1600 screen) and on Qt's offscreen platform. Prints the
# medians of wall time, CPU time (user + system) and peak RSS, and checks the goals at ratio 2:
# at most 1.3 times the CPU time of ratio 1 and at most 12 MiB more memory. Exits 1 when a goal
# is missed.
#
#   bench/hidpi_startup.sh [RUNS] [BUILD_DIR]      (defaults: 15 runs, build/)
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
require_built "$PROGRAM"
readonly cpu_goal=1.3 rss_goal_mb=12

# One run: appends "wall cpu rss_kb" to the named sample file (CPU time in seconds).
measure() {
    local name=$1
    shift
    measured_run "$name" "$@"
    echo "$RUN_WALL $RUN_CPU $RUN_RSS" >>"$SAMPLES/$name"
}

missed=0
run_platform() {
    local platform=$1 i
    for ((i = 0; i < RUNS; i++)); do
        QT_SCALE_FACTOR=1 QX_BENCH_QUIT=ready measure "$platform.x1" "$PROGRAM"
        QT_SCALE_FACTOR=2 QX_BENCH_QUIT=ready measure "$platform.x2" "$PROGRAM"
    done
    printf '%-10s %-6s %9s %9s %10s\n' "$platform" "" "wall s" "CPU s" "RSS MB"
    local name
    for name in x1 x2; do
        printf '%-10s %-6s %9.3f %9.3f %10.1f\n' "" "$name" "$(median "$platform.$name" 1)" \
            "$(median "$platform.$name" 2)" "$(echo "$(median "$platform.$name" 3) / 1024" | bc -l)"
    done
    local cpu_ratio rss_delta
    cpu_ratio=$(echo "$(median "$platform.x2" 2) / $(median "$platform.x1" 2)" | bc -l)
    rss_delta=$(echo "($(median "$platform.x2" 3) - $(median "$platform.x1" 3)) / 1024" | bc -l)
    printf '%-10s %-6s CPU %.2fx (goal <= %s), RSS %+.1f MB (goal <= +%s)\n' "" "x2/x1" \
        "$cpu_ratio" "$cpu_goal" "$rss_delta" "$rss_goal_mb"
    if (($(echo "$cpu_ratio > $cpu_goal" | bc -l))); then
        echo "GOAL MISSED ($platform): ratio 2 takes ${cpu_ratio}x the CPU time of ratio 1" >&2
        missed=1
    fi
    if (($(echo "$rss_delta > $rss_goal_mb" | bc -l))); then
        echo "GOAL MISSED ($platform): ratio 2 takes $rss_delta MB more memory" >&2
        missed=1
    fi
}

echo "$RUNS interleaved runs each; medians"
QT_QPA_PLATFORM=offscreen run_platform offscreen

# shellcheck source=../scripts/xsession.sh
source scripts/xsession.sh
start_xsession 2560x1600
trap 'stop_xsession; rm -rf "$SAMPLES"' EXIT
QT_QPA_PLATFORM=xcb run_platform xvfb
exit "$missed"
