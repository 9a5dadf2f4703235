#!/usr/bin/env bash
# The help window "Instructions for Settings utility" opens by itself shortly after start-up,
# centred and on top, and "Start" (Enter) hides it and opens the "Communication Protocol"
# popup. Help > Technical Support (Alt+H, T) then shows the support window; Escape hides it.
source "$(dirname "$0")/lib.sh"
start_program

HELP_WIN=$(await_window 'Instructions for Settings utility')
[[ -n "$HELP_WIN" ]] || fail "the help window did not open by itself"
[[ "$(xprop -id "$HELP_WIN" _NET_WM_STATE)" == *_NET_WM_STATE_ABOVE* ]] ||
    fail "the help window does not stay on top"

# Its frame is centred over the maximised main window's frame.
read -r hx hy hw hh < <(frame_geometry "$HELP_WIN")
read -r mx my mw mh < <(frame_geometry "$MAIN_WIN")
dx=$(((hx + hw / 2) - (mx + mw / 2)))
dy=$(((hy + hh / 2) - (my + mh / 2)))
((dx * dx <= 1 && dy * dy <= 1)) || fail "help window's frame not centred (off by $dx,$dy)"

import -window root "$ARTIFACTS/helpwindow.png"

activate_window "$HELP_WIN" || fail "the help window never activates"
xdotool key --window "$HELP_WIN" Return
help_hidden() { ! xdotool search --onlyvisible --name '^Instructions for Settings utility$'; }
wait_until help_hidden || fail "Enter did not hide the help window"
POPUP_WIN=$(await_window 'Communication Protocol')
[[ -n "$POPUP_WIN" ]] || fail "no Communication Protocol popup"
import -window root "$ARTIFACTS/helpwindow-start.png"
# The popup activates itself once shown, and pins itself when the pointer is over it, taking
# the focus again: closed here (Escape), so that no late request of it, on a busy machine,
# takes the keys meant for the menu bar.
activate_window "$POPUP_WIN" || fail "the popup never activates"
xdotool key Escape
wait_until window_hidden 'Communication Protocol' || fail "Escape did not close the popup"

open_help_menu() {
    activate_window "$MAIN_WIN" || fail "the main window never activates"
    xdotool key alt+h
    wait_until menu_open ||
        fail "Alt+H opened no menu $1 (active: $(xdotool getactivewindow getwindowname 2>&1))"
}
open_help_menu "after the popup"
xdotool key t
TECH_WIN=$(await_window 'Technical Support')
[[ -n "$TECH_WIN" ]] || fail "Help > Technical Support showed no window"
[[ "$(xprop -id "$TECH_WIN" _NET_WM_STATE)" == *_NET_WM_STATE_ABOVE* ]] ||
    fail "the support window does not stay on top"
import -window root "$ARTIFACTS/helpwindow-tech.png"
activate_window "$TECH_WIN" || fail "the support window never activates"
xdotool key --window "$TECH_WIN" Escape
tech_hidden() { ! xdotool search --onlyvisible --name '^Technical Support$'; }
wait_until tech_hidden || fail "Escape did not hide the support window"

# Both windows come back from the Help menu after they were closed.
choose_help_item() {
    open_help_menu "for $1"
    xdotool key "$1"
}
choose_help_item t
wait_until xdotool search --onlyvisible --name '^Technical Support$' ||
    fail "Help > Technical Support did not show the support window again"
choose_help_item o
wait_until xdotool search --onlyvisible --name '^Instructions for Settings utility$' ||
    fail "Help > How to use this program did not show the help window again"
echo "ok"
