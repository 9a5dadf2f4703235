#!/usr/bin/env bash
# The performance goals, each measured as a user meets it and compared with its goal: one line
# per goal with the figure (median and quartiles over the runs), the goal, the ratio to its
# reference (the bare Qt window, the 9-circle board, the same on a plain Qt popup, or else the
# goal itself) and "met" or "not met". Exits 1 when a goal is not met.
#
# Every figure is taken RUNS times, the programs interleaved so that a change in the machine's
# load reaches all of them alike; times are CPU times (user + system of the whole process), so
# that waiting for the X server and other programs on the machine count as little as they can.
# Run by hand on a quiet machine: a loaded one inflates the CPU times too.
#
#   bench/goals.sh [RUNS] [BUILD_DIR]      (defaults: 15 runs, build/)
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
bare=$BUILD/bench/bare-window
popups=$BUILD/bench/popup_bench
looks=$BUILD/bench/looks_bench
require_built "$PROGRAM" "$bare" "$popups" "$looks"
add() { echo "$2" >>"$SAMPLES/$1"; }

# A whole process: its CPU time (user + system, ms) and peak RSS (KiB) go to NAME.cpu and
# NAME.rss; its standard error to $SAMPLES/stderr.
process() {
    local name=$1
    shift
    measured_run "$name" "$@"
    add "$name.cpu" "$(echo "1000 * $RUN_CPU" | bc -l)"
    add "$name.rss" "$RUN_RSS"
}

# One benchmark of a benchmark program, alone in a fresh process: its FIELD (a counter, or
# cpu_time in ms) goes to NAME.
benchmark() {
    local name=$1 binary=$2 filter=$3 field=$4 value
    value=$("$binary" --benchmark_filter="$filter" --benchmark_format=json 2>/dev/null |
        python3 -c '
import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration"]
if len(runs) != 1 or runs[0].get("error_occurred"):
    sys.exit("no single good run: " + "; ".join(r.get("error_message", r["name"]) for r in runs))
run, field = runs[0], sys.argv[1]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
print(run[field] * scale if field == "cpu_time" else run[field])' "$field") ||
        { echo "$name failed ($binary $filter)" >&2; exit 1; }
    add "$name" "$value"
}

first_popup() {
    local name=$1
    QX_BENCH_QUIT=firstpopup process "$name.process" "$PROGRAM"
    add "$name" "$(sed -n 's/^first popup: \([0-9.]*\) ms CPU$/\1/p' "$SAMPLES/stderr")"
}

# One round on the current platform (PLATFORM).
round() {
    local p=$1 circles
    process "$p.bare" "$bare"
    QX_BENCH_QUIT=ready process "$p.program" "$PROGRAM"
    QX_BENCH_QUIT=popups process "$p.popups" "$PROGRAM"
    first_popup "$p.first"
    benchmark "$p.hover.gap" "$popups" 'BM_Hover/circles:9/gap_ms:50/' median_ms
    benchmark "$p.hover.b2b" "$popups" 'BM_Hover/circles:9/gap_ms:0/' median_ms
    benchmark "$p.plain.gap" "$popups" 'BM_PlainHover/gap_ms:50/' median_ms
    benchmark "$p.plain.b2b" "$popups" 'BM_PlainHover/gap_ms:0/' median_ms
    benchmark "$p.plain.first" "$popups" 'BM_PlainFirstPopupFresh' median_ms
    if [[ $p == offscreen ]]; then
        benchmark looks "$looks" BM_ShadeNineCirclesThreeLooks cpu_time
        for circles in 9 800; do
            benchmark "circles.hover.$circles" "$popups" "BM_Hover/circles:$circles/gap_ms:50/" median_ms
            benchmark "circles.build.$circles" "$popups" "BM_FirstBuild/circles:$circles/" median_ms
        done
    fi
}

load() { cut -d' ' -f1-3 /proc/loadavg; }
echo "$RUNS interleaved runs; load average (1, 5, 15 min) at the start: $(load)"
for ((i = 0; i < RUNS; i++)); do
    QT_QPA_PLATFORM=offscreen round offscreen
done
# shellcheck source=../scripts/xsession.sh
source scripts/xsession.sh
start_xsession
trap 'stop_xsession; rm -rf "$SAMPLES"' EXIT
for ((i = 0; i < RUNS; i++)); do
    QT_QPA_PLATFORM=xcb round xvfb
done
echo "load average at the end: $(load)"

python3 - "$SAMPLES" <<'PY'
import statistics, sys
from pathlib import Path

folder = Path(sys.argv[1])

def values(name):
    return [float(v) for v in (folder / name).read_text().split()]

def spread(name):
    v = sorted(values(name))
    q = statistics.quantiles(v, n=4, method="inclusive") if len(v) > 1 else [v[0]] * 3
    return q[1], q[0], q[2]

failed = 0

def line(title, figure, goal, ratio, reference, met):
    global failed
    failed += not met
    print(f"{title:<44} {figure:<34} goal {goal:<22} {ratio:6.2f}x {reference:<12} "
          f"{'met' if met else 'not met'}")

def absolute(title, name, limit, unit="ms"):
    m, q1, q3 = spread(name)
    line(title, f"{m:.3f} {unit} [{q1:.3f}-{q3:.3f}]", f"<= {limit} {unit}", m / limit, "goal",
         m <= limit)

# An absolute goal, with the ratio to the same on the plain Qt popup.
def against_plain(title, name, reference, limit):
    m, q1, q3 = spread(name)
    r = spread(reference)[0]
    line(title, f"{m:.3f} ms [{q1:.3f}-{q3:.3f}]", f"<= {limit} ms", m / r, f"plain {r:.3f}",
         m <= limit)

def relative(title, name, reference, limit):
    m, q1, q3 = spread(name)
    r = spread(reference)[0]
    line(title, f"{m:.3f} ms [{q1:.3f}-{q3:.3f}]", f"<= {limit}x", m / r, reference, m <= limit * r)

def memory(title, name, reference, limit_mib):
    m, q1, q3 = (v / 1024 for v in spread(name))
    r = spread(reference)[0] / 1024
    line(title, f"{m:.1f} MiB [{q1:.1f}-{q3:.1f}]", f"<= bare + {limit_mib} MiB", m / r,
         f"bare {r:.1f}", m <= r + limit_mib)

def cpu(title, name, reference, limit):
    m, q1, q3 = spread(name)
    r = spread(reference)[0]
    line(title, f"{m:.0f} ms [{q1:.0f}-{q3:.0f}]", f"<= {limit}x bare", m / r, f"bare {r:.0f}",
         m <= limit * r)

absolute("the 27 looks of the nine circles", "looks", 0.06)
# The popups' ratio is to the same on a plain Qt popup (the figure after "plain").
against_plain("hover after an idle gap, offscreen", "offscreen.hover.gap", "offscreen.plain.gap",
              0.25)
against_plain("hover back to back, offscreen", "offscreen.hover.b2b", "offscreen.plain.b2b", 0.25)
against_plain("hover after an idle gap, X11", "xvfb.hover.gap", "xvfb.plain.gap", 0.6)
against_plain("hover back to back, X11", "xvfb.hover.b2b", "xvfb.plain.b2b", 0.6)
relative("hover at 800 circles, offscreen", "circles.hover.800", "circles.hover.9", 1.2)
relative("first popup at 800 circles, offscreen", "circles.build.800", "circles.build.9", 1.2)
against_plain("first popup in a fresh program, offscreen", "offscreen.first",
              "offscreen.plain.first", 3)
against_plain("first popup in a fresh program, X11", "xvfb.first", "xvfb.plain.first", 6)
for p, name in (("offscreen", "offscreen"), ("xvfb", "X11")):
    cpu(f"start-up CPU, {name}", f"{p}.program.cpu", f"{p}.bare.cpu", 1.05)
    memory(f"resident memory after start, {name}", f"{p}.program.rss", f"{p}.bare.rss", 4)
    memory(f"... with every popup built, {name}", f"{p}.popups.rss", f"{p}.bare.rss", 6)
sys.exit(1 if failed else 0)
PY
