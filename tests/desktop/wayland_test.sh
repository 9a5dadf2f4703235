#!/usr/bin/env bash
# On a Wayland session without XWayland (weston's headless backend, no X display) the program
# runs natively: it shows its main window and "&File" > "&Exit" ends it with exit code 0.
# Headless weston has no input devices, so the test build's menu hook chooses the entry once
# the compositor has exposed the main window.
set -euo pipefail
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() {
    [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=qx-wayland --idle-time=0 --no-config \
    --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 500); do
    [[ -S "$runtime/qx-wayland" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; fail "weston ended"; }
    sleep 0.02
done
[[ -S "$runtime/qx-wayland" ]] || fail "weston offers no socket"

code=0
env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=qx-wayland \
    QX_TEST_MENU_PATH='&File/&Exit' timeout 60 "$QX_PROGRAM" 2>"$runtime/program.err" || code=$?
cat "$runtime/program.err"
[[ "$code" -eq 0 ]] || fail "exit code $code, expected 0"
grep -q '^test hook: main window exposed on wayland$' "$runtime/program.err" ||
    fail "the main window was never exposed on the Wayland compositor"
! grep -q 'running on X11' "$runtime/program.err" || fail "chose X11 without an X display"
echo "ok"
