#!/usr/bin/env bash
# Checks the naming rule (toolkit/README.md, "Names"; the rule set is the root .clang-tidy)
# over every source file of the project in a build's compilation database, as many files at a
# time as there are processors. Prints each finding once and a one-line summary; fails on any
# finding or on a file clang-tidy cannot read.
#
#   scripts/check-naming.sh BUILD_DIR
#
# The build must have run first: sources include files that the build generates. Compiler
# warnings are left to the build (clang-tidy parses with clang, the build uses its own
# compiler): only the rule set's findings and errors that stop parsing count.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ $# -ne 1 || ! -f "$1/compile_commands.json" ]]; then
    echo "usage: $0 BUILD_DIR (a configured build with compile_commands.json)" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
tidy=${CLANG_TIDY:-clang-tidy}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The project's own sources, and their compile commands in a database of the check's own
# ($out), without the build's precompiled header.
mapfile -t sources < <(python3 "$root/scripts/naming-sources.py" "$build/compile_commands.json" \
    "$root" "$build" "$out")
if [[ ${#sources[@]} -eq 0 ]]; then
    echo "naming: no project sources in $build/compile_commands.json" >&2
    exit 2
fi

# One output file per source, so that parallel runs never interleave their lines.
status=0
printf '%s\n' "${sources[@]}" |
    xargs -P"$(nproc)" -I{} sh -c \
        'f=$(printf %s "$1" | md5sum | cut -c1-32); "$0" -p "$2" --quiet --extra-arg=-Wno-everything "$1" >"$3/$f.out" 2>"$3/$f.err"' \
        "$tidy" {} "$out" "$out" || status=$?

# A header's findings come once from every file that includes it: each is printed once.
findings=$(cat "$out"/*.out | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' | sort -u || true)
# What clang-tidy says besides its count of compiler warnings (which the rule set switches off).
problems=$(cat "$out"/*.err | grep -vE '^[0-9]+ (warning|error)s?( and [0-9]+ (warning|error)s?)? generated\.$' || true)
[[ -n "$findings" ]] && printf '%s\n' "$findings" | sed "s|^$root/||"
[[ -n "$problems" ]] && printf '%s\n' "$problems" >&2
count=$(printf '%s' "$findings" | grep -c . || true)
echo "naming: $count finding(s) in ${#sources[@]} source files"
[[ $count -eq 0 && $status -eq 0 && -z "$problems" ]]
