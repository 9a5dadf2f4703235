#!/usr/bin/env bash
# --sheet on what is not a regular file, and with a record that is not one: a one-line reason
# and exit status 2 for a name it will not write to (empty, a folder, a FIFO, a device), 1 for
# a write that fails (a missing folder, a full disk); the node stays as it was, nothing is left
# beside it, and nothing waits for a FIFO's writer. Needs QX_PROGRAM.
set -euo pipefail

work=$(mktemp -d)
full=$work/full
cleanup() {
    if mountpoint -q "$full"; then
        umount "$full"
    fi
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs --sheet TARGET and checks the exit status and that the message names `why`.
expect() {
    local status=$1 why=$2 code=0 message
    shift 2
    message=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "$QX_PROGRAM" "$@" 2>&1 >/dev/null) ||
        code=$?
    if [[ $code -ne $status || "$message" != *"$why"* ]]; then
        fail "$*: exit $code (wanted $status), \"$message\" (wanted \"$why\")"
    fi
}

expect 2 "name is empty" --sheet ''
expect 2 "name is empty" --sheet=
mkdir "$work/folder"
expect 2 "a folder" --sheet "$work/folder"
[[ -d "$work/folder" ]] || fail "the folder was replaced"
mkfifo "$work/fifo"
expect 2 "a FIFO" --sheet "$work/fifo"
[[ -p "$work/fifo" ]] || fail "the FIFO was replaced"
if [[ $(id -u) -eq 0 ]]; then
    mknod "$work/null" c 1 3
    expect 2 "a device" --sheet "$work/null"
    [[ -c "$work/null" ]] || fail "the device node was replaced"
else
    echo "not root: the device node case is skipped"
fi
expect 1 "cannot write $work/missing/sheet.pdf" --sheet "$work/missing/sheet.pdf"

# An existing sheet is replaced, keeping its permissions.
echo old >"$work/sheet.pdf"
chmod 640 "$work/sheet.pdf"
expect 0 "" --sheet "$work/sheet.pdf"
[[ $(head -c 5 "$work/sheet.pdf") == "%PDF-" ]] || fail "the sheet is no PDF"
[[ $(stat -c %a "$work/sheet.pdf") == 640 ]] || fail "the sheet's permissions changed"

# A full disk: the write fails, and the old file stays whole.
if [[ $(id -u) -eq 0 ]] && mkdir "$full" && mount -t tmpfs -o size=16k tmpfs "$full"; then
    echo old >"$full/sheet.pdf"
    dd if=/dev/zero of="$full/filler" bs=1k 2>/dev/null || true
    expect 1 "No space left on device" --sheet "$full/sheet.pdf"
    [[ $(cat "$full/sheet.pdf") == old ]] || fail "the old sheet was not kept on a full disk"
    [[ $(ls "$full") == $'filler\nsheet.pdf' ]] || fail "left on the full disk: $(ls "$full")"
else
    echo "a small tmpfs cannot be mounted here (needs root): the full disk case is skipped"
fi

# A FIFO as the record: kept aside at once, and the sheet says so.
record=$XDG_CONFIG_HOME/qx-link-2-settings/configuration-sheet.conf
mkdir -p "${record%/*}"
mkfifo "$record"
code=0
text=$(timeout 60 env -u DISPLAY "$QX_PROGRAM" --sheet - 2>/dev/null) || code=$?
[[ $code -eq 0 ]] || fail "--sheet - with a FIFO as the record: exit $code"
[[ "$text" == *"not a file"* ]] || fail "--sheet - does not say the record is not a file: $text"
kept=("$record".kept-*)
[[ -p "${kept[0]}" ]] || fail "the FIFO was not kept aside"

((failures == 0)) || exit 1
echo "--sheet: reasons and exit statuses for names it will not write to and failed writes"
