#!/usr/bin/env bash
# Runs popupactivation_test on X11: an X server whose root window announces requests for the
# focus (_NET_ACTIVE_WINDOW) as supported, with no window manager to answer them.
#   popupactivation_test.sh TEST_BINARY
set -euo pipefail
source "$QX_SOURCE_DIR/scripts/xsession.sh"
trap stop_xsession EXIT
start_xserver
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_ACTIVE_WINDOW
QT_QPA_PLATFORM=xcb "$1"
