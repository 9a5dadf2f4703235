#!/usr/bin/env bash
# The card page without a mouse and without sight: over AT-SPI the nine circles are buttons
# with distinct names that say the option, the jumper and the port; the clock popup's list is
# named after its option and its jumper drawing says how the shunt sits, following the list.
# With the keyboard alone Tab reaches the first circle, Enter opens its popup pinned, Escape
# closes it, and Tab and Shift+Tab walk the nine circles in the board's stored order.

# A private session bus, so that the accessibility bus started below is this test's own.
if [[ -z "${QX_PRIVATE_BUS:-}" ]]; then
    exec env QX_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

start_a11y_bus

start_program
trap 'stop_a11y_bus; cleanup' EXIT
wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
close_help_window
# The pointer rests on the white client area below the photograph, away from every circle.
board_origin
xdotool mousemove $((BOARD_X / 2)) $((BOARD_Y + 440 + 60))
activate_window "$MAIN_WIN" || fail "the main window never activates"
wait_until is_active "$MAIN_WIN" || fail "the main window never activates"

APP=$(basename "$QX_PROGRAM")
query() { /usr/bin/python3 "$QX_SOURCE_DIR/tests/e2e/atspi_query.py" "$APP" "$@"; }
wait_until query focused || true # the tree is there once something has the focus

CIRCLES=(
    "Communication Protocol: RS-422 jumper, port 1"
    "Communication Protocol: RS485-A jumper near the right edge, port 1"
    "Output Termination: LDO jumper, port 2"
    "Input Termination: LDI jumper, port 2"
    "Clock Rate: clock jumper (X1 / X4) near the top right"
    "Output Termination: LDO jumper, port 1"
    "Input Termination: LDI jumper, port 1"
    "Communication Protocol: RS485-B jumper near the right edge, port 2"
    "Communication Protocol: RS-422 jumper, port 2"
)
expected=$(printf '%s\n' "${CIRCLES[@]}")
buttons=$(query buttons Setup) || fail "the main window is not on the accessibility bus"
[[ "$buttons" == "$expected" ]] || fail "circle buttons:"$'\n'"$buttons"$'\n'"expected:"$'\n'"$expected"

focus_is() { [[ "$(query focused)" == "$1" ]]; }
focused_circle_is() { focus_is "push button: $1"; }
# Presses a key and waits for the focus to land on circle number $2 (from 1).
key_to_circle() {
    xdotool key "$1"
    wait_until focused_circle_is "${CIRCLES[$2 - 1]}" ||
        fail "after $1 the focus is on '$(query focused)', not circle $2"
}

# No circle has the focus at start; the first Tab reaches the first circle.
[[ "$(query focused)" != "push button: "* ]] || fail "a circle has the focus at start"
key_to_circle Tab 1
import -window root "$ARTIFACTS/keyboard-focus.png"

# Enter opens the group's popup pinned, with the focus on its list; Escape closes it and the
# focus comes back to the circle.
TITLE="Communication Protocol"
xdotool key Return
wait_until window_shown "$TITLE" || fail "Enter on the first circle opened no popup"
# On Linux a list's accessible name is its current entry; the option names it as its label.
list_has_focus() { [[ "$(query focused)" == "combo box: "*" (labelled by $1)" ]]; }
wait_until list_has_focus "$TITLE" || fail "the popup's list has no focus: $(query focused)"
holds_for 0.5 window_shown "$TITLE" || fail "the popup Enter opened is not pinned"
xdotool key Escape
wait_until window_hidden "$TITLE" || fail "Escape did not close the popup"
wait_until focused_circle_is "${CIRCLES[0]}" || fail "the focus did not return to the circle"

# The clock popup: its list is labelled "Clock Rate", its drawing says where the shunt sits and
# says it anew when the list changes.
for n in 2 3 4 5; do key_to_circle Tab "$n"; done
TITLE="Clock Rate"
xdotool key Return
wait_until window_shown "$TITLE" || fail "Enter on the clock circle opened no popup"
wait_until focus_is "combo box: X1 (labelled by $TITLE)" ||
    fail "the clock list is not labelled '$TITLE': $(query focused)"
JUMPER="X1/X4/COM jumper"
jumper_says() { [[ "$(query find "$TITLE" "push button" "$JUMPER")" == "$1" ]]; }
wait_until jumper_says "shunt on X1 and middle pin" ||
    fail "the clock drawing says '$(query find "$TITLE" "push button" "$JUMPER")'"
query tree >"$ARTIFACTS/a11y-clock-popup.txt"
# Choosing X4 is announced to the screen reader, and the drawing then says so.
query announced "$JUMPER" "shunt on middle pin and X4" xdotool key Down ||
    fail "choosing X4 was not announced"
wait_until jumper_says "shunt on middle pin and X4" ||
    fail "after choosing X4 the drawing says '$(query find "$TITLE" "push button" "$JUMPER")'"
xdotool key Escape
wait_until window_hidden "$TITLE" || fail "Escape did not close the clock popup"
wait_until focused_circle_is "${CIRCLES[4]}" || fail "the focus did not return to the clock circle"

# Tab walks on to the last circle; Shift+Tab walks back.
for n in 6 7 8 9; do key_to_circle Tab "$n"; done
key_to_circle shift+Tab 8
echo "ok"
