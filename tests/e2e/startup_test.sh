#!/usr/bin/env bash
# The program starts maximised, titled "Setup", with its icon and the desktop entry's window
# class, with the photograph centred in its window, and "&Exit" from the keyboard (Alt+F, E)
# ends it with exit code 0.
source "$(dirname "$0")/lib.sh"
start_program

wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
[[ "$(xprop -id "$MAIN_WIN" WM_NAME)" == *'"Setup"'* ]] || fail "title is not Setup"

# The window carries the program's own icon at the sizes it ships (Qt's X11 plugin hands the
# window manager those up to 128 px), and its class is the one the desktop entry names, so
# that docks and task bars match the two.
icon=$(xprop -id "$MAIN_WIN" _NET_WM_ICON)
for size in 16 32 48 64 128; do
    [[ "$icon" == *"Icon ($size x $size)"* ]] || fail "no $size px window icon"
done
entry="$QX_SOURCE_DIR/app/desktop/com.quelmar.QxLink2Settings.desktop"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n "$startup_class" ]] || fail "the desktop entry names no StartupWMClass"
[[ "$(xprop -id "$MAIN_WIN" WM_CLASS)" == *", \"$startup_class\"" ]] ||
    fail "WM_CLASS $(xprop -id "$MAIN_WIN" WM_CLASS) does not end in $startup_class"

read -r _ _ fw fh < <(frame_geometry "$MAIN_WIN")
read -r cx _ _ _ < <(window_geometry "$MAIN_WIN")
((fw == 1280 && fh == 1024)) || fail "frame ${fw}x${fh} does not fill the 1280x1024 screen"

# The help window opens by itself over the photograph; its close box only hides it.
close_help_window
activate_window "$MAIN_WIN" || fail "the main window never activates"
shot="$ARTIFACTS/startup.png"
import -window root "$shot"

menu_bottom=$(client_top "$shot")

# Centred on the window's outer size, in client coordinates.
bx=$((cx + (fw - 600) / 2))
by=$((menu_bottom + (fh - 440) / 2))
reference="$ARTIFACTS/reference.png"
convert "$QX_SOURCE_DIR/assets/card-photo.jpg" "$reference"
rmse_at() {
    convert "$shot" -crop "600x440+$1+$2" +repage "$ARTIFACTS/crop.png"
    compare -metric RMSE "$ARTIFACTS/crop.png" "$reference" null: 2>&1 |
        sed -E 's/.*\(([0-9.e-]+)\).*/\1/' || true
}
exact=$(rmse_at "$bx" "$by")
shifted=$(rmse_at $((bx + 3)) $((by + 2)))
echo "photograph at $bx,$by: RMSE $exact (shifted by 3,2: $shifted)"
awk -v e="$exact" 'BEGIN { exit !(e < 0.02) }' || fail "photograph not where centring puts it"
awk -v e="$exact" -v s="$shifted" 'BEGIN { exit !(s > 5 * e && s > 0.02) }' ||
    fail "the position check cannot tell a shifted picture apart"

# Alt+F opens "&File", E chooses "&Exit".
xdotool key alt+f
wait_until menu_open || fail "Alt+F opened no menu"
xdotool key e
expect_exit_code 0
echo "ok"
