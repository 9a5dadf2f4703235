#!/usr/bin/env bash
# Installs what building and running need, builds, and starts the program on the desktop
# session: X11, or Wayland (the program itself picks XWayland when it is there).
# Without any display it runs the program on a virtual X screen, saves a screenshot under the
# build folder, says where, and ends the program. Each phase says what it is and about how long
# it takes; the build shows its progress.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/phases.sh
phase "Packages: installing what is missing" "a few minutes, only when some are missing"
scripts/deps.sh
# A new build folder leaves out the tests and benchmarks, whose tools ./test.sh installs.
options=()
[[ -f build/CMakeCache.txt ]] || options=(-DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF)
phase "Build" "about 5 to 7 minutes on two quiet cores from scratch; seconds when nothing changed"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build -j"$(nproc)" --target qx-link-2-settings | show_progress
program=build/app/qx-link-2-settings

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    phase "Starting the program" "a second or two"
    exec "$program"
fi

phase "No display: the program on a virtual screen, photographed" "a few seconds"
scripts/deps.sh --virtual-screen
source scripts/xsession.sh
# The virtual screen's session gets its own runtime folder, as a desktop session has one.
runtime=$(mktemp -d)
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
start_xsession
trap 'stop_xsession; rm -rf "$runtime"' EXIT
"$program" &
pid=$!
xdotool search --sync --onlyvisible --name '^Setup$' >/dev/null
# The help window opens by itself shortly after start; wait until the event queue has
# drained and the main window reports maximised before taking the picture.
for _ in $(seq 200); do
    win=$(xdotool search --onlyvisible --name '^Setup$' | head -n1)
    xprop -id "$win" _NET_WM_STATE | grep -q MAXIMIZED_HORZ && break
    sleep 0.02
done
shot=build/screenshot.png
import -window root "$shot"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "No display: ran the program on a virtual screen; screenshot saved to $(realpath "$shot")"
