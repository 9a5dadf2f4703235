#!/usr/bin/env bash
# The program on a HiDPI desktop (Qt's scale factor 2 on a 2560x1600 screen): the photograph on
# the screen is the 1200x880 picture pixel for pixel wherever no circle lies over it, and its
# silkscreen text is clearly sharper than the 600x440 picture stretched to that size would be.
source "$(dirname "$0")/lib.sh"
export QT_SCALE_FACTOR=2
SCREEN_SIZE=2560x1600 start_program
wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
activate_window "$MAIN_WIN" || fail "the main window never activates"
close_help_window
# The pointer away from the board, so that no circle is lit.
xdotool mousemove 5 1590
shot="$ARTIFACTS/hidpi.png"
import -window root "$shot"
sharper="$ARTIFACTS/hidpi-2x.png"
convert "$QX_SOURCE_DIR/assets/card-photo@2x.jpg" "$sharper"

# Where the board stands, in screen pixels: centred (in the window's own coordinates, half the
# screen's) on the window's outer size, below the menu bar; then settled on the place where a
# patch of the photograph matches exactly, within a few pixels of that.
read -r _ _ fw fh < <(frame_geometry "$MAIN_WIN")
read -r cx _ _ _ < <(window_geometry "$MAIN_WIN")
menu_bottom=$(client_top "$shot")
guess_x=$((cx + 2 * ((fw / 2 - 600) / 2)))
guess_y=$((menu_bottom + 2 * ((fh / 2 - 440) / 2)))
patch="$ARTIFACTS/hidpi-patch.png"
convert "$sharper" -crop 96x64+600+120 +repage "$patch"
differing() { # pixels of the 96x64 patch at screen X Y that differ from the picture's
    convert "$shot" -crop "96x64+$1+$2" +repage miff:- |
        compare -metric AE - "$patch" null: 2>&1 || true
}
board_x= board_y=
for dy in 0 -1 1 -2 2 -3 3 -4 4; do
    for dx in 0 -1 1 -2 2 -3 3 -4 4; do
        if [[ $(differing $((guess_x + dx + 600)) $((guess_y + dy + 120))) == 0 ]]; then
            board_x=$((guess_x + dx)) board_y=$((guess_y + dy))
            break 2
        fi
    done
done
[[ -n "$board_x" ]] || fail "no place near $guess_x,$guess_y shows the 2x picture (see $shot)"
echo "board at $board_x,$board_y on the screen"

# The whole photograph, the circles' rectangles masked out in both pictures, is the 2x picture.
mask=()
for circle in $(awk '/: TBoardHighlight \{/ { sub(":", "", $1); print $1 }' \
    "$QX_SOURCE_DIR/app/cardpage.layout"); do
    read -r l t w h < <(layout_box "$circle")
    mask+=(-draw "rectangle $((2 * l - 1)),$((2 * t - 1)) $((2 * (l + w))),$((2 * (t + h)))")
done
shown="$ARTIFACTS/hidpi-board.png"
convert "$shot" -crop "1200x880+$board_x+$board_y" +repage -fill black "${mask[@]}" "$shown"
expected="$ARTIFACTS/hidpi-board-expected.png"
convert "$sharper" -fill black "${mask[@]}" "$expected"
off=$(compare -metric AE "$shown" "$expected" null: 2>&1 || true)
[[ "$off" == 0 ]] || fail "$off pixels of the photograph differ from the 2x picture (see $shown)"
echo "photograph: the 2x picture pixel for pixel outside the circles"

# Silkscreen sharpness: the high-frequency energy of the U2 driver's marking and labels, on the
# screen and in the 1x picture stretched smoothly to the same size. The energy is the mean
# square of a band of detail (a blur of 1 pixel less a blur of 3), which leaves out the
# pixel-sized grain of the picture so that only edges count.
energy() {
    local fine="$ARTIFACTS/hidpi-fine.png" coarse="$ARTIFACTS/hidpi-coarse.png"
    convert "$1" -colorspace gray -blur 0x1 "$fine"
    convert "$1" -colorspace gray -blur 0x3 "$coarse"
    { compare -metric RMSE "$fine" "$coarse" null: 2>&1 || true; } |
        sed -E 's/.*\(([0-9.e+-]+)\).*/\1/' | awk '{ printf "%.8f\n", $1 * $1 }'
}
crop="180x110+175+130" # logical: the U2 driver, its marking and its labels; no circle
read -r cw ch cl ct < <(sed -E 's/([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)/\1 \2 \3 \4/' <<<"$crop")
screen_crop="$ARTIFACTS/hidpi-silkscreen.png"
convert "$shot" -crop "$((2 * cw))x$((2 * ch))+$((board_x + 2 * cl))+$((board_y + 2 * ct))" \
    +repage "$screen_crop"
upscaled="$ARTIFACTS/hidpi-silkscreen-1x-upscaled.png"
convert "$QX_SOURCE_DIR/assets/card-photo.jpg" -crop "$crop" +repage -filter Triangle \
    -resize 200% "$upscaled"
sharp=$(energy "$screen_crop")
soft=$(energy "$upscaled")
ratio=$(awk -v a="$sharp" -v b="$soft" 'BEGIN { printf "%.2f\n", a / b }')
echo "silkscreen high-frequency energy: $sharp on the screen, $soft upscaled from 1x: ${ratio}x"
awk -v r="$ratio" 'BEGIN { exit !(r >= 1.5) }' ||
    fail "the silkscreen is only ${ratio}x as sharp as the 1x picture stretched (see $screen_crop)"
echo "ok"
