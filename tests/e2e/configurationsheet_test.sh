#!/usr/bin/env bash
# The configuration sheet, remembered between runs: with a fresh XDG_CONFIG_HOME, choose X4 in
# the clock popup, open File > Configuration sheet, mark port 1 with the keyboard, close the
# sheet and end the program. `--sheet -` then prints the mark and the X4 choice, `--sheet` to a
# folder that does not exist fails with a reason, and the program started again shows the mark.
source "$(dirname "$0")/lib.sh"
TITLE="Configuration sheet"

config=$(mktemp -d)
export XDG_CONFIG_HOME=$config
record=$config/qx-link-2-settings/configuration-sheet.conf
start_program
trap 'cleanup; rm -rf "$config"' EXIT
wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
close_help_window

activate() {
    activate_window "$1" || fail "window $1 never activates"
    wait_until is_active "$1" || fail "window $1 does not activate"
}
menu_key() { # MENU_KEY ENTRY_KEY: an entry of the main window's menu by its mnemonics
    activate "$MAIN_WIN"
    xdotool key "alt+$1"
    wait_until menu_open || fail "Alt+$1 opened no menu"
    xdotool key "$2"
    wait_until menu_closed || fail "the menu stayed open after $2"
}
clipboard_has() { xclip -o -selection clipboard 2>/dev/null | grep -qF -- "$1"; }
open_sheet() {
    menu_key f s
    wait_until window_shown "$TITLE" || fail "File > Configuration sheet showed no window"
    SHEET_WIN=$(visible_window "$TITLE")
    activate "$SHEET_WIN"
}

# Settings > Clock Rate opens the clock popup with the focus on its list: Down is X4.
menu_key s r
wait_until window_shown "Clock Rate" || fail "no clock popup"
activate "$(visible_window "Clock Rate")"
xdotool key Down

open_sheet
xdotool key alt+y
import -window root "$ARTIFACTS/configurationsheet-new.png"
wait_until clipboard_has "Port 1: not yet set" || fail "the new sheet does not say port 1 is not set"
clipboard_has "Clock Rate: X4" || fail "the sheet does not follow the page's X4"
xdotool key alt+1
wait_until grep -q '^marked=true' "$record" || fail "Alt+1 wrote no mark to $record"
import -window root "$ARTIFACTS/configurationsheet.png"
xdotool key Escape
wait_until window_hidden "$TITLE" || fail "Escape did not close the sheet"

# File > Exit ends the program.
menu_key f e
expect_exit_code 0

# The sheet on the command line, without a display.
text=$(env -u DISPLAY "$QX_PROGRAM" --sheet - 2>/dev/null) || fail "--sheet - failed"
grep -q '^Port 1: set on the card (' <<<"$text" || fail "--sheet - lacks the mark: $text"
grep -qx 'Clock Rate: X4' <<<"$text" || fail "--sheet - lacks Clock Rate: X4: $text"
grep -qx 'Port 2: not yet set' <<<"$text" || fail "--sheet - marks port 2: $text"
code=0
message=$(env -u DISPLAY "$QX_PROGRAM" --sheet "$config/missing/sheet.pdf" 2>&1 >/dev/null) || code=$?
[[ $code -eq 1 && "$message" == *"cannot write $config/missing/sheet.pdf"* ]] ||
    fail "--sheet to a missing folder: exit $code, \"$message\""
env -u DISPLAY "$QX_PROGRAM" --sheet "$ARTIFACTS/configurationsheet.pdf" 2>/dev/null ||
    fail "--sheet FILE.pdf failed"
echo "--sheet: the mark and X4 as text, a PDF, and a reason when the file cannot be written"

# Started again, the sheet shows the mark kept.
"$QX_PROGRAM" &
PROGRAM_PID=$!
wait_until window_shown Setup || fail "the program did not start again"
MAIN_WIN=$(visible_window Setup)
close_help_window
open_sheet
xdotool key alt+y
wait_until clipboard_has "Port 1: set on the card (" || fail "the mark was not kept: $(xclip -o -selection clipboard)"
import -window root "$ARTIFACTS/configurationsheet-again.png"
echo "ok"
