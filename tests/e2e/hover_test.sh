#!/usr/bin/env bash
# Hovering the clock circle lights it and opens its always-on-top popup; leaving it closes the
# popup, unless the mouse goes into the popup, which then stays until the mouse leaves it. A
# click pins the popup and checks its "&Settings" entry; "Done" closes it again.
source "$(dirname "$0")/lib.sh"
start_program
wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
activate_window "$MAIN_WIN" || fail "the main window never activates"
close_help_window
board_origin

TITLE="Clock Rate"
CLOCK_ROW=3 # "Clock &Rate" is the fourth of the four "&Settings" entries
read -r cx cy < <(circle_centre ClockHighlight)
read -r rl rt rw rh < <(layout_box ClockHighlight)
# A white spot of the client area, away from the photograph and from every popup.
away_x=$((BOARD_X / 2))
away_y=$((BOARD_Y + 440 + 60))

shot="$ARTIFACTS/hover.png"
ring() {
    import -window root "$shot"
    yellowness "$shot" $((BOARD_X + rl)) $((BOARD_Y + rt)) "$rw" "$rh"
}
xdotool mousemove "$away_x" "$away_y"
dim=$(ring)
cp "$shot" "$ARTIFACTS/hover-dim.png"
# The bright and glint looks tint the ring more strongly than the dim one (about 14 and 23
# steps more yellow over the circle's box on the photograph).
is_lit() { (($(ring) >= dim + 8)); }
is_dark() { (($(ring) <= dim + 3)); }

# Hover: the popup maps, stays on top, and the circle lights.
xdotool mousemove "$cx" "$cy"
wait_until window_shown "$TITLE" || fail "hovering the circle opened no \"$TITLE\" popup"
popup=$(visible_window "$TITLE")
[[ "$(xprop -id "$popup" _NET_WM_STATE)" == *_NET_WM_STATE_ABOVE* ]] ||
    fail "the popup is not always on top"
wait_until is_lit || fail "the hovered circle did not light (dim $dim, now $(ring))"
cp "$shot" "$ARTIFACTS/hover-lit.png"
# The popup, a small tool window, carries the small sizes of the program's icon only; the main
# window the large ones too (the largest that reaches the window manager here is 128 pixels).
icon_sizes() {
    xprop -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | xargs
}
[[ "$(icon_sizes "$popup")" == "16x16 32x32" ]] ||
    fail "the popup's icon comes in the sizes '$(icon_sizes "$popup")', not 16 and 32 alone"
[[ "$(icon_sizes "$MAIN_WIN")" == *128x128* ]] ||
    fail "the main window's icon lacks its large sizes: '$(icon_sizes "$MAIN_WIN")'"

# Leaving the circle, not into the popup, closes the popup and darkens the circle.
xdotool mousemove "$away_x" "$away_y"
wait_until window_hidden "$TITLE" || fail "leaving the circle did not close the popup"
wait_until is_dark || fail "the circle stays lit after its popup closed"

# Hover again and move into the popup: it stays, also over its buttons, until the mouse leaves.
xdotool mousemove "$cx" "$cy"
wait_until window_shown "$TITLE" || fail "the second hover opened no popup"
first_popup=$popup
popup=$(visible_window "$TITLE")
# Closing only hid the popup: the same X window shows again.
[[ "$popup" == "$first_popup" ]] ||
    fail "the popup came back as a new window ($popup, first $first_popup)"
read -r px py pw ph < <(window_geometry "$popup")
xdotool mousemove $((px + pw / 2)) $((py + ph / 2))
holds_for 1 window_shown "$TITLE" || fail "the popup closed when the mouse moved into it"
xdotool mousemove $((px + pw - 35)) $((py + ph - 31)) # over "Done", without clicking
holds_for 0.5 window_shown "$TITLE" || fail "the popup closed with the mouse over its buttons"
xdotool mousemove "$away_x" "$away_y"
wait_until window_hidden "$TITLE" || fail "leaving the popup did not close it"
wait_until is_dark || fail "the circle stays lit after the popup closed on leave"

# The entries of "&Settings" that carry a check mark, as a list of rows.
settings_checks() {
    local menu menu_shot="$ARTIFACTS/hover-menu.png" rows
    activate_window "$MAIN_WIN" || fail "the main window never activates"
    xdotool key alt+s
    wait_until menu_open || fail "Alt+S opened no menu"
    menu=$(visible_menu)
    import -window root "$menu_shot"
    rows=$(checked_rows "$menu_shot" "$menu" 4)
    # An unchecked entry shows nothing beside it, no empty box.
    [[ "$(marked_rows "$menu_shot" "$menu" 4)" == "$rows" ]] ||
        fail "Settings rows '$(marked_rows "$menu_shot" "$menu" 4)' show a mark, only '$rows' are checked"
    xdotool key Escape
    wait_until menu_closed || fail "Escape did not close the menu"
    echo "$rows"
}

# A click pins the popup: it stays after the mouse leaves, the circle stays lit, and the
# entry is checked.
xdotool mousemove "$cx" "$cy"
wait_until window_shown "$TITLE" || fail "the third hover opened no popup"
xdotool click 1
xdotool mousemove "$away_x" "$away_y"
holds_for 1 window_shown "$TITLE" || fail "a click did not pin the popup"
is_lit || fail "the circle went dark while its popup is pinned"
checks=$(settings_checks)
[[ "$checks" == "$CLOCK_ROW " ]] || fail "pinned: checked rows '$checks', expected '$CLOCK_ROW '"

# "Done" closes the pinned popup, darkens the circle and clears the check mark.
popup=$(visible_window "$TITLE")
read -r px py pw ph < <(window_geometry "$popup")
xdotool mousemove $((px + pw - 35)) $((py + ph - 31)) click 1
wait_until window_hidden "$TITLE" || fail "\"Done\" did not close the popup"
xdotool mousemove "$away_x" "$away_y"
wait_until is_dark || fail "the circle stays lit after \"Done\""
checks=$(settings_checks)
[[ -z "$checks" ]] || fail "after Done: checked rows '$checks', expected none"
echo "ok"
