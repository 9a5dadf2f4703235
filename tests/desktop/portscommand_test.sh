#!/usr/bin/env bash
# --ports, --check and --rs485 without a display, over a fake sysfs (SYSFS_PATH): the exit
# statuses of --check for a match, a mismatch and what cannot be told; --ports --json against
# its schema; bad values refused with status 2 before any port is opened. Where this machine
# has a 16550A at /dev/ttyS0 that can be opened, the fake card's port 1 is made ttyS0 so that
# the kernel's real view is read and compared. Needs QX_PROGRAM and QX_SOURCE_DIR.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
schema=$QX_SOURCE_DIR/app/desktop/ports-report.schema.json
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A fake machine in $1: the card's ports $2 and $3 ($3 may be empty for one; uartclk $4, dev
# file $5 for the first), and a legacy ttyS1 without a UART; no card when $2 is empty.
make_sysfs() {
    local sys=$1/sys card=devices/pci0000:00/0000:03:00.0
    mkdir -p "$sys/class/tty" "$sys/$card" "$sys/devices/platform/serial8250/tty/ttyS1"
    echo 0x1d44 >"$sys/$card/vendor"
    echo 0x2002 >"$sys/$card/device"
    echo 0x070002 >"$sys/$card/class"
    echo 0 >"$sys/devices/platform/serial8250/tty/ttyS1/type"
    ln -s ../../devices/platform/serial8250/tty/ttyS1 "$sys/class/tty/ttyS1"
    [[ -n $2 ]] || return 0
    local port
    for port in "$2" ${3:+"$3"}; do
        mkdir -p "$sys/$card/tty/$port"
        echo 4 >"$sys/$card/tty/$port/type"
        echo "$4" >"$sys/$card/tty/$port/uartclk"
        ln -s ../../../0000:03:00.0 "$sys/$card/tty/$port/device"
        ln -s "../../$card/tty/$port" "$sys/class/tty/$port"
    done
    [[ -z ${5:-} ]] || echo "$5" >"$sys/$card/tty/$2/dev"
}

# run STATUS TEXT SYSFS ARGS...: the exit status, and TEXT in what it printed.
run() {
    local status=$1 text=$2 sys=$3 code=0 output
    shift 3
    output=$(SYSFS_PATH=$sys timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "$QX_PROGRAM" "$@" 2>&1) ||
        code=$?
    if [[ $code -ne $status || "$output" != *"$text"* ]]; then
        fail "$*: exit $code (wanted $status), output: $output (wanted \"$text\")"
    fi
}

# valid SYSFS ARGS...: the JSON printed passes the schema.
valid() {
    local sys=$1
    shift
    SYSFS_PATH=$sys env -u DISPLAY -u WAYLAND_DISPLAY "$QX_PROGRAM" "$@" >"$work/report.json" || true
    python3 - "$schema" "$work/report.json" <<'PY' || fail "--ports --json $*: not as the schema says"
import json, sys, jsonschema
schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
jsonschema.validate(json.load(open(sys.argv[2])), schema)
PY
}

make_sysfs "$work/x1" ttyS4 ttyS5 1843200
make_sysfs "$work/x4" ttyS4 ttyS5 7372800
make_sysfs "$work/none" ""

# Sysfs only: the clock from uartclk.
run 0 "Result: matches (exit status 0)" "$work/x4/sys" --check --no-open --clock X4 --protocol rs422
run 1 "fix: sudo setserial /dev/ttyS4 baud_base 460800" "$work/x1/sys" --check --no-open \
    --clock X4 --protocol rs422
run 2 "RS-485 mode not read" "$work/x4/sys" --check --no-open --clock X4 --protocol rs485
run 2 "no port of a PCI serial card found" "$work/none/sys" --check --no-open --clock X1 \
    --protocol rs422
run 2 "no recorded choices" "$work/x4/sys" --check --no-open
run 0 "ttyS4 /dev/ttyS4 (the card's port 1)" "$work/x4/sys" --ports --no-open

# The recorded choices: port 1 RS-422, port 2 RS-485, clock X1 for both.
# port_record N PROTOCOL INDEX DAY: the record's section for port N.
port_record() {
    cat <<INI

[Port$1]
choices\\1\\entry=$2
choices\\1\\index=$3
choices\\1\\option=Communication Protocol
choices\\2\\entry=X1
choices\\2\\index=0
choices\\2\\option=Clock Rate
choices\\size=2
date=2026-12-0$4T09:30:00.250Z
marked=true
INI
}
mkdir -p "$XDG_CONFIG_HOME/qx-link-2-settings"
{
    printf '[General]\nversion=1\n'
    port_record 1 RS-422 1 1
    port_record 2 RS-485 0 2
} >"$XDG_CONFIG_HOME/qx-link-2-settings/configuration-sheet.conf"
run 0 "ttyS4 clock: matches" "$work/x1/sys" --ports --no-open
run 2 "ttyS5 rs485: cannot tell" "$work/x1/sys" --check --no-open
run 1 "port 1: X1 rs422; port 2: X1 rs485" "$work/x4/sys" --check --no-open
# Opening: this machine has no /dev/ttyS4.
[[ -e /dev/ttyS4 ]] || run 2 "no such node" "$work/x1/sys" --check --clock X1 --protocol rs422

valid "$work/x4/sys" --ports --json --no-open
valid "$work/x1/sys" --ports --json
valid "$work/none/sys" --ports --json --clock X4 --protocol rs485
valid "$work/missing" --ports --json
run 2 '"listError": "' "$work/missing" --ports --json

# Bad values: status 2, and no port opened.
refused() {
    local why=$1 code=0 message
    shift
    message=$(SYSFS_PATH=$work/x1/sys strace -f -qq -e trace=open,openat -o "$work/trace" \
        env -u DISPLAY -u WAYLAND_DISPLAY "$QX_PROGRAM" "$@" 2>&1 >/dev/null) || code=$?
    [[ $code -eq 2 && "$message" == *"$why"* ]] ||
        fail "$*: exit $code (wanted 2), \"$message\" (wanted \"$why\")"
    ! grep -E '"/dev/tty(S|USB)[0-9]' "$work/trace" || fail "$*: a port was opened"
}
refused "--rs485 takes on, off or show, not 'maybe'" --rs485 maybe /dev/ttyS0
refused "--delay-before takes a whole number" --rs485 on /dev/ttyS0 --delay-before -3
refused "--delay-after takes a whole number" --rs485 on /dev/ttyS0 --delay-after 101
refused "only /dev/ttyS followed by a number" --rs485 on /tmp/ttyS0
refused "only /dev/ttyS followed by a number" --rs485 on /dev/ttyUSB0
refused "only /dev/ttyS followed by a number" --rs485 on /dev/../dev/ttyS0
refused "needs one port" --rs485 show
refused "exclude each other" --rs485 on /dev/ttyS0 --rts-on-send --rts-after-send
refused "go with --rs485 on" --rs485 off /dev/ttyS0 --delay-after 3
refused "--clock takes X1 or X4, not 'X2'" --check --clock X2 --protocol rs422
refused "--clock and --protocol go together" --check --clock X4
refused "go with --ports or --check" --json
refused "goes with none" --rs485 show /dev/ttyS0 --check
refused "--sheet goes with none" --sheet - --ports

# The real first port, where it is a 16550A that can be read (baud base 115,200, RS-485 off).
serial=$(python3 - <<'PY' || true
import fcntl, os, struct
try:
    fd = os.open("/dev/ttyS0", os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK | os.O_CLOEXEC)
    buf = bytearray(72)
    fcntl.ioctl(fd, 0x541E, buf)  # TIOCGSERIAL
    os.close(fd)
    t = struct.unpack_from("iiIiiiii", buf)
    print(t[0], t[7])
except OSError:
    pass
PY
)
if [[ "$serial" == "4 115200" ]]; then
    dev=$(cat /sys/class/tty/ttyS0/dev)
    make_sysfs "$work/real" ttyS0 "" 1843200 "$dev"
    run 0 "baud base 115,200 in the kernel" "$work/real/sys" --check --clock X1 --protocol rs422
    run 1 "fix: qx-link-2-settings --rs485 on /dev/ttyS0" "$work/real/sys" --check \
        --clock X1 --protocol rs485
    run 1 "fix: sudo setserial /dev/ttyS0 baud_base 460800" "$work/real/sys" --check \
        --clock X4 --protocol rs422
    valid "$work/real/sys" --ports --json --clock X1 --protocol rs485
    python3 - "$work/report.json" <<'PY' || fail "the kernel's view of ttyS0 is not in the JSON"
import json, sys
port = json.load(open(sys.argv[1]))["ports"][0]
assert port["name"] == "ttyS0" and port["kernel"]["read"] is True, port
assert port["kernel"]["baudBase"] == 115200 and port["kernel"]["rs485"]["enabled"] is False, port
PY
    run 0 "/dev/ttyS0: RS-485 off" / --rs485 show /dev/ttyS0
    run 1 "no RS-485 support" / --rs485 on /dev/ttyS0
    run 0 "/dev/ttyS0: RS-485 off" / --rs485 show /dev/ttyS0
    # Sysfs lists the port with other device numbers than the node has.
    make_sysfs "$work/moved" ttyS0 "" 1843200 "4:99"
    run 2 "sysfs lists the port as 4:99" "$work/moved/sys" --check --clock X1 --protocol rs422
else
    echo "/dev/ttyS0 is not a 16550A that can be read here: its checks are skipped"
fi

if [[ $failures -gt 0 ]]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "all port command checks passed"
