#!/usr/bin/env bash
# A message box that must be seen opens above every window of the program: with the help
# window (always on top) up, the calibration failure box is the topmost window and has the
# focus; Escape answers it (Cancel) and the help window stays.
source "$(dirname "$0")/lib.sh"
start_program "$QX_CALIBRATION_PAGE"
BOX_TITLE='Total A/D failure'
wait_until window_shown "$HELP_TITLE" || fail "no help window"
wait_until window_shown "$BOX_TITLE" || fail "no failure box"
box=$(visible_window "$BOX_TITLE")

# The last window of the stacking order is the topmost.
topmost() { xprop -root _NET_CLIENT_LIST_STACKING | awk '{ print $NF }'; }
active() { xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }'; }
box_on_top() { (($(topmost) == box)); }
box_active() { (($(active) == box)); }
wait_until box_on_top || fail "the failure box is not the topmost window ($(topmost), box $box)"
wait_until box_active || fail "the failure box does not have the focus"
import -window root "$ARTIFACTS/msgbox.png"

xdotool key Escape
wait_until window_hidden "$BOX_TITLE" || fail "Escape did not answer the box"
window_shown "$HELP_TITLE" || fail "the help window went with the box"
echo "ok"
