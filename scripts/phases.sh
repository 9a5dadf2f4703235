#!/usr/bin/env bash
# Sourced by ./run.sh and ./test.sh: says before each phase what it is and about how long it
# takes, shows a build's progress, and at the end lists the phases with their times and results.
#   phase "TITLE" "ESTIMATE"   ends the phase before and starts this one
#   phases_done                ends the last phase
#   ... | show_progress        a build's output: on a terminal one line updated in place
#   trap phases_report EXIT    the table at exit; a phase still open when the script exits
#                              (set -e) is listed with the exit status

PHASE_TITLES=()
PHASE_TIMES=()
PHASE_RESULTS=()
PHASE_OPEN=
PHASE_START=0

phase() {
    phases_done
    PHASE_OPEN=$1
    PHASE_START=$SECONDS
    echo
    echo "== $1 ($2)"
}

phase_close() { # RESULT
    [[ -n "$PHASE_OPEN" ]] || return 0
    PHASE_TITLES+=("$PHASE_OPEN")
    PHASE_TIMES+=("$((SECONDS - PHASE_START))")
    PHASE_RESULTS+=("$1")
    PHASE_OPEN=
}

phases_done() { phase_close ok; }

# Minutes and seconds.
phase_duration() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

phases_report() {
    local status=$? i
    if ((status == 0)); then
        phases_done
    else
        phase_close "failed (exit status $status)"
    fi
    ((${#PHASE_TITLES[@]} > 0)) || return "$status"
    echo
    printf '%-44s %8s  %s\n' Phase Time Result
    for i in "${!PHASE_TITLES[@]}"; do
        printf '%-44s %8s  %s\n' "${PHASE_TITLES[$i]}" "$(phase_duration "${PHASE_TIMES[$i]}")" \
            "${PHASE_RESULTS[$i]}"
    done
    return "$status"
}

# CMake's lines "[ 42%] Building CXX object ..." (or "[12/300] ..."), and its other bookkeeping,
# replace each other on one line when standard output is a terminal; everything else (warnings,
# errors) is printed in full. Elsewhere, a log, the lines pass unchanged.
show_progress() {
    if [[ ! -t 1 ]]; then
        cat
        return
    fi
    local line width
    width=$(tput cols 2>/dev/null || echo 80)
    while IFS= read -r line; do
        if [[ "$line" =~ ^\[\ *[0-9]+(%|/[0-9]+)\]|^(Consolidate|Scanning\ dependencies) ]]; then
            printf '\r\033[K%s' "${line:0:width-1}"
        else
            printf '\r\033[K%s\n' "$line"
        fi
    done
    printf '\r\033[K'
}
