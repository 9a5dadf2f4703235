#!/usr/bin/env bash
# The card page as a user meets it: each of the nine circles opens its group's popup at its
# panel's place; in the clock popup the list and the drawn jumper follow each other; the menu
# bar reads File, Settings, Help, and "&Settings" lists the four groups in the page's order.
source "$(dirname "$0")/lib.sh"
start_program
wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
activate_window "$MAIN_WIN" || fail "the main window never activates"
close_help_window
board_origin
read -r _ _ fw fh < <(frame_geometry "$MAIN_WIN")
away_x=$((BOARD_X / 2))
away_y=$((BOARD_Y + 440 + 60))
shot="$ARTIFACTS/cardpage.png"

# Checks that fail but let the rest run; the script fails at the end.
FAILED=0
check_failed() {
    echo "FAIL: $*" >&2
    FAILED=1
}

# --- Every circle opens its group's popup, captioned with the title without "&", placed at
# its panel's stored place moved as far as the board has moved (142, 106 when stored).
circles=$(awk '/: TBoardHighlight \{/ { sub(":", "", $1); print $1 }' \
    "$QX_SOURCE_DIR/app/cardpage.layout")
[[ $(wc -w <<<"$circles") -eq 9 ]] || fail "the layout does not hold nine circles"
declare -A caption_of=(
    [ProtocolHighlight3]="Communication Protocol" [ProtocolHighlight1]="Communication Protocol"
    [ProtocolHighlight0]="Communication Protocol" [ProtocolHighlight2]="Communication Protocol"
    [TermoutHighlight1]="Output Termination" [TermoutHighlight0]="Output Termination"
    [TerminHighlight1]="Input Termination" [TerminHighlight0]="Input Termination"
    [ClockHighlight]="Clock Rate")
declare -A panel_of=(
    ["Communication Protocol"]=ProtocolPanel ["Output Termination"]=TermoutPanel
    ["Input Termination"]=TerminateInPanel ["Clock Rate"]=ClockPanel)
popups_shown() {
    local title n=0
    for title in "${!panel_of[@]}"; do
        window_shown "$title" && n=$((n + 1))
    done
    echo "$n"
}
for circle in $circles; do
    title=${caption_of[$circle]:-}
    [[ -n "$title" ]] || fail "unexpected circle $circle in the layout"
    read -r x y < <(circle_centre "$circle")
    xdotool mousemove "$x" "$y"
    wait_until window_shown "$title" || fail "hovering $circle opened no \"$title\" popup"
    [[ $(popups_shown) -eq 1 ]] || fail "hovering $circle shows $(popups_shown) popups"
    read -r pl pt _ _ < <(layout_box "${panel_of[$title]}")
    read -r wx wy _ _ < <(frame_geometry "$(visible_window "$title")")
    ex=$(((fw - 600) / 2 - 142 + pl))
    ey=$(((fh - 440) / 2 - 106 + pt))
    ((wx == ex && wy == ey)) || fail "\"$title\" popup at $wx,$wy, expected $ex,$ey"
    xdotool mousemove "$away_x" "$away_y"
    wait_until window_hidden "$title" || fail "leaving $circle did not close its popup"
done
echo "nine circles: popups and places right"

# --- The clock popup: keyboard choice moves the drawn shunt, a click on the drawing moves the
# list back.
read -r x y < <(circle_centre ClockHighlight)
xdotool mousemove "$x" "$y"
wait_until window_shown "Clock Rate" || fail "no clock popup"
popup=$(visible_window "Clock Rate")
xdotool click 1 # pins it and makes it the active window
wait_until is_active "$popup" || fail "the pinned popup is not active"
xdotool mousemove "$away_x" "$away_y"
read -r px py _ _ < <(window_geometry "$popup")
read -r jl jt jw jh < <(layout_box ClockJumper)
read -r bl bt _ _ < <(layout_box ClockBox)
jx=$((px + jl))
jy=$((py + jt))
middle=$((jw / 2)) # column of the middle pin: the left shunt lies before it, the right after
shunt_at() {
    local column
    import -window root "$shot"
    column=$(maroon_column "$shot" "$jx" "$jy" "$jw" "$jh")
    [[ "$column" != none ]] || return 1
    case $1 in
    left) awk -v c="$column" -v m="$middle" 'BEGIN { exit !(c < m) }' ;;
    right) awk -v c="$column" -v m="$middle" 'BEGIN { exit !(c > m) }' ;;
    esac
}
list_text() { # the list's text area, cut from the last screenshot
    convert "$shot" -crop "60x15+$((px + bl + 4))+$((py + bt + 3))" +repage "$ARTIFACTS/$1"
}
shunt_at left || fail "the clock shunt does not start on the left (X1)"
list_text list-open.png

# The popup focuses its panel when it opens; the panel's enter handler selects "X1", and
# the keys go to the list.
xdotool key Down
if ! wait_until shunt_at right; then
    check_failed "Down after the clock popup opened did not choose X4: the list lacks the focus"
    # Give the list the focus by hand (the drop-down opens; Escape closes it) and go on.
    xdotool mousemove $((px + bl + 40)) $((py + bt + 10)) click 1
    wait_until menu_open || fail "clicking the list opened no drop-down"
    xdotool key Escape
    wait_until menu_closed || fail "Escape did not close the drop-down"
    xdotool mousemove "$away_x" "$away_y" key Down
    wait_until shunt_at right || fail "choosing X4 with Down did not move the shunt right"
fi
list_text list-x4.png
cp "$shot" "$ARTIFACTS/clock-x4.png"

# A click on the drawing steps the shunt on (right -> open -> left, at once) and selects X1.
xdotool mousemove $((jx + jw / 2)) $((jy + jh / 2)) click 1
wait_until shunt_at left || fail "clicking the drawing did not move the shunt back left"
xdotool mousemove "$away_x" "$away_y"
import -window root "$shot"
list_text list-x1.png
cp "$shot" "$ARTIFACTS/clock-x1.png"
rmse() {
    compare -metric RMSE "$ARTIFACTS/$1" "$ARTIFACTS/$2" null: 2>&1 |
        sed -E 's/.*\(([0-9.e-]+)\).*/\1/' || true
}
changed=$(rmse list-x4.png list-x1.png)
awk -v e="$changed" 'BEGIN { exit !(e > 0.05) }' ||
    fail "the list did not follow the drawing (X4 and after the click differ by $changed)"
same=$(rmse list-open.png list-x1.png)
awk -v e="$same" 'BEGIN { exit !(e < 0.01) }' ||
    check_failed "the list did not show X1 when the popup opened (differs from X1 by $same)"
read -r _ _ pw ph < <(window_geometry "$popup")
xdotool mousemove $((px + pw - 35)) $((py + ph - 31)) click 1 # "Done"
wait_until window_hidden "Clock Rate" || fail "\"Done\" did not close the clock popup"
xdotool mousemove "$away_x" "$away_y"
echo "clock list and drawing follow each other"

# --- The menu bar: Alt+F, Alt+S and Alt+H open the first, second and third menu, from left to
# right, and Right from the third wraps to the first: File, Settings, Help and nothing else.
open_menu_x() {
    wait_until menu_open || return 1
    read -r mx _ _ _ < <(window_geometry "$(visible_menu)")
    echo "$mx"
}
menu_x_for() {
    local mx
    activate_window "$MAIN_WIN" || fail "the main window never activates"
    xdotool key "$1"
    mx=$(open_menu_x) || fail "$1 opened no menu"
    xdotool key Escape
    wait_until menu_closed || fail "Escape did not close the menu"
    echo "$mx"
}
file_x=$(menu_x_for alt+f)
settings_x=$(menu_x_for alt+s)
help_x=$(menu_x_for alt+h)
((file_x < settings_x && settings_x < help_x)) ||
    fail "menus at $file_x (File), $settings_x (Settings), $help_x (Help): not in that order"
xdotool key alt+h
wait_until menu_open || fail "Alt+H opened no menu"
menu_at() { [[ "$(open_menu_x)" -eq $1 ]]; }
xdotool key Right
wait_until menu_at "$file_x" ||
    fail "Right from Help does not wrap to File: more top-level menus than three"
xdotool key Escape
wait_until menu_closed || xdotool key Escape
wait_until menu_closed || fail "the menu does not close"
echo "menu bar: File, Settings, Help"

# --- "&Settings" lists the groups in the page's order. Choosing entry i opens its popup
# pinned and checks the entry; choosing it again closes the popup and clears the check.
settings_entry() { # opens "&Settings", screenshots it, then chooses the entry at $1
    activate_window "$MAIN_WIN" || fail "the main window never activates"
    xdotool key alt+s
    wait_until menu_open || fail "Alt+S opened no menu"
    import -window root "$ARTIFACTS/settings-menu.png"
    MENU_CHECKS=$(checked_rows "$ARTIFACTS/settings-menu.png" "$(visible_menu)" 4)
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
    wait_until menu_closed || fail "the menu stayed open"
}
entry=0
for title in "Communication Protocol" "Output Termination" "Input Termination" "Clock Rate"; do
    settings_entry "$entry"
    [[ -z "$MENU_CHECKS" ]] || fail "before choosing \"$title\": rows '$MENU_CHECKS' checked"
    wait_until window_shown "$title" || fail "Settings entry $entry did not open \"$title\""
    [[ $(popups_shown) -eq 1 ]] || fail "Settings entry $entry shows $(popups_shown) popups"
    holds_for 0.3 window_shown "$title" || fail "the popup of \"$title\" is not pinned"
    settings_entry "$entry"
    [[ "$MENU_CHECKS" == "$entry " ]] ||
        fail "with \"$title\" pinned: rows '$MENU_CHECKS' checked, expected '$entry '"
    wait_until window_hidden "$title" || fail "choosing checked \"$title\" did not close it"
    entry=$((entry + 1))
done
echo "Settings entries in order"

((FAILED == 0)) || exit 1
echo "ok"
