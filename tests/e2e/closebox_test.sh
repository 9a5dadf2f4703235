#!/usr/bin/env bash
# Closing the main window from the window manager (its close box, Alt+F4 in openbox) ends
# the program with exit code 0.
source "$(dirname "$0")/lib.sh"
start_program
wait_until is_maximised "$MAIN_WIN" || fail "window never became maximised"
activate_window "$MAIN_WIN" || fail "the main window never activates"
xdotool key alt+F4
expect_exit_code 0
echo "ok"
