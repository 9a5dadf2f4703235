#!/usr/bin/env python3
"""The naming check's sources and their compile commands (scripts/check-naming.sh).

    naming-sources.py COMPILE_COMMANDS ROOT BUILD OUT_DIR

Prints the project's own sources in the build's compilation database (under ROOT, not
generated into BUILD), one per line, and writes their commands to OUT_DIR/compile_commands.json
without the precompiled header the build uses: clang-tidy cannot read another compiler's, and
every source must parse with what it includes itself.
"""
import json
import os
import shlex
import sys


def is_pch(path):
    return os.path.basename(path).startswith("cmake_pch.")


def without_pch(args):
    """The arguments without CMake's precompiled-header flags, for GCC or for clang."""
    kept, i = [], 0
    while i < len(args):
        if args[i] == "-Winvalid-pch":
            i += 1
        elif args[i] == "-include" and i + 1 < len(args) and is_pch(args[i + 1]):
            i += 2
        elif (args[i] == "-Xclang" and i + 3 < len(args)
              and args[i + 1] in ("-include", "-include-pch") and is_pch(args[i + 3])):
            i += 4
        else:
            kept.append(args[i])
            i += 1
    return kept


def main(database, root, build, out):
    files, commands = set(), []
    with open(database, encoding="utf-8") as f:
        entries = json.load(f)
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if not path.startswith(root + "/") or path.startswith(build + "/"):
            continue
        files.add(path)
        args = entry.get("arguments") or shlex.split(entry["command"])
        commands.append({"directory": entry["directory"], "file": entry["file"],
                         "arguments": without_pch(args)})
    with open(os.path.join(out, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(commands, f)
    print("\n".join(sorted(files)))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
