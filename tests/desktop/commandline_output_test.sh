#!/usr/bin/env bash
# The program's command line as a user in a bare terminal or a container meets it: no display,
# no XDG_RUNTIME_DIR. Each case prints what it is for and nothing else (no toolkit warning
# ahead of it) and ends with its exit status; a mistake points to --help.
set -euo pipefail
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/start"
export XDG_CONFIG_HOME=$work/config # no record: the sheet says that nothing is set
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR -u XDG_SESSION_TYPE)
name=qx-link-2-settings

# ARGUMENTS | EXIT STATUS | STANDARD OUTPUT, first line | STANDARD ERROR, whole
cases=(
    "--help|0|Usage: $QX_PROGRAM [options] [port]|"
    "-h|0|Usage: $QX_PROGRAM [options] [port]|"
    "--version|0|$name 1.0|"
    "--sheet -|0|QX-LINK-2 configuration sheet|"
    "|2||$name: needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set"
    "--bogus|1||$name: Unknown option 'bogus'.
Try '$name --help'."
    "--sheet|1||$name: Missing value after '--sheet'.
Try '$name --help'."
    "--scale 5|2||$name: --scale needs a number from 1 to 4, not '5'
Try '$name --help'."
    "--scale 2 --sheet -|0|QX-LINK-2 configuration sheet|"
)
for c in "${cases[@]}"; do
    IFS='|' read -r -d '' args status first errors <<<"$c" || true
    errors=${errors%$'\n'}
    read -r -a argv <<<"$args"
    code=0
    "${bare[@]}" "$QX_PROGRAM" "${argv[@]}" >"$work/out" 2>"$work/err" || code=$?
    echo "== '$args': status $code"
    cat "$work/err"
    [[ $code -eq $status ]] || fail "'$args' ended with status $code, expected $status"
    [[ "$(head -n1 "$work/out")" == "$first" ]] ||
        fail "'$args' printed '$(head -n1 "$work/out")' first, expected '$first'"
    [[ "$(cat "$work/err")" == "$errors" ]] || fail "'$args' wrote to standard error what it should not"
done
# --sheet made its private runtime folder in the temporary folder and removed it again.
leftover=$(find "${TMPDIR:-/tmp}" -maxdepth 1 -name "$name-*" -newer "$work/start" 2>/dev/null)
[[ -z "$leftover" ]] || fail "runtime folders left behind: $leftover"
echo "ok"
