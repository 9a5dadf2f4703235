#!/usr/bin/env bash
# The program's windows as openbox frames them, on a 1280x1024 and on an 800x600 screen:
# - the help window's frame is centred over the main window's frame;
# - every popup opens wholly on screen, its frame pulled back onto the screen by its outer
#   size where its place would pass an edge, with a tool window's caption (no minimise or
#   maximise);
# - a popup the mouse went into from its circle closes when the mouse leaves it across its
#   caption or across its bottom border;
# - restored, the main window's frame fills the work area, title bar on screen, and goes back
#   there when moved or resized away.
source "$(dirname "$0")/lib.sh"

end_program() {
    cleanup
    PROGRAM_PID=
}

# Where the frame of a window W pixels wide lands for a wanted place: on the screen.
on_screen() { # START LENGTH LIMIT
    if (($1 < 0)); then
        echo 0
    elif (($1 + $2 > $3)); then
        echo $(($3 - $2))
    else
        echo "$1"
    fi
}

frame_is() { [[ "$(frame_geometry "$1")" == "$2" ]]; }

check_screen() {
    local screen_w=${1%x*} screen_h=${1#*x} shot="$ARTIFACTS/frames-$1"
    SCREEN_SIZE=$1 start_program
    wait_until is_maximised "$MAIN_WIN" || fail "$1: window never became maximised"

    # --- The help window's frame, centred over the main window's.
    local help hx hy hw hh mx my mw mh
    wait_until window_shown "$HELP_TITLE" || fail "$1: no help window"
    help=$(visible_window "$HELP_TITLE")
    read -r hx hy hw hh < <(frame_geometry "$help")
    read -r mx my mw mh < <(frame_geometry "$MAIN_WIN")
    local dx=$(((hx + hw / 2) - (mx + mw / 2))) dy=$(((hy + hh / 2) - (my + mh / 2)))
    ((dx * dx <= 1 && dy * dy <= 1)) || fail "$1: help window's frame off centre by $dx,$dy"
    import -window root "$shot-help.png"
    close_help_window
    board_origin

    # --- Each group's popup: on screen by its outer size, with a tool window's caption.
    # A spot of the client area right of the photograph and above it, away from every popup.
    local away_x=$((screen_w - 5)) away_y=$((BOARD_Y - 15))
    local circle title pl pt x y wx wy ww wh ex ey actions
    local -A panel_of=([ProtocolHighlight3]=ProtocolPanel [TermoutHighlight1]=TermoutPanel
        [TerminHighlight1]=TerminateInPanel [ClockHighlight]=ClockPanel)
    local -A title_of=([ProtocolHighlight3]="Communication Protocol"
        [TermoutHighlight1]="Output Termination" [TerminHighlight1]="Input Termination"
        [ClockHighlight]="Clock Rate")
    for circle in ProtocolHighlight3 TermoutHighlight1 TerminHighlight1 ClockHighlight; do
        title=${title_of[$circle]}
        read -r x y < <(circle_centre "$circle")
        xdotool mousemove "$x" "$y"
        wait_until window_shown "$title" || fail "$1: hovering $circle opened no popup"
        popup=$(visible_window "$title")
        read -r wx wy ww wh < <(frame_geometry "$popup")
        read -r pl pt _ _ < <(layout_box "${panel_of[$circle]}")
        ex=$(on_screen $(((mw - 600) / 2 - 142 + pl)) "$ww" "$screen_w")
        ey=$(on_screen $(((mh - 440) / 2 - 106 + pt)) "$wh" "$screen_h")
        import -window root "$shot-$circle.png"
        ((wx == ex && wy == ey)) ||
            fail "$1: \"$title\" frame at $wx,$wy (${ww}x$wh), expected $ex,$ey"
        actions=$(xprop -id "$popup" _NET_WM_ALLOWED_ACTIONS)
        [[ "$actions" != *MAXIMIZE* && "$actions" != *MINIMIZE* && "$actions" == *CLOSE* ]] ||
            fail "$1: \"$title\" is not framed as a tool window: $actions"
        xdotool mousemove "$away_x" "$away_y"
        wait_until window_hidden "$title" || fail "$1: leaving $circle did not close its popup"
    done

    # --- Leaving the clock popup across its caption, then across its bottom border. The
    # mouse goes from the circle into the popup, rests on the frame (the popup stays), then
    # moves on out.
    local edge inside outside l r t b
    read -r x y < <(circle_centre ClockHighlight)
    for edge in caption bottom; do
        xdotool mousemove "$x" "$y"
        wait_until window_shown "Clock Rate" || fail "$1: no clock popup"
        popup=$(visible_window "Clock Rate")
        read -r wx wy ww wh < <(frame_geometry "$popup")
        read -r l r t b < <(xprop -id "$popup" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
        xdotool mousemove $((wx + ww / 2)) $((wy + wh / 2))
        holds_for 0.3 window_shown "Clock Rate" || fail "$1: the popup closed when entered"
        if [[ $edge == caption ]]; then
            inside=$((wy + t / 2)) outside=$((wy - 8))
        else
            inside=$((wy + wh - b / 2 - 1)) outside=$((wy + wh + 8))
        fi
        xdotool mousemove $((wx + ww / 3)) "$inside"
        holds_for 0.3 window_shown "Clock Rate" || fail "$1: the popup closed on its $edge"
        xdotool mousemove $((wx + ww / 3)) "$outside"
        wait_until window_hidden "Clock Rate" || fail "$1: leaving across the $edge left it open"
        xdotool mousemove "$away_x" "$away_y"
    done

    # --- Restoring the main window (a double click on its title bar): its frame fills the
    # work area, and comes back there after a move and after a resize.
    local area
    area=$(work_area)
    read -r _ _ _ t < <(xprop -id "$MAIN_WIN" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
    xdotool mousemove $((screen_w / 2)) 5 click --repeat 2 --delay 80 1
    wait_until eval '! is_maximised "$MAIN_WIN"' || fail "$1: the double click did not restore"
    wait_until frame_is "$MAIN_WIN" "$area" ||
        fail "$1: restored frame $(frame_geometry "$MAIN_WIN"), work area $area"
    import -window root "$shot-restored.png"
    xdotool windowmove "$MAIN_WIN" 40 60
    wait_until frame_is "$MAIN_WIN" "$area" ||
        fail "$1: moved away, the frame stays at $(frame_geometry "$MAIN_WIN")"
    xdotool windowsize "$MAIN_WIN" 500 400
    wait_until frame_is "$MAIN_WIN" "$area" ||
        fail "$1: resized, the frame stays at $(frame_geometry "$MAIN_WIN")"
    end_program
}

check_screen 1280x1024
check_screen 800x600
echo "ok"
