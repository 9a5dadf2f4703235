#!/usr/bin/env bash
# The monkey soak: the real program under Xvfb and openbox, driven by qx-monkey with a seeded
# random stream of X input, then ended through File > Exit, which must give exit code 0 and
# no sanitizer or leak report on its standard error.
#
#   soak.sh [--seed N] [--events N] [--display :N] [--rss [--rss-after N]]
#           [--ping-timeout SECONDS]
#
# --display uses a running X server with a window manager instead of a private one; --rss
# samples the resident size every 200 events and fails on a steady growth after the first
# --rss-after events (1,000 unless set), for an ordinary build: the sanitizers' own memory use
# says nothing. --ping-timeout (five seconds unless set) is for a machine too busy to give the
# program its turn that quickly. Needs QX_PROGRAM, QX_MONKEY, QX_SOURCE_DIR and QX_ARTIFACT_DIR
# (set by ctest).
set -euo pipefail

seed=1 events=2000 display='' rss=() rss_after=1000 ping=5
while (($#)); do
    case $1 in
    --seed) seed=$2; shift 2 ;;
    --events) events=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    --rss) rss=(--rss-every 200 --rss-limit 1); shift ;;
    --rss-after) rss_after=$2; shift 2 ;;
    --ping-timeout) ping=$2; shift 2 ;;
    *) echo "usage: $0 [--seed N] [--events N] [--display :N] [--rss [--rss-after N]]" \
        "[--ping-timeout S]" >&2
       exit 2 ;;
    esac
done
((${#rss[@]} == 0)) || rss+=(--rss-skip "$rss_after")

source "$QX_SOURCE_DIR/tests/e2e/lib.sh"
errors="$ARTIFACTS/soak-seed$seed.stderr"

cleanup_soak() {
    [[ -n "${PROGRAM_PID:-}" ]] && kill "$PROGRAM_PID" 2>/dev/null || true
    if [[ -z "$display" ]]; then
        stop_xsession
    fi
}
trap cleanup_soak EXIT

if [[ -n "$display" ]]; then
    export DISPLAY=$display
else
    # openbox as it comes, less its desktop menus: a click that misses the program's windows
    # could otherwise choose the menu's "Exit" and end the window manager.
    if [[ -f /etc/xdg/openbox/rc.xml ]]; then
        export OPENBOX_CONFIG="$ARTIFACTS/soak-openbox-rc.xml"
        sed '/<context name="Root">/,/<\/context>/d' /etc/xdg/openbox/rc.xml >"$OPENBOX_CONFIG"
    fi
    start_xsession 1280x1024
fi

"$QX_PROGRAM" 2>"$errors" &
PROGRAM_PID=$!
MAIN_WIN=$(WAIT_SECONDS=${START_SECONDS:-120} await_window Setup)
[[ -n "$MAIN_WIN" ]] || fail "no window titled Setup"
wait_until is_maximised "$MAIN_WIN" || fail "the main window is not maximised"

# The circles, from the layout: the board is centred on the window's outer size below the
# menu bar (about 20 pixels; a circle a few pixels off is hovered all the same).
read -r _ _ fw fh < <(frame_geometry "$MAIN_WIN")
read -r cx cy _ _ < <(window_geometry "$MAIN_WIN")
BOARD_X=$((cx + (fw - 600) / 2))
BOARD_Y=$((cy + 20 + (fh - 440) / 2))
spots=()
for circle in $(awk '$2 == "TBoardHighlight" { sub(":", "", $1); print $1 }' \
    "$QX_SOURCE_DIR/app/cardpage.layout"); do
    read -r l t w h < <(layout_box "$circle")
    spots+=(--spot "$((BOARD_X + l)),$((BOARD_Y + t)),$w,$h")
done

status=0
"$QX_MONKEY" --pid "$PROGRAM_PID" --seed "$seed" --events "$events" --stderr "$errors" \
    --ping-timeout "$ping" "${spots[@]}" "${rss[@]}" --exit 1 || status=$?
if ((status != 0)); then
    import -window root "$ARTIFACTS/soak-seed$seed-failed.png" 2>/dev/null || true
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        code=0
        wait "$PROGRAM_PID" || code=$?
        PROGRAM_PID=
        echo "--- the program ended with exit code $code" \
            "$( ((code > 128)) && echo "(signal $((code - 128)))")" >&2
    fi
    echo "--- the screen at the failure: $ARTIFACTS/soak-seed$seed-failed.png" >&2
    echo "--- the program's standard error (last lines):" >&2
    tail -n 40 "$errors" >&2
    exit "$status"
fi

code=0
wait "$PROGRAM_PID" || code=$?
PROGRAM_PID=
if grep -qE 'Sanitizer|runtime error:' "$errors"; then
    echo "--- the program's standard error:" >&2
    cat "$errors" >&2
    fail "sanitizer report at exit (seed $seed)"
fi
((code == 0)) || fail "exit code $code after File > Exit (seed $seed)"
echo "soak passed: seed $seed, $events events, exit code 0, no sanitizer report"
