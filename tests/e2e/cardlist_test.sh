#!/usr/bin/env bash
# The installed-card list, with a fake driver library that reports three cards: at the first
# idle moment the window "QX-LINK-2 Cards installed" opens on top with three lines, and the
# header line takes its found form. "Display QX-LINK-2 Cards Installed", the first entry of
# "&File", shows the window again after Escape or its Close button hid it.
# Needs QX_CARD_LIST_PAGE (the card page with a card-text handler) and QX_FAKE_DRIVER_DIR
# (the folder of the three-card fake library).
source "$(dirname "$0")/lib.sh"
[[ -x "${QX_CARD_LIST_PAGE:-}" ]] || fail "QX_CARD_LIST_PAGE names no program"
[[ -f "${QX_FAKE_DRIVER_DIR:-}/QLXDRV.dll" ]] || fail "no QLXDRV.dll in QX_FAKE_DRIVER_DIR"

CARDS_TITLE='QX-LINK-2 Cards installed'
# Where the window's controls stand in its client area.
MEMO_LEFT=8 MEMO_TOP=8 MEMO_WIDTH=305 MEMO_HEIGHT=89
CLOSE_LEFT=123 CLOSE_TOP=105 CLOSE_WIDTH=73 CLOSE_HEIGHT=25
# Inside the memo: clear of its frame and of its scroll bar.
MEMO_INSET=4 SCROLL_BAR=24
HEADER_FONT_PX=24 # Tahoma 18 point bold at 96 dots per inch

LD_LIBRARY_PATH=$QX_FAKE_DRIVER_DIR start_program "$QX_CARD_LIST_PAGE"

wait_until window_shown "$CARDS_TITLE" || fail "no window \"$CARDS_TITLE\""
CARDS_WIN=$(visible_window "$CARDS_TITLE")
[[ "$(xprop -id "$CARDS_WIN" _NET_WM_STATE)" == *_NET_WM_STATE_ABOVE* ]] ||
    fail "the card window does not stay on top"
# The help window opens over it shortly after; closing the help window leaves it open.
close_help_window
window_shown "$CARDS_TITLE" || fail "the card window went with the help window"

# Text lines of the card window's memo on a screenshot: bands of rows with dark pixels.
memo_lines() {
    local x y w=$((MEMO_WIDTH - 2 * MEMO_INSET - SCROLL_BAR)) h=$((MEMO_HEIGHT - 2 * MEMO_INSET))
    read -r x y _ _ < <(window_geometry "$CARDS_WIN")
    x=$((x + MEMO_LEFT + MEMO_INSET))
    y=$((y + MEMO_TOP + MEMO_INSET))
    convert "$1" -crop "${w}x$h+$x+$y" +repage -colorspace Gray -depth 8 txt:- |
        awk -F'[,:() ]+' -v h="$h" '
            NR > 1 && $3 + 0 < 100 { dark[$2] = 1 }
            END { for (y = 0; y < h; y++) { if ((y in dark) && !band) n++; band = (y in dark) }
                  print n + 0 }'
}

# Saves a screenshot, and the card window's frame cut out of it, under the given name.
shoot() {
    local fx fy fw fh
    import -window root "$ARTIFACTS/$1.png"
    read -r fx fy fw fh < <(frame_geometry "$CARDS_WIN")
    convert "$ARTIFACTS/$1.png" -crop "${fw}x${fh}+$fx+$fy" +repage "$ARTIFACTS/$1-window.png"
}

shoot cardlist
lines=$(memo_lines "$ARTIFACTS/cardlist.png")
[[ "$lines" -eq 3 ]] || fail "the card window lists $lines lines, not three"

# Escape presses Close: the window hides.
activate_window "$CARDS_WIN" || fail "the card window never activates"
wait_until is_active "$CARDS_WIN" ||
    fail "the card window never activates"
xdotool key Escape
wait_until window_hidden "$CARDS_TITLE" || fail "Escape did not hide the card window"

# The header line, centred across the top of the main window's client area below the menu
# bar, reads "QX-LINK-2 Series Settings Program" rather than "No QX-LINK-2 Series Card
# Found": its inked width is compared with both texts drawn in the same font and size.
activate_window "$MAIN_WIN" || fail "the main window never activates"
shot="$ARTIFACTS/cardlist-header.png"
import -window root "$shot"
read -r cx _ cw _ < <(window_geometry "$MAIN_WIN")
menu_bottom=$(client_top "$shot")
read -r hw hx < <(convert "$shot" -crop "${cw}x$((2 * HEADER_FONT_PX))+$cx+$menu_bottom" \
    +repage -colorspace Gray -threshold 50% -negate -trim -format '%w %X\n' info:)
# The family that stands for Tahoma where it is not installed (README, "Fonts").
header_font=$(fc-match -f '%{file}' 'Tahoma:bold')
[[ "$(fc-match -f '%{family}' 'Tahoma')" == *Tahoma* ]] ||
    header_font=$(fc-match -f '%{file}' 'DejaVu Sans Condensed:bold')
text_width() {
    convert -font "$header_font" -pointsize "$HEADER_FONT_PX" -density 72 label:"$1" -trim \
        -format '%w' info:
}
found_w=$(text_width 'QX-LINK-2 Series Settings Program')
missing_w=$(text_width 'No QX-LINK-2 Series Card Found')
echo "header inked ${hw} px wide from x=${hx}; found form ${found_w} px, not-found ${missing_w} px"
abs() { echo $(($1 < 0 ? -$1 : $1)); }
(($(abs $((found_w - missing_w))) > 20)) || fail "the two header texts are too alike to tell apart"
(($(abs $((hw - found_w))) < $(abs $((hw - missing_w))))) ||
    fail "the header does not read \"QX-LINK-2 Series Settings Program\""
centre_off=$((cx + hx + hw / 2 - (cx + cw / 2)))
(($(abs "$centre_off") <= 4)) || fail "the header is not centred (off by $centre_off)"

# "&File" opens with "Display QX-LINK-2 Cards Installed" on top, highlighted; Enter
# chooses it and the card window shows again with the same lines. (The menu's other entry is
# "&Exit": the program still running shows the entry was not that one.)
choose_display_entry() {
    activate_window "$MAIN_WIN" || fail "the main window never activates"
    xdotool key alt+f
    wait_until menu_open || fail "Alt+F opened no menu"
    import -window root "$ARTIFACTS/$1.png"
    xdotool key Return
    wait_until window_shown "$CARDS_TITLE" ||
        fail "the File menu's first entry did not show the card window"
    kill -0 "$PROGRAM_PID" || fail "the File menu's first entry ended the program"
    CARDS_WIN=$(visible_window "$CARDS_TITLE")
    [[ "$(xprop -id "$CARDS_WIN" _NET_WM_STATE)" == *_NET_WM_STATE_ABOVE* ]] ||
        fail "the card window shown again does not stay on top"
}
choose_display_entry cardlist-menu
shoot cardlist-again
lines=$(memo_lines "$ARTIFACTS/cardlist-again.png")
[[ "$lines" -eq 3 ]] || fail "the card window shown again lists $lines lines, not three"

# Its Close button hides it too, and the menu entry brings it back once more.
read -r x y _ _ < <(window_geometry "$CARDS_WIN")
xdotool mousemove --sync $((x + CLOSE_LEFT + CLOSE_WIDTH / 2)) \
    $((y + CLOSE_TOP + CLOSE_HEIGHT / 2)) click 1
wait_until window_hidden "$CARDS_TITLE" || fail "the Close button did not hide the card window"
choose_display_entry cardlist-menu-again

# "&Exit" ends the program as usual.
activate_window "$MAIN_WIN" || fail "the main window never activates"
xdotool key alt+f
wait_until menu_open || fail "Alt+F opened no menu"
xdotool key e
expect_exit_code 0
echo "ok"
