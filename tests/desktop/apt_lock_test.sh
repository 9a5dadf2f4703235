#!/usr/bin/env bash
# The package step of ./run.sh and ./test.sh (scripts/deps.sh through scripts/apt-get.sh) while
# another process holds the package manager's lock: it says that it waits, keeps waiting while
# the lock is held, and goes on once it is free. Needs root (the lock files are root's); an
# already installed package is asked for, so nothing on the machine changes.
if [[ $(id -u) -ne 0 ]]; then
    echo "skipped: taking the package manager's lock needs root"
    exit 77
fi
command -v apt-get >/dev/null && command -v python3 >/dev/null ||
    { echo "skipped: needs apt-get and python3"; exit 77; }
source "$QX_SOURCE_DIR/tests/e2e/lib.sh" # wait_until, holds_for, fail

work=$(mktemp -d)
holder_pid='' apt_pid=''
cleanup() {
    [[ -n "$holder_pid" ]] && kill "$holder_pid" 2>/dev/null || true
    [[ -n "$apt_pid" ]] && kill "$apt_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The other program: holds the lock the way apt and dpkg take it until its input ends.
mkfifo "$work/release"
python3 -c '
import fcntl, sys
lock = open("/var/lib/dpkg/lock-frontend", "w")
fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
print("held", flush=True)
sys.stdin.read()
' <"$work/release" >"$work/holder.txt" 2>&1 &
holder_pid=$!
exec 3>"$work/release" # the holder's input stays open until fd 3 closes
wait_until grep -qx held "$work/holder.txt" || fail "could not take the lock: $(cat "$work/holder.txt")"

"$QX_SOURCE_DIR/scripts/apt-get.sh" install -y -qq --no-upgrade --no-install-recommends bash \
    >"$work/out.txt" 2>&1 3>&- &
apt_pid=$!
wait_until grep -q '^Waiting for the package manager' "$work/out.txt" ||
    fail "no word of waiting: $(cat "$work/out.txt")"
echo "waiting, as expected; the lock stays held for 20 s"
holds_for 20 kill -0 "$apt_pid" || fail "did not wait for the lock: $(cat "$work/out.txt")"

exec 3>&- # the holder ends and the lock is free
code=0
wait "$apt_pid" || code=$?
apt_pid=
cat "$work/out.txt"
[[ $code -eq 0 ]] || fail "apt-get ended with status $code"
grep -q 'going on' "$work/out.txt" || fail "no word of going on"
grep -q 'Could not get lock' "$work/out.txt" && fail "apt-get met the lock"
echo "ok"
