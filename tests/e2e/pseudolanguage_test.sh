#!/usr/bin/env bash
# The program in the pseudo language (tests/pseudo: every text of the catalogue wrapped in ⟦ ⟧
# and a third longer), loaded through QX_TEST_CATALOGUE: every text a person sees or a screen
# reader speaks in the help window, the main window, its three menus, a popup of each kind
# (termination, clock, protocol: title, list entries, buttons, explanation), the configuration sheet
# and the window After installing the card on Linux is in the pseudo language, read over
# AT-SPI. What may stay as it is: numbers, the names printed on the card, words with a digit
# (ttyS4, 0x1d44) and, in the Linux window, the commands that "Copy commands" copies and the
# udev rules they write. A text that did not go through the catalogue fails the test with its
# place; a screenshot of each window lands in the artifacts for a person to look at.

# A private session bus, so that the accessibility bus started below is this test's own.
if [[ -z "${QX_PRIVATE_BUS:-}" ]]; then
    exec env QX_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
[[ -f "${QX_PSEUDO_QM:-}" && -f "${QX_PSEUDO_TS:-}" ]] ||
    fail "no pseudo catalogue (QX_PSEUDO_QM, QX_PSEUDO_TS): build the target pseudo_catalogue"

start_a11y_bus
export QX_TEST_CATALOGUE=$QX_PSEUDO_QM LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

TEXTS="/usr/bin/python3 $QX_SOURCE_DIR/tests/e2e/texts_query.py"
# The pseudo form of a message, and a caption without its accelerator marks.
pseudo() {
    $TEXTS translation "$QX_PSEUDO_TS" "$1" "$2" || fail "no message $1 \"$2\" in $QX_PSEUDO_TS"
}
plain() { sed 's/&&/\x01/g; s/&//g; s/\x01/\&/g' <<<"$1"; }

MAIN_TITLE=$(pseudo MainForm Setup)
HELP_TITLE=$(pseudo THelpForm "Instructions for Settings utility")
fake=$(mktemp -d)
fake_card_machine "$fake"
mkdir "$fake/config"
export SYSFS_PATH=$fake/sys XDG_CONFIG_HOME=$fake/config
start_program
trap 'stop_a11y_bus; cleanup; rm -rf "$fake"' EXIT
wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
APP=$(basename "$QX_PROGRAM")

# Every place's texts are checked before the test fails, so that one run lists every text that
# escaped. A place is one window, read in one pass over its
# tree once it is on the accessibility bus with the texts expected there (in the pseudo
# language, so that nothing passes for want of being shown); the pass is asked again while the
# bus has not caught up with the window, and for a few seconds when it finds a text that
# escaped, since a text may lag a moment behind its window. A window's screenshot lands in the
# artifacts for a person to look at.
report="$ARTIFACTS/pseudolanguage-report.txt"
rm -f "$ARTIFACTS"/pseudolanguage-*
: >"$report"
faults=0
# A line of the dump: an object's name.
named() { printf '%s\tname\t%s' "$1" "$(plain "$(pseudo "$2" "$3")")"; }
check_place() { # PLACE TITLE EXPECTED... [-- ALLOWED...]
    local place=$1 title=$2 args=(--allow COM --allow LDO --allow LDI) code=2
    shift 2
    while (($#)) && [[ "$1" != -- ]]; do
        args+=(--expect "$1")
        shift
    done
    (($#)) && shift && args+=("$@")
    local dump="$ARTIFACTS/pseudolanguage-$place.txt" out="$ARTIFACTS/pseudolanguage-check.txt"
    pass() {
        code=0
        $TEXTS pseudo "$APP" "$place" "$title" "$dump" "${args[@]}" >"$out" || code=$?
    }
    on_bus() {
        pass
        ((code != 2))
    }
    clean() {
        pass
        ((code == 0))
    }
    # A slow bus on a busy machine can take long to show a window: the limit is generous.
    WAIT_SECONDS=180 wait_until on_bus || true
    ((code != 1)) || WAIT_SECONDS=5 wait_until clean || true
    [[ "$place" == menu-* ]] || import -window root "$ARTIFACTS/pseudolanguage-$place.png"
    case $code in
    0) echo "$place: every text in the pseudo language" ;;
    1)
        cat "$out" >>"$report"
        faults=$((faults + $(wc -l <"$out")))
        ;;
    *) fail "$(cat "$out")" ;;
    esac
}

# The help window opens by itself at start.
wait_until window_shown "$HELP_TITLE" || fail "the help window never showed"
check_place help "$HELP_TITLE" "$(named "push button" THelpForm "&Start")"
close_help_window

# The main window, with the pointer away from every circle.
board_origin
away_x=$((BOARD_X / 2))
away_y=$((BOARD_Y + 440 + 60))
xdotool mousemove "$away_x" "$away_y"
check_place main "$MAIN_TITLE" "$(named "menu item" MainForm "&File")"

# The menus, each opened with its accelerator, which the pseudo language keeps; the open menu
# is read through the main window's menu bar and known by one of its entries.
for menu in "f:MainForm:&Exit" "s:MainForm:Clock &Rate" "h:MainForm:&Technical Support"; do
    IFS=: read -r key context entry <<<"$menu"
    activate_window "$MAIN_WIN" || fail "the main window never activates"
    xdotool key "alt+$key"
    wait_until menu_open || fail "Alt+$key opened no menu"
    check_place "menu-$key" "$MAIN_TITLE" "$(named "menu item" "$context" "$entry")"
    xdotool key Escape
    wait_until menu_closed || fail "Escape did not close the menu of Alt+$key"
done

# A termination popup, opened by hovering its circle and closed by leaving it; the clock and
# the protocol popups are checked below, opened from the Settings menu.
title=$(plain "$(pseudo MainForm "&Output Termination")")
read -r cx cy < <(circle_centre TermoutHighlight0)
xdotool mousemove "$cx" "$cy"
wait_until window_shown "$title" || fail "hovering Output Termination opened no popup \"$title\""
check_place popup-termination "$title" "$(named "push button" TPopupForm "&Done")" \
    "$(printf 'combo box\tlist entry\t%s' "$(pseudo MainForm "Termination on")")"
xdotool mousemove "$away_x" "$away_y"
wait_until window_hidden "$title" || fail "leaving Output Termination did not close its popup"

menu_key() { # MENU_KEY ENTRY_KEY...: an entry of the main window's menu by its accelerators
    activate_window "$MAIN_WIN" || fail "the main window never activates"
    xdotool key "alt+$1"
    wait_until menu_open || fail "Alt+$1 opened no menu"
    shift
    xdotool key "$@"
    wait_until menu_closed || fail "the menu stayed open"
}

# The configuration sheet.
title=$(pseudo TConfigurationSheetForm "Configuration sheet")
menu_key f s
wait_until window_shown "$title" || fail "File > Configuration sheet showed no \"$title\""
check_place sheet "$title" "$(named "push button" TConfigurationSheetForm "Cop&y as text")"
activate_window "$(visible_window "$title")" || fail "the sheet never activates"
xdotool key Escape
wait_until window_hidden "$title" || fail "Escape did not close the sheet"

# The Linux window with X4 and RS-485 chosen, so that it shows every kind of step: the clock
# popup's list has the focus when it opens from the Settings menu, and Down is X4; opening the
# protocol popup chooses RS-485.
menu_key s r
clock_title=$(plain "$(pseudo MainForm "Clock &Rate")")
wait_until window_shown "$clock_title" || fail "no clock popup"
popup=$(visible_window "$clock_title")
wait_until is_active "$popup" || fail "the clock popup is not active"
xdotool key Down
check_place popup-clock "$clock_title" "$(named "push button" TPopupForm "&Done")"
menu_key s c
protocol_title=$(plain "$(pseudo MainForm "&Communication Protocol")")
wait_until window_shown "$protocol_title" || fail "no protocol popup"
check_place popup-protocol "$protocol_title" "$(named "push button" TPopupForm "&Done")"
title=$(pseudo TLinuxPortsForm "After installing the card on Linux")
menu_key h l
wait_until window_shown "$title" || fail "Help > After installing on Linux showed no \"$title\""
win=$(visible_window "$title")
activate_window "$win" || fail "the Linux window never activates"
# The commands stay as they are: "Copy commands" gives them, one a line.
xdotool key alt+c
copied() { xclip -o -selection clipboard 2>/dev/null | grep -q "setserial.*460800"; }
wait_until copied || fail "Copy commands copied no setserial command"
allowed=()
while IFS= read -r command; do
    [[ -n "$command" ]] && allowed+=(--allow-text "$command")
done < <(xclip -o -selection clipboard)
# The udev rules that the commands write are shown as they are, too.
while IFS= read -r rule; do
    allowed+=(--allow-text "$rule")
done < <(xclip -o -selection clipboard | grep -o "'ACTION==[^']*'" | tr -d "'")
# The pinned popups would cover the window: they go first.
for popup_title in "$clock_title" "$protocol_title"; do
    wmctrl -i -c "$(visible_window "$popup_title")"
    wait_until window_hidden "$popup_title" || fail "the popup \"$popup_title\" does not close"
done
activate_window "$win" || fail "the Linux window never activates"
check_place linux "$title" "$(named "push button" TLinuxPortsForm "&Copy commands")" -- \
    "${allowed[@]}"

if ((faults > 0)); then
    cat "$report" >&2
    fail "$faults texts are not in the pseudo language (listed above; $report)"
fi
echo "ok"
