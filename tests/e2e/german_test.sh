#!/usr/bin/env bash
# The program in German (LANGUAGE=de, LANG=de_DE.UTF-8), against the German catalogue
# (i18n/qx-link-2-settings_de.ts) and an English run on the same fake machine:
# - hovering the Output Termination circle opens its popup with the German title, list
#   entries, buttons and explanation (read over AT-SPI);
# - with X4 and RS-485 chosen, the window After installing the card on Linux shows its steps
#   with German titles, and the commands in them and on the clipboard ("Copy commands") are
#   byte for byte those of the English run;
# - with port 1 marked on the sheet, `--sheet -` prints the sheet in German, its commands
#   byte for byte those of the English `--sheet -`.

# A private session bus, so that the accessibility bus started below is this test's own.
if [[ -z "${QX_PRIVATE_BUS:-}" ]]; then
    exec env QX_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

start_a11y_bus
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

CATALOGUE=$QX_SOURCE_DIR/i18n/qx-link-2-settings_de.ts
TEXTS="/usr/bin/python3 $QX_SOURCE_DIR/tests/e2e/texts_query.py"
de() { $TEXTS translation "$CATALOGUE" "$1" "$2" || fail "no German for $1 \"$2\""; }
plain() { sed 's/&&/\x01/g; s/&//g; s/\x01/\&/g' <<<"$1"; }
# The key of a caption's accelerator, as xdotool names it: "Befehle &kopieren" gives k.
accelerator() { sed -E 's/.*&([^&]).*/\1/' <<<"$1" | tr '[:upper:]' '[:lower:]'; }
german() { env LANGUAGE=de LANG=de_DE.UTF-8 "$@"; }

fake=$(mktemp -d)
fake_card_machine "$fake"
mkdir "$fake/config"
export SYSFS_PATH=$fake/sys XDG_CONFIG_HOME=$fake/config
APP=$(basename "$QX_PROGRAM")
trap 'stop_a11y_bus; cleanup; rm -rf "$fake"' EXIT

# Starts the program in the X session with the given environment (nothing for English) and
# waits for its main window, titled MAIN_TITLE, and its help window, which it closes.
run_program() {
    env "$@" "$QX_PROGRAM" &
    PROGRAM_PID=$!
    MAIN_WIN=$(WAIT_SECONDS=${START_SECONDS:-120} await_window "$MAIN_TITLE")
    [[ -n "$MAIN_WIN" ]] || fail "no window titled $MAIN_TITLE"
    wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
    close_help_window
}
activate() {
    activate_window "$1" || fail "window $1 never activates"
}
menu_key() { # MENU_KEY ENTRY_KEY...: an entry of the main window's menu by its accelerators
    activate "$MAIN_WIN"
    xdotool key "alt+$1"
    wait_until menu_open || fail "Alt+$1 opened no menu"
    shift
    xdotool key "$@"
    wait_until menu_closed || fail "the menu stayed open"
}
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_has() { clipboard | grep -qF -- "$1"; }

# The accelerators (as xdotool names their keys) of the captions the tests use, and the titles
# of the windows, in English or, with `de` for `tr`, in German.
captions() { # TR
    local tr=$1
    SETTINGS_KEY=$(accelerator "$($tr HighlightMenu "&Settings")")
    CLOCK_KEY=$(accelerator "$($tr MainForm "Clock &Rate")")
    PROTOCOL_KEY=$(accelerator "$($tr MainForm "&Communication Protocol")")
    HELP_KEY=$(accelerator "$($tr MainForm "&Help")")
    LINUX_KEY=$(accelerator "$($tr TLinuxPortsForm "After installing on &Linux")")
    STEPS_KEY=$(accelerator "$($tr TLinuxPortsForm "S&teps for the choices on the card page:")")
    COPY_KEY=$(accelerator "$($tr TLinuxPortsForm "&Copy commands")")
    POPUPS=("$(plain "$($tr MainForm "Clock &Rate")")"
        "$(plain "$($tr MainForm "&Communication Protocol")")")
    LINUX_TITLE=$($tr TLinuxPortsForm "After installing the card on Linux")
}
en() { printf '%s\n' "$2"; }

# Chooses X4 and RS-485 through the Settings menu and opens the Linux window through the Help
# menu; copies its steps to FILE.steps and its commands to FILE.commands.
linux_window() { # FILE
    menu_key "$SETTINGS_KEY" "$CLOCK_KEY"
    wait_until window_shown "${POPUPS[0]}" || fail "no clock popup \"${POPUPS[0]}\""
    wait_until is_active "$(visible_window "${POPUPS[0]}")" || fail "the clock popup is not active"
    xdotool key Down
    menu_key "$SETTINGS_KEY" "$PROTOCOL_KEY"
    wait_until window_shown "${POPUPS[1]}" || fail "no protocol popup \"${POPUPS[1]}\""
    for title in "${POPUPS[@]}"; do
        wmctrl -i -c "$(visible_window "$title")"
        wait_until window_hidden "$title" || fail "the popup \"$title\" does not close"
    done
    menu_key "$HELP_KEY" "$LINUX_KEY"
    wait_until window_shown "$LINUX_TITLE" || fail "Help > Linux showed no \"$LINUX_TITLE\""
    local win
    win=$(visible_window "$LINUX_TITLE")
    activate "$win"
    xdotool key "alt+$COPY_KEY"
    wait_until clipboard_has "setserial" || fail "Copy commands copied nothing"
    clipboard >"$1.commands"
    steps_copied() {
        xdotool key ctrl+a ctrl+c
        clipboard_has "TIOCSRS485"
    }
    xdotool key "alt+$STEPS_KEY"
    wait_until steps_copied || fail "the steps could not be copied"
    clipboard >"$1.steps"
    import -window root "$1.png"
    xdotool key Escape
    wait_until window_hidden "$LINUX_TITLE" || fail "Escape did not close the Linux window"
}

# English first, for the commands to compare with.
start_xsession "${SCREEN_SIZE:-1280x1024}"
captions en
run_program
linux_window "$ARTIFACTS/german-english"
menu_key f e
expect_exit_code 0

# In German.
MAIN_TITLE=$(de MainForm Setup)
HELP_TITLE=$(de THelpForm "Instructions for Settings utility")
run_program LANGUAGE=de LANG=de_DE.UTF-8
board_origin
away_x=$((BOARD_X / 2))
away_y=$((BOARD_Y + 440 + 60))

# The Output Termination popup, hovered: every text of it from the German catalogue.
title=$(plain "$(de MainForm "&Output Termination")")
expected=(
    "push button	name	$(plain "$(de TPopupForm "&Previous")")"
    "push button	name	$(plain "$(de TPopupForm "&Next")")"
    "push button	name	$(plain "$(de TPopupForm "&Done")")"
    "combo box	list entry	$(de MainForm "Termination on")"
    "combo box	list entry	$(de MainForm "Termination off")"
)
explanation=$(de MainForm "Set these jumpers to select port termination in RS-485 mode.")
popup_in_german() {
    local dump line
    dump=$($TEXTS dump "$APP" "$title") || return 1
    for line in "${expected[@]}"; do
        grep -qxF -- "$line" <<<"$dump" || return 1
    done
    grep -qF -- "$explanation" <<<"$dump"
}
read -r cx cy < <(circle_centre TermoutHighlight0)
xdotool mousemove "$cx" "$cy"
wait_until window_shown "$title" || fail "hovering Output Termination opened no \"$title\""
WAIT_SECONDS=180 wait_until popup_in_german ||
    fail "the popup lacks a German text; it has:"$'\n'"$($TEXTS dump "$APP" "$title")"
$TEXTS dump "$APP" "$title" >"$ARTIFACTS/german-popup.txt"
import -window root "$ARTIFACTS/german-popup.png"
for english in "Previous" "Next" "Done" "Termination on" "Termination off" \
    "Set these jumpers to select port termination in RS-485 mode."; do
    ! grep -qF -- "	$english" "$ARTIFACTS/german-popup.txt" ||
        fail "the German popup shows \"$english\""
done
xdotool mousemove "$away_x" "$away_y"
wait_until window_hidden "$title" || fail "leaving the circle did not close the popup"
echo "popup: title, buttons, list entries and explanation in German"

# The Linux window in German: German step titles, the English run's commands.
captions de
linux_window "$ARTIFACTS/german"
cmp -s "$ARTIFACTS/german.commands" "$ARTIFACTS/german-english.commands" ||
    fail "Copy commands differs from English:"$'\n'"$(diff "$ARTIFACTS/german-english.commands" "$ARTIFACTS/german.commands")"
commands_of() { grep -E '^ *\$ ' "$1" || true; }
[[ -n "$(commands_of "$ARTIFACTS/german.steps")" ]] || fail "the German steps hold no command"
[[ "$(commands_of "$ARTIFACTS/german.steps")" == "$(commands_of "$ARTIFACTS/german-english.steps")" ]] ||
    fail "the commands in the steps differ from English:"$'\n'"$(diff <(commands_of "$ARTIFACTS/german-english.steps") <(commands_of "$ARTIFACTS/german.steps"))"
for step in "The card's ports" "Install setserial" "Make the baud base permanent" \
    "Make RS-485 mode permanent"; do
    translated=$(de InstallGuidance "$step")
    grep -qF -- "$translated" "$ARTIFACTS/german.steps" ||
        fail "the German steps lack \"$translated\" ($step)"
    grep -qF -- "$step" "$ARTIFACTS/german.steps" && fail "the German steps show \"$step\""
done
echo "Linux window: German steps, the English commands"

# The sheet: port 1 marked with its German accelerator, then `--sheet -` in both languages.
sheet_title=$(de TConfigurationSheetForm "Configuration sheet")
FILE_KEY=$(accelerator "$(de MainForm "&File")")
menu_key "$FILE_KEY" "$(accelerator "$(de TConfigurationSheetForm "Configuration &sheet…")")"
wait_until window_shown "$sheet_title" || fail "no \"$sheet_title\" window"
activate "$(visible_window "$sheet_title")"
xdotool key "alt+$(accelerator "$(de TConfigurationSheetForm "Port &1 set on the card")")"
record=$XDG_CONFIG_HOME/qx-link-2-settings/configuration-sheet.conf
wait_until grep -q '^marked=true' "$record" || fail "port 1 was not marked"
import -window root "$ARTIFACTS/german-sheet.png"
xdotool key Escape
wait_until window_hidden "$sheet_title" || fail "Escape did not close the sheet"
menu_key "$FILE_KEY" "$(accelerator "$(de MainForm "&Exit")")"
expect_exit_code 0

english=$(env -u DISPLAY "$QX_PROGRAM" --sheet -) || fail "--sheet - failed in English"
sheet=$(german env -u DISPLAY "$QX_PROGRAM" --sheet -) || fail "--sheet - failed in German"
printf '%s\n' "$english" >"$ARTIFACTS/german-sheet-english.txt"
printf '%s\n' "$sheet" >"$ARTIFACTS/german-sheet.txt"
[[ -n "$(commands_of "$ARTIFACTS/german-sheet.txt")" ]] || fail "the German sheet holds no command"
[[ "$(commands_of "$ARTIFACTS/german-sheet.txt")" == "$(commands_of "$ARTIFACTS/german-sheet-english.txt")" ]] ||
    fail "the sheet's commands differ from English:"$'\n'"$(diff <(commands_of "$ARTIFACTS/german-sheet-english.txt") <(commands_of "$ARTIFACTS/german-sheet.txt"))"
marked=$(de ConfigurationSheet "Port %1: set on the card (%2)")
marked=${marked//%1/1}
for line in "${marked%%%2*}" "$(de ConfigurationSheet "Port %1: not yet set" | sed 's/%1/2/')" \
    "$(de ConfigurationSheet "After installing the card on Linux")" \
    "$(de InstallGuidance "Install setserial")" \
    "$(de CardOptions "Clock Rate"): X4" \
    "$(de ConfigurationSheet "jumper: %1" | sed "s/%1/$(de CardOptions "%1 fitted, RS422 open")/; s/%1/RS485-A/")"; do
    grep -qF -- "$line" <<<"$sheet" || fail "the German sheet lacks \"$line\":"$'\n'"$sheet"
done
for english_line in "set on the card" "not yet set" "Install setserial" "jumper: "; do
    ! grep -qF -- "$english_line" <<<"$sheet" || fail "the German sheet shows \"$english_line\""
done
echo "--sheet -: German, with the English commands"
echo "ok"
