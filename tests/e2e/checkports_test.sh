#!/usr/bin/env bash
# "Check ports" in the window After installing the card on Linux, over a fake sysfs whose card
# has two ports: the first time it says that opening a port raises RTS and DTR and lets the
# user stop (nothing is read then) or go on; the table then shows the kernel's view and the
# verdict of each of the card's ports, which the accessibility tree reads out, and "Copy
# commands" carries the fix of a "does not match"; a second check asks no more. Where this
# machine's /dev/ttyS0 is a 16550A that can be read, the fake card's first port is ttyS0, so
# that the real kernel's view is read (RS-485 off: "does not match" with RS-485 chosen);
# elsewhere both ports lack a node ("cannot tell").

# A private session bus, so that the accessibility bus started below is this test's own.
if [[ -z "${QX_PRIVATE_BUS:-}" ]]; then
    exec env QX_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
TITLE="After installing the card on Linux"
BOX="Check ports"

first=ttyS8
if python3 - <<'PY'; then first=ttyS0; fi
import fcntl, os, struct, sys
try:
    fd = os.open("/dev/ttyS0", os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK | os.O_CLOEXEC)
    buf = bytearray(72)
    fcntl.ioctl(fd, 0x541E, buf)  # TIOCGSERIAL
    os.close(fd)
    t = struct.unpack_from("iiIiiiii", buf)
    sys.exit(0 if (t[0], t[7]) == (4, 115200) else 1)
except OSError:
    sys.exit(1)
PY
echo "the card's first port: $first"

fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
sys=$fake/sys
card=devices/pci0000:00/0000:03:00.0
mkdir -p "$sys/class/tty" "$sys/$card"
echo 0x1d44 >"$sys/$card/vendor"
echo 0x2002 >"$sys/$card/device"
echo 0x070002 >"$sys/$card/class"
for port in "$first" ttyS9; do
    mkdir -p "$sys/$card/tty/$port"
    echo 4 >"$sys/$card/tty/$port/type"
    echo 1843200 >"$sys/$card/tty/$port/uartclk"
    ln -s ../../../0000:03:00.0 "$sys/$card/tty/$port/device"
    ln -s "../../$card/tty/$port" "$sys/class/tty/$port"
done
[[ $first != ttyS0 ]] || cp /sys/class/tty/ttyS0/dev "$sys/$card/tty/ttyS0/dev"
export SYSFS_PATH=$sys

start_a11y_bus

start_program
trap 'stop_a11y_bus; cleanup; rm -rf "$fake"' EXIT
wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
close_help_window
APP=$(basename "$QX_PROGRAM")
query() { /usr/bin/python3 "$QX_SOURCE_DIR/tests/e2e/atspi_query.py" "$APP" "$@"; }

# Settings > Communication Protocol and Settings > Clock Rate open their popups with the first
# entry chosen: RS-485 and X1.
choose_in_settings() { # KEY
    activate_window "$MAIN_WIN" || fail "the main window never activates"
    xdotool key alt+s
    wait_until menu_open || fail "Alt+S opened no menu"
    xdotool key "$1"
    wait_until menu_closed || fail "the Settings menu stayed open"
}
choose_in_settings c
wait_until window_shown "Communication Protocol" || fail "no protocol popup"
choose_in_settings r
wait_until window_shown "Clock Rate" || fail "no clock popup"

activate_window "$MAIN_WIN" || fail "the main window never activates"
xdotool key alt+h
wait_until menu_open || fail "Alt+H opened no menu"
xdotool key l
wait_until window_shown "$TITLE" || fail "Help > After installing on Linux showed no window"
win=$(visible_window "$TITLE")
activate_window "$win" || fail "the window never activates"
wait_until is_active "$win" || fail "the window does not activate"

tree_has() { query tree | grep -F -- "$1" >/dev/null; } # reads it all: no broken pipe
# First "Check ports": the warning; Escape stops, and nothing is read.
xdotool key alt+p
wait_until window_shown "$BOX" || fail "Check ports said nothing before opening the ports"
wait_until tree_has "raises its RTS and DTR lines" || fail "the warning does not say what opening does"
import -window root "$ARTIFACTS/portcheck-confirm.png"
xdotool key Escape
wait_until window_hidden "$BOX" || fail "Escape did not close the warning"
tree_has "cannot tell" && fail "the ports were checked though the user stopped"

# Again, and Return goes on.
activate_window "$win" || fail "the window never activates"
wait_until is_active "$win" || fail "the window does not activate"
xdotool key alt+p
wait_until window_shown "$BOX" || fail "the warning did not come again after stopping"
xdotool key Return
wait_until window_hidden "$BOX" || fail "Return did not close the warning"

wait_until tree_has "? cannot tell: $(printf '%s' "/dev/ttyS9"): no such node" ||
    fail "ttyS9 has no verdict in the table: $(query tree | grep -i 'ttyS9\|tell')"
if [[ $first == ttyS0 ]]; then
    wait_until tree_has "baud base 115,200; RS-485 off" || fail "no kernel view of ttyS0"
    wait_until tree_has "✗ does not match: RS-485 mode is off" ||
        fail "ttyS0's verdict is missing: $(query tree | grep -i 'match')"
fi
read -r wx wy ww wh < <(frame_geometry "$win")
import -window root "$ARTIFACTS/portcheck.png"
convert "$ARTIFACTS/portcheck.png" -crop "${ww}x$wh+$wx+$wy" +repage "$ARTIFACTS/portcheck-window.png"

clipboard_has() { xclip -o -selection clipboard 2>/dev/null | grep -qF -- "$1"; }
activate_window "$win" || fail "the window never activates"
wait_until is_active "$win" || fail "the window does not activate"
xdotool key alt+c
if [[ $first == ttyS0 ]]; then
    wait_until clipboard_has "qx-link-2-settings --rs485 on /dev/ttyS0" ||
        fail "the fix is not among the copied commands: $(xclip -o -selection clipboard)"
    (($(xclip -o -selection clipboard | grep -cF -- "--rs485 on /dev/ttyS0") == 1)) ||
        fail "a command is copied twice: $(xclip -o -selection clipboard)"
fi

# A second check asks no more.
xdotool key alt+p
holds_for 1 window_hidden "$BOX" || fail "the warning came again after the user went on"
echo "ok"
