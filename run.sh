#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# Without a display it runs the program on a virtual X screen, saves a screenshot under the
# build folder, says where, and ends the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target qx-link-2-settings >/dev/null
program=build/app/qx-link-2-settings

if [[ -n "${DISPLAY:-}" ]]; then
    exec "$program"
fi

source scripts/xsession.sh
start_xsession
trap stop_xsession EXIT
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
