#!/usr/bin/env bash
# Shared helpers for the end-to-end tests: the real program under Xvfb with openbox.
# Needs QX_PROGRAM, QX_SOURCE_DIR and QX_ARTIFACT_DIR (set by ctest).
set -euo pipefail

source "$QX_SOURCE_DIR/scripts/xsession.sh"
ARTIFACTS="$QX_ARTIFACT_DIR/e2e"
mkdir -p "$ARTIFACTS"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cleanup() {
    [[ -n "${PROGRAM_PID:-}" ]] && kill "$PROGRAM_PID" 2>/dev/null || true
    stop_xsession
}

# Polls a command until it succeeds; gives up after about five seconds.
wait_until() {
    local n=0
    until "$@" >/dev/null 2>&1; do
        ((n++ < 250)) || return 1
        sleep 0.02
    done
}

start_program() {
    start_xsession 1280x1024
    trap cleanup EXIT
    "$QX_PROGRAM" &
    PROGRAM_PID=$!
    MAIN_WIN=$(xdotool search --sync --onlyvisible --name '^Setup$' | head -n1)
    [[ -n "$MAIN_WIN" ]] || fail "no window titled Setup"
}

is_maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE)
    [[ "$state" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$state" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# Waits for the program to end and checks its exit code.
expect_exit_code() {
    local expected=$1 code=0 n=0
    while kill -0 "$PROGRAM_PID" 2>/dev/null; do
        ((n++ < 500)) || fail "program did not end"
        sleep 0.02
    done
    wait "$PROGRAM_PID" || code=$?
    PROGRAM_PID=
    [[ "$code" -eq "$expected" ]] || fail "exit code $code, expected $expected"
}

# Geometry of a window's client area as "x y width height".
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                             /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# Geometry of a window's outer frame, from the window manager's _NET_FRAME_EXTENTS.
frame_geometry() {
    local x y w h l r t b
    read -r x y w h < <(window_geometry "$1")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
