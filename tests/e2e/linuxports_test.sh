#!/usr/bin/env bash
# After installing on Linux: with SYSFS_PATH on a fake machine whose PCI serial card has two
# ports at the X1 clock, choosing X4 in the clock popup and then "After installing on &Linux"
# in the Help menu shows the window; "Copy commands" puts a setserial command for each of the
# card's ports on the clipboard, and choosing RS-485 adds the RS-485 step at once.
source "$(dirname "$0")/lib.sh"
TITLE="After installing the card on Linux"

fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
fake_card_machine "$fake"
export SYSFS_PATH=$fake/sys
start_program
trap 'cleanup; rm -rf "$fake"' EXIT
wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
close_help_window

# Settings > Clock Rate opens the clock popup pinned with the focus on its list: Down is X4.
choose_in_settings() { # KEY...
    activate_window "$MAIN_WIN" || fail "the main window never activates"
    xdotool key alt+s
    wait_until menu_open || fail "Alt+S opened no menu"
    xdotool key "$@"
    wait_until menu_closed || fail "the Settings menu stayed open"
}
choose_in_settings r
wait_until window_shown "Clock Rate" || fail "no clock popup"
popup=$(visible_window "Clock Rate")
wait_until is_active "$popup" || fail "the clock popup is not active"
xdotool key Down

# Help > "After installing on &Linux" by keyboard.
activate_window "$MAIN_WIN" || fail "the main window never activates"
xdotool key alt+h
wait_until menu_open || fail "Alt+H opened no menu"
xdotool key l
wait_until window_shown "$TITLE" || fail "Help > After installing on Linux showed no window"
win=$(visible_window "$TITLE")
read -r wx wy ww wh < <(frame_geometry "$win")
((wx >= 0 && wy >= 0 && wx + ww <= 1280 && wy + wh <= 1024)) ||
    fail "the window ($wx,$wy ${ww}x$wh) is not on the screen"

clipboard_has() { xclip -o -selection clipboard 2>/dev/null | grep -qF -- "$1"; }
activate_window "$win" || fail "the window never activates"
wait_until is_active "$win" || fail "the window does not activate"
xdotool key alt+c
for port in ttyS4 ttyS5; do
    wait_until clipboard_has "setserial /dev/$port baud_base 460800" ||
        fail "the copied commands lack setserial for $port: $(xclip -o -selection clipboard)"
done
clipboard_has "ttyS0" && fail "the copied commands name the legacy port ttyS0"
echo "X4: setserial for both of the card's ports on the clipboard"

# Settings > Communication Protocol selects RS-485, which the open window follows.
choose_in_settings c
wait_until window_shown "Communication Protocol" || fail "no protocol popup"
activate_window "$win" || fail "the window never activates"
wait_until is_active "$win" || fail "the window does not activate"
steps_copied() { # the steps text, selected and copied from its view
    xdotool key ctrl+a ctrl+c
    clipboard_has "$1"
}
xdotool key alt+t # the steps' label names the text view
wait_until steps_copied "TIOCSRS485" || fail "the steps do not follow the RS-485 choice"
xclip -o -selection clipboard >"$ARTIFACTS/linuxports-steps.txt"
read -r wx wy ww wh < <(frame_geometry "$win")
import -window root "$ARTIFACTS/linuxports.png"
convert "$ARTIFACTS/linuxports.png" -crop "${ww}x$wh+$wx+$wy" +repage "$ARTIFACTS/linuxports-window.png"

xdotool key Escape
wait_until window_hidden "$TITLE" || fail "Escape did not close the window"

# The two termination popups pinned as well (Settings entries 1 and 2): all four are pinned.
choose_in_settings Down Return
choose_in_settings Down Down Return
POPUPS=("Communication Protocol" "Output Termination" "Input Termination" "Clock Rate")
for title in "${POPUPS[@]}"; do
    wait_until window_shown "$title" || fail "the popup \"$title\" is not shown"
done

# By mouse: the Help title sits just above its open menu; the entry is the menu's third row.
activate_window "$MAIN_WIN" || fail "the main window never activates"
xdotool key alt+h
wait_until menu_open || fail "Alt+H opened no menu"
read -r mx my mw mh < <(window_geometry "$(visible_menu)")
xdotool key Escape
wait_until menu_closed || xdotool key Escape
wait_until menu_closed || fail "the Help menu does not close"
xdotool mousemove $((mx + 12)) $((my - 8)) click 1
wait_until menu_open || fail "clicking Help opened no menu"
xdotool mousemove $((mx + mw / 2)) $((my + mh * 5 / 6)) click 1
wait_until window_shown "$TITLE" || fail "clicking After installing on Linux showed no window"
win=$(visible_window "$TITLE")

# With every popup pinned the window can be read: where a popup overlaps it, the window is
# above the popup in the window manager's stacking order, when shown and after a popup was
# activated and the window activated again.
stack_position() { # the window's place in the stacking order, bottom first
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n' |
        grep -n -x "$(printf '0x%x' "$1")" | cut -d: -f1
}
overlaps() { # WINDOW OTHER: their frames share pixels
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah < <(frame_geometry "$1")
    read -r bx by bw bh < <(frame_geometry "$2")
    ((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah))
}
above_every_overlapping_popup() {
    local title popup mine
    mine=$(stack_position "$win")
    [[ -n "$mine" ]] || return 1
    for title in "${POPUPS[@]}"; do
        popup=$(visible_window "$title")
        [[ -n "$popup" ]] || return 1
        overlaps "$win" "$popup" || continue
        (($(stack_position "$popup") < mine)) || return 1
    done
}
covering=()
for title in "${POPUPS[@]}"; do
    overlaps "$win" "$(visible_window "$title")" && covering+=("$title")
done
((${#covering[@]} > 0)) ||
    fail "no pinned popup overlaps the window: the check below could not tell covered from clear"
wait_until above_every_overlapping_popup ||
    fail "pinned popups cover the window: ${covering[*]}"
import -window root "$ARTIFACTS/linuxports-over-popups.png"
echo "above the pinned popups that overlap it: ${covering[*]}"

popup=$(visible_window "${covering[0]}")
popup_above_window() { (($(stack_position "$popup") > $(stack_position "$win"))); }
activate_window "$popup" || fail "the popup \"${covering[0]}\" never activates"
wait_until popup_above_window ||
    fail "activating \"${covering[0]}\" did not bring it above the window"
activate_window "$win" || fail "the window never activates again"
wait_until above_every_overlapping_popup ||
    fail "activated again, the window stays below the pinned popups"
echo "ok"
