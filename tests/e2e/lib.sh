#!/usr/bin/env bash
# Shared helpers for the end-to-end tests: the real program under Xvfb with openbox.
# Needs QX_PROGRAM, QX_SOURCE_DIR and QX_ARTIFACT_DIR (set by ctest).
set -euo pipefail

source "$QX_SOURCE_DIR/scripts/xsession.sh"
ARTIFACTS="$QX_ARTIFACT_DIR/e2e"
mkdir -p "$ARTIFACTS"
# The window class of the program's windows (its file name); start_program sets it.
PROGRAM_CLASS=qx-link-2-settings
# The main window's title, which start_program waits for (another in another language).
MAIN_TITLE=Setup

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cleanup() {
    [[ -n "${PROGRAM_PID:-}" ]] && kill "$PROGRAM_PID" 2>/dev/null || true
    stop_xsession
}

# The accessibility bus for the tests that read the program's windows over AT-SPI, in a session
# bus of the test's own (see the tests' first lines). Its launcher puts the bus's socket in
# XDG_RUNTIME_DIR, or in ~/.cache/at-spi/bus without one, a path every test run on the machine
# would share: one run's bus ending removes the socket under the others' programs ("Couldn't
# connect to accessibility bus"). So each test has a runtime folder of its own.
start_a11y_bus() {
    A11Y_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR=$A11Y_RUNTIME_DIR
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    BUS_PID=$!
    a11y_bus_up() {
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress
    }
    wait_until a11y_bus_up || fail "the accessibility bus did not start"
    export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
stop_a11y_bus() {
    [[ -n "${BUS_PID:-}" ]] && kill "$BUS_PID" 2>/dev/null || true
    [[ -n "${A11Y_RUNTIME_DIR:-}" ]] && rm -rf "$A11Y_RUNTIME_DIR"
    return 0
}

# Microseconds since the epoch, and a number of seconds (decimals allowed) in microseconds.
now_us() { echo "${EPOCHREALTIME/[.,]/}"; }
seconds_us() { awk -v s="$1" 'BEGIN { printf "%d\n", s * 1000000 }'; }

# Polls a command until it succeeds; gives up after WAIT_SECONDS (30 unless set). The limit
# only ends a wait for what does not come: on a busy machine a window may take seconds.
wait_until() {
    local deadline=$(($(now_us) + $(seconds_us "${WAIT_SECONDS:-30}")))
    until "$@" >/dev/null 2>&1; do
        (($(now_us) < deadline)) || return 1
        sleep 0.02
    done
}

# Activates a window and waits until the window manager reports it active, asking again each
# second while it does not: a request can be lost to a window that maps or takes the focus
# meanwhile. Fails after WAIT_SECONDS (30 unless set).
activate_window() {
    local deadline=$(($(now_us) + $(seconds_us "${WAIT_SECONDS:-30}")))
    until is_active "$1"; do
        (($(now_us) < deadline)) || return 1
        xdotool windowactivate "$1" >/dev/null 2>&1 || true
        WAIT_SECONDS=1 wait_until is_active "$1" || true
    done
}

# A condition for wait_until, asked again at every poll (an argument "$(...)" would be read
# once, when the wait begins): window $1 is the one the window manager calls active, and the
# X server's keyboard focus is on it.
is_active() {
    [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" &&
        "$(xdotool getwindowfocus -f 2>/dev/null)" == "$1" ]]
}

# Polls a command for the given number of seconds and fails as soon as it fails once: for a
# window that must stay put.
holds_for() {
    local deadline=$(($(now_us) + $(seconds_us "$1")))
    shift
    while (($(now_us) < deadline)); do
        "$@" >/dev/null 2>&1 || return 1
        sleep 0.02
    done
}

# Starts the program (or the given test program built from the card page) in a new X session
# on a screen of SCREEN_SIZE (1280x1024 unless set) and waits for its main window MAIN_TITLE.
# PROGRAM_CLASS is the window class of its windows.
start_program() {
    local program=${1:-$QX_PROGRAM}
    PROGRAM_CLASS=$(basename "$program")
    start_xsession "${SCREEN_SIZE:-1280x1024}"
    trap cleanup EXIT
    "$program" &
    PROGRAM_PID=$!
    MAIN_WIN=$(WAIT_SECONDS=${START_SECONDS:-120} await_window "$MAIN_TITLE")
    [[ -n "$MAIN_WIN" ]] || fail "no window titled $MAIN_TITLE"
}

is_maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE)
    [[ "$state" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$state" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# Waits for the program to end and checks its exit code.
expect_exit_code() {
    local expected=$1 code=0
    wait_until eval '! kill -0 "$PROGRAM_PID"' || fail "program did not end"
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

# The visible window titled exactly $1 (first match), or nothing.
visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}
window_shown() { [[ -n "$(visible_window "$1")" ]]; }
# The id of the visible window titled exactly $1, once there is one; nothing after
# WAIT_SECONDS without one (never a wait without end, as xdotool's --sync would be).
await_window() { wait_until window_shown "$1" && visible_window "$1"; }
window_hidden() { [[ -z "$(visible_window "$1")" ]]; }

# The help window opens by itself shortly after start; it is always on top, may cover the
# photograph and takes the focus, so it is closed once it shows: waited for, however long the
# program takes on a busy machine, since a help window that came later would take the keys
# meant for another. It is closed as its close box closes it, by the window manager's close
# request (wmctrl asks openbox, which sends the window WM_DELETE_WINDOW), which only hides
# it; Escape would press its Start button and open the first popup. (Alt+F4 would need the
# keys to reach openbox, which now and then they did not on a busy machine, with openbox
# calling the help window active and the X focus on it.)
HELP_TITLE='Instructions for Settings utility'
close_help_window() {
    local help
    wait_until window_shown "$HELP_TITLE" || fail "the help window never showed"
    help=$(visible_window "$HELP_TITLE")
    wmctrl -i -c "$help"
    wait_until window_hidden "$HELP_TITLE" ||
        fail "the help window does not close ($(window_report "$help"))"
    activate_window "$MAIN_WIN" || fail "the main window never activates"
}

# What the window manager and the X server say about window $1, for a failure message.
window_report() {
    local active focus
    active=$(xdotool getactivewindow 2>&1)
    focus=$(xdotool getwindowfocus -f 2>&1)
    echo "window $1; active $active ($(xdotool getwindowname "$active" 2>&1));" \
        "focus $focus; $(xprop -id "$1" WM_STATE _NET_WM_STATE 2>&1 | tr '\n' ' ')"
}

# The screen row where the main window's white client area starts below its menu bar, read
# off the screenshot FILE: its first white row. Fails quietly while there is none.
find_client_top() {
    local cx cy top
    read -r cx cy _ _ < <(window_geometry "$MAIN_WIN")
    top=$(convert "$1" -crop "1x80+$((cx + 2))+$cy" -depth 8 txt:- |
        awk -F'[,:]' -v top="$cy" '/#FFFFFF/ { print top + $2; exit }')
    [[ -n "$top" ]] && echo "$top"
}
client_top() {
    find_client_top "$1" || fail "no white client area below the menu bar"
}

# Screen position of the board image's top-left corner as BOARD_X, BOARD_Y. The board is
# centred on the main window's outer size, in the client area below the menu bar. Where a
# window just closed over the main window, the program may not have painted the uncovered
# part yet on a busy machine: the screen is photographed again until the client area shows.
board_origin() {
    local fw fh cx shot="$ARTIFACTS/origin.png" menu_bottom
    read -r _ _ fw fh < <(frame_geometry "$MAIN_WIN")
    read -r cx _ _ _ < <(window_geometry "$MAIN_WIN")
    shot_client_top() { import -window root "$shot" && find_client_top "$shot" >"$shot.top"; }
    wait_until shot_client_top || fail "no white client area below the menu bar"
    menu_bottom=$(<"$shot.top")
    BOARD_X=$((cx + (fw - 600) / 2))
    BOARD_Y=$((menu_bottom + (fh - 440) / 2))
}

# A component's "Left Top Width Height" from the card page layout (its own, not its children's).
layout_box() {
    awk -v name="$1" '
        $1 == name":" { inside = 1; next }
        inside && $1 == "Left" { l = $3 } inside && $1 == "Top" { t = $3 }
        inside && $1 == "Width" { w = $3 } inside && $1 == "Height" { h = $3 }
        inside && /[{}]/ { print l, t, w, h; exit }
    ' "$QX_SOURCE_DIR/app/cardpage.layout"
}

# Screen centre of a circle as "x y", from its place on the board.
circle_centre() {
    local l t w h
    read -r l t w h < <(layout_box "$1")
    [[ -n "$h" ]] || fail "no circle $1 in the layout"
    echo $((BOARD_X + l + w / 2)) $((BOARD_Y + t + h / 2))
}

# Mean red, green and blue (0 to 255) of a region of a picture: FILE X Y W H.
mean_rgb() {
    local format='%[fx:round(255*mean.r)] %[fx:round(255*mean.g)] %[fx:round(255*mean.b)]\n'
    convert "$1" -crop "$4x$5+$2+$3" +repage -format "$format" info:
}

# How yellow a region looks: mean of red and green above blue.
yellowness() {
    local r g b
    read -r r g b < <(mean_rgb "$@")
    echo $(((r + g) / 2 - b))
}

# The open drop-down menu of the program: its visible window without a title.
visible_menu() {
    local w
    for w in $(xdotool search --onlyvisible --class "$PROGRAM_CLASS" 2>/dev/null); do
        if [[ "$(xprop -id "$w" WM_NAME 2>/dev/null)" =~ =\ (\"\")?$ ]]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
menu_open() { [[ -n "$(visible_menu)" ]]; }
menu_closed() { [[ -z "$(visible_menu)" ]]; }

# Rows (from 0) of an open menu of N equal rows whose check-mark column holds dark pixels:
# FILE MENU_WINDOW N. The column is the menu's first 24 pixels.
checked_rows() {
    local x y w h
    read -r x y w h < <(window_geometry "$2")
    convert "$1" -crop "24x$h+$x+$y" +repage -colorspace Gray -depth 8 txt:- |
        awk -F'[,:() ]+' -v h="$h" -v n="$3" '
            NR > 1 && $3 + 0 < 64 { hits[int($2 * n / h)]++ }
            END { for (r = 0; r < n; r++) if (hits[r] >= 3) printf "%d ", r }'
}

# Rows (from 0) of an open menu of N equal rows with anything drawn in the check-mark column,
# a check mark or an empty box: FILE MENU_WINDOW N. A pixel counts when it stands out from its
# row's background, read at the column's second pixel.
marked_rows() {
    local x y w h
    read -r x y w h < <(window_geometry "$2")
    convert "$1" -crop "24x$h+$x+$y" +repage -colorspace Gray -depth 8 txt:- |
        awk -F'[,:() ]+' -v h="$h" -v n="$3" '
            NR > 1 && $1 == 1 { background = $3 }
            NR > 1 && $1 > 1 && ($3 - background > 40 || background - $3 > 40) {
                hits[int($2 * n / h)]++
            }
            END { for (r = 0; r < n; r++) if (hits[r] >= 3) printf "%d ", r }'
}

# The window manager's work area as "x y width height".
work_area() {
    xprop -root _NET_WORKAREA | sed -E 's/.*= //; s/,//g' | awk '{ print $1, $2, $3, $4 }'
}

# Mean column of the maroon (#800000) pixels of a region, "none" when there are none:
# FILE X Y W H.
maroon_column() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -F'[,:]' '/#800000/ { sum += $1; n++ }
                      END { if (n) printf "%.1f\n", sum / n; else print "none" }'
}

# A fake machine under DIR/sys for SYSFS_PATH: ttyS4 and ttyS5 on a PCI serial card at
# 0000:03:00.0 (vendor 0x1d44, device 0x2002), both at the X1 clock, and the legacy ttyS0
# without a UART.
fake_card_machine() {
    local sys=$1/sys card=devices/pci0000:00/0000:03:00.0
    mkdir -p "$sys/class/tty" "$sys/$card" "$sys/devices/platform/serial8250/tty/ttyS0"
    echo 0x1d44 >"$sys/$card/vendor"
    echo 0x2002 >"$sys/$card/device"
    echo 0x070002 >"$sys/$card/class"
    add_port() { # NAME PARENT TYPE
        mkdir -p "$sys/$2/tty/$1"
        echo "$3" >"$sys/$2/tty/$1/type"
        echo 1843200 >"$sys/$2/tty/$1/uartclk"
        ln -s "../../../${2##*/}" "$sys/$2/tty/$1/device"
        ln -s "../../$2/tty/$1" "$sys/class/tty/$1"
    }
    add_port ttyS0 devices/platform/serial8250 0
    add_port ttyS4 "$card" 4
    add_port ttyS5 "$card" 4
}
