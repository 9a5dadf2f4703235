#!/usr/bin/env bash
# Runs apt-get with the given arguments as root (through sudo when not run as root). While
# another program holds the package manager's lock (an update running in the background, a
# second terminal) it says so on standard error and waits for it, up to five minutes, instead of failing at once.
#   scripts/apt-get.sh update -qq
#   scripts/apt-get.sh install -y PACKAGE...
set -euo pipefail

timeout=300 # seconds
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
    /var/cache/apt/archives/lock)

# The key under which /proc/locks lists a lock on FILE: the file system's device as
# "major:minor" in hex, and the inode.
lock_key() {
    local dev inode
    read -r dev inode < <(stat -c '%d %i' "$1" 2>/dev/null) || return 1
    printf '%02x:%02x:%d\n' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) \
        "$inode"
}

# Succeeds when another process holds a lock on one of the package manager's lock files.
lock_held() {
    local keys=() key
    for file in "${locks[@]}"; do
        key=$(lock_key "$file") && keys+=("$key")
    done
    ((${#keys[@]} > 0)) || return 1
    awk -v keys="${keys[*]}" 'BEGIN { n = split(keys, k, " "); for (i = 1; i <= n; i++) want[k[i]] = 1 }
        { for (f = 1; f <= NF; f++) if ($f in want) found = 1 }
        END { exit !found }' /proc/locks
}

if lock_held; then
    echo "Waiting for the package manager: another program is using it" \
        "(up to $((timeout / 60)) minutes)…" >&2
    deadline=$((SECONDS + timeout))
    while lock_held && ((SECONDS < deadline)); do
        sleep 1
    done
    if lock_held; then
        echo "The package manager is still in use; trying anyway." >&2
    else
        echo "The package manager is free; going on." >&2
    fi
fi

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
# apt-get waits as well, for a lock taken between the check above and its start.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$timeout" "$@"
