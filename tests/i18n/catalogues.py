#!/usr/bin/python3
"""Checks the shipped catalogues (i18n/*.ts).

  catalogues.py complete LRELEASE TS...
      every message of each catalogue is translated and still in the sources: lrelease
      reports no unfinished and no untranslated message, and no message is marked
      unfinished, vanished or obsolete.

  catalogues.py in-sync LUPDATE SOURCE_DIR SOURCES_LIST TS...
      the catalogues hold the messages the sources have: lupdate, run as the
      update_translations target runs it, over a copy of each catalogue finds no new
      message, drops no vanished one and changes no translators' comment. (How the file is
      written, such as ' against &apos;, is left alone.)

Exit status 0 when all is well, 1 with each fault on standard error.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """{(context, source, comment): (extracomment, translation type)} of a catalogue."""
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            out[key] = (message.findtext("extracomment", ""), kind)
    return out


def describe(key):
    context, source, comment = key
    text = source if len(source) <= 70 else source[:67] + "..."
    return f"{context}: {text!r}" + (f" ({comment})" if comment else "")


def complete(lrelease, catalogues):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        for ts in catalogues:
            name = os.path.basename(ts)
            run = subprocess.run([lrelease, ts, "-qm", os.path.join(folder, "out.qm")],
                                 capture_output=True, text=True)
            report = run.stdout + run.stderr
            if run.returncode != 0:
                faults.append(f"{name}: lrelease failed:\n{report}")
                continue
            generated = re.search(r"\((\d+) finished and (\d+) unfinished\)", report)
            if not generated:
                faults.append(f"{name}: lrelease reported no count:\n{report}")
            elif int(generated.group(2)) != 0:
                faults.append(f"{name}: lrelease: {generated.group(2)} unfinished")
            if "untranslated" in report:
                faults += [f"{name}: lrelease: {line.strip()}"
                           for line in report.splitlines() if "untranslated" in line]
            for key, (_, kind) in messages(ts).items():
                if kind:
                    faults.append(f"{name}: {kind}: {describe(key)}")
            print(f"{name}: {report.strip()}")
    return faults


def in_sync(lupdate, source_dir, sources_list, catalogues):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for ts in catalogues:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, "-I", source_dir, "-locations", "none", "-no-obsolete",
                              "-no-ui-lines", "@" + sources_list, "-ts"] + copies,
                             cwd=source_dir, capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed:\n{run.stdout}{run.stderr}"]
        for ts, copy in zip(catalogues, copies):
            name = os.path.basename(ts)
            before, after = messages(ts), messages(copy)
            found = [f"{name}: new in the sources: {describe(k)}" for k in after if k not in before]
            found += [f"{name}: gone from the sources: {describe(k)}"
                      for k in before if k not in after]
            found += [f"{name}: translators' comment changed: {describe(k)}: "
                      f"{before[k][0]!r} -> {after[k][0]!r}"
                      for k in before if k in after and before[k][0] != after[k][0]]
            faults += found
            print(f"{name}: {len(after)} messages; {len(found)} differences")
    if faults:
        faults.append("update the catalogues: cmake --build BUILD --target update_translations, "
                      "then translate what is new (i18n/glossary.md)")
    return faults


def main(argv):
    if len(argv) >= 4 and argv[1] == "complete":
        faults = complete(argv[2], argv[3:])
    elif len(argv) >= 6 and argv[1] == "in-sync":
        faults = in_sync(argv[2], argv[3], argv[4], argv[5:])
    else:
        sys.exit(__doc__)
    for fault in faults:
        print("FAIL: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
