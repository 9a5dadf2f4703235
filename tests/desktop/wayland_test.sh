#!/usr/bin/env bash
# On a Wayland session without XWayland (weston's headless backend, no X display) the program
# runs natively: it shows its main window and "&File" > "&Exit" ends it with exit code 0.
# With an X display as well (XWayland, here Xvfb) it runs on X11 and says so once.
# Headless weston has no input devices, so the test build's menu hook chooses the entry once
# the main window is exposed.
set -euo pipefail
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
source "$QX_SOURCE_DIR/scripts/xsession.sh"
cleanup() {
    [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null || true
    stop_xsession  # waits for every child, weston too
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --shell=kiosk-shell.so --socket=qx-wayland --idle-time=0 \
    --no-config \
    --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 500); do
    [[ -S "$runtime/qx-wayland" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; fail "weston ended"; }
    sleep 0.02
done
[[ -S "$runtime/qx-wayland" ]] || fail "weston offers no socket"

# Runs the program on the Wayland session (and on DISPLAY when set) until the hook exits it;
# its standard error lands in $runtime/program.err.
run_on_wayland_session() {
    local code=0
    env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=qx-wayland \
        QX_TEST_MENU_PATH='&File/&Exit' timeout 60 "$QX_PROGRAM" 2>"$runtime/program.err" || code=$?
    cat "$runtime/program.err"
    [[ "$code" -eq 0 ]] || fail "exit code $code, expected 0"
}

unset DISPLAY
run_on_wayland_session
grep -q '^test hook: main window exposed on wayland$' "$runtime/program.err" ||
    fail "the main window was never exposed on the Wayland compositor"
! grep -q 'running on X11' "$runtime/program.err" || fail "chose X11 without an X display"

start_xsession 1280x1024
run_on_wayland_session
grep -q '^test hook: main window exposed on xcb$' "$runtime/program.err" ||
    fail "did not run on X11 with XWayland there"
[[ $(grep -c 'running on X11 (XWayland)' "$runtime/program.err") -eq 1 ]] ||
    fail "did not say once that it runs on X11"
echo "ok"
