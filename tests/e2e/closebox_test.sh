#!/usr/bin/env bash
# Closing the main window from the window manager (its close box: openbox's close request,
# WM_DELETE_WINDOW) ends the program with exit code 0, also with the help window up, which
# opens by itself shortly after start and takes the focus. The request names the main window
# (wmctrl), where Alt+F4 would close whichever window had the focus by then.
source "$(dirname "$0")/lib.sh"
start_program
wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
wait_until window_shown "$HELP_TITLE" || fail "the help window never showed"
wmctrl -i -c "$MAIN_WIN"
expect_exit_code 0
echo "ok"
