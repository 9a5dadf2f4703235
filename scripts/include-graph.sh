#!/usr/bin/env bash
# Prints the include graph of the component kit (setupctrls/), one "file -> included file"
# line per arrow between its files, and exits 1 when the arrows form a cycle or an arrow runs
# from a room of the kit up to a room above it (printing what is wrong).
# Usage: scripts/include-graph.sh [repository root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
exec python3 - <<'PY'
import pathlib, re, sys

kit = pathlib.Path("setupctrls")
files = sorted(p for p in kit.rglob("*") if p.suffix in (".h", ".cpp"))
include = re.compile(r'^\s*#\s*include\s+"(setupctrls/[^"]+)"', re.M)

def node(path):
    # A header and its source are one unit: "a.cpp" including "b.h" is an arrow a -> b.
    return str(path.with_suffix(""))

edges = {}
for f in files:
    src = node(f)
    edges.setdefault(src, set())
    for target in include.findall(f.read_text(encoding="utf-8")):
        dst = node(pathlib.Path(target))
        if dst != src:
            edges[src].add(dst)

for src in sorted(edges):
    for dst in sorted(edges[src]):
        print(f"{src} -> {dst}")

# The rooms from the top down; the files directly in setupctrls/ are the kit's top.
ROOMS = ["setupctrls", "setupctrls/supporter", "setupctrls/board", "setupctrls/panels",
         "setupctrls/common"]

def level(unit):
    room = str(pathlib.Path(unit).parent)
    return ROOMS.index(room) if room in ROOMS else -1

upward = [(s, d) for s in edges for d in edges[s] if level(s) < 0 or level(d) < level(s)]
for src, dst in sorted(upward):
    print(f"upward or outside the rooms: {src} -> {dst}", file=sys.stderr)
if upward:
    sys.exit(1)

# Depth-first search with colours; a grey node reached again closes a cycle.
WHITE, GREY, BLACK = 0, 1, 2
colour = {n: WHITE for n in edges}
stack = []

def visit(n):
    colour[n] = GREY
    stack.append(n)
    for m in sorted(edges.get(n, ())):
        if colour.get(m, BLACK) == GREY:
            cycle = stack[stack.index(m):] + [m]
            print("cycle: " + " -> ".join(cycle), file=sys.stderr)
            return True
        if colour.get(m) == WHITE and visit(m):
            return True
    stack.pop()
    colour[n] = BLACK
    return False

sys.setrecursionlimit(10000)
for n in sorted(edges):
    if colour[n] == WHITE and visit(n):
        sys.exit(1)
print(f"{len(edges)} units, no cycle")
PY
