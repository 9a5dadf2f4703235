#!/usr/bin/env bash
# Sourced helpers: a private X server (Xvfb) with the openbox window manager.
#   start_xsession [WIDTHxHEIGHT]   sets DISPLAY; stop_xsession ends both.
#   start_xserver [WIDTHxHEIGHT]    the X server alone, no window manager.
# OPENBOX_CONFIG, when set, names the configuration file openbox reads instead of its own.

start_xserver() {
    local size=${1:-1280x1024}
    local fd_file
    fd_file=$(mktemp)
    # -noreset: by default the server resets when its last client leaves, and the polls below
    # are clients; a reset while openbox was connecting ended openbox about one start in ten.
    Xvfb -noreset -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fd_file" 2>/dev/null &
    XVFB_PID=$!
    local n=0
    while [[ ! -s "$fd_file" ]]; do
        kill -0 "$XVFB_PID" 2>/dev/null || { echo "Xvfb failed to start" >&2; return 1; }
        ((n++ < 3000)) || { echo "Xvfb did not report a display" >&2; stop_xsession; return 1; }
        sleep 0.01
    done
    export DISPLAY=":$(head -n1 "$fd_file")"
    rm -f "$fd_file"
}

start_xsession() {
    start_xserver "$@" || return 1
    openbox --sm-disable ${OPENBOX_CONFIG:+--config-file "$OPENBOX_CONFIG"} >/dev/null 2>&1 &
    OPENBOX_PID=$!
    # The window manager is up once it owns the screen's WM selection. Its first start on a
    # new machine can take seconds while fontconfig builds its cache.
    local n=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ! kill -0 "$OPENBOX_PID" 2>/dev/null || ((n++ >= 6000)); then
            echo "openbox did not start" >&2
            stop_xsession
            return 1
        fi
        sleep 0.01
    done
}

stop_xsession() {
    [[ -n "${OPENBOX_PID:-}" ]] && kill "$OPENBOX_PID" 2>/dev/null || true
    [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
}
