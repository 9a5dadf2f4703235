#!/usr/bin/python3
"""Reads the program's accessibility tree over AT-SPI, for the end-to-end tests.

  atspi_query.py APP tree              the shown objects of the shown windows, one a line
  atspi_query.py APP focused           role and name of the object with the keyboard focus,
                                       and the names of the labels it is labelled by
  atspi_query.py APP buttons WINDOW    names of the shown push buttons in the shown window WINDOW
  atspi_query.py APP find WINDOW ROLE NAME
                                       the description of that object in the shown window;
                                       exit status 1 when there is none

  atspi_query.py APP announced NAME TEXT COMMAND...
                                       runs COMMAND and waits up to five seconds for the
                                       object NAME to announce the description TEXT;
                                       exit status 1 when it does not

APP is the application's name on the bus (the program's file name).
"""
import subprocess
import sys

from gi.repository import GLib

import pyatspi


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    sys.exit(f"no application {name} on the accessibility bus")


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def walk(acc, keep=lambda acc: True, depth=0):
    """The object and its descendants, leaving out every subtree whose root keep refuses."""
    if not keep(acc):
        return
    yield acc, depth
    for child in acc:
        if child is not None:
            yield from walk(child, keep, depth + 1)


def shown_window(app, title):
    for window in app:
        if window is not None and window.name == title and showing(window):
            return window
    sys.exit(f"no shown window {title!r}")


def labelled_by(acc):
    return [t.name for r in acc.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for t in (r.getTarget(i) for i in range(r.getNTargets()))]


def line(acc, depth):
    states = acc.getState()
    marks = [n for n, s in (("focused", pyatspi.STATE_FOCUSED),
                            ("focusable", pyatspi.STATE_FOCUSABLE))
             if states.contains(s)]
    text = f"{'  ' * depth}[{acc.getRoleName()}] {acc.name!r}"
    if acc.description:
        text += f" description={acc.description!r}"
    labels = labelled_by(acc)
    if labels:
        text += f" labelled-by={labels}"
    if marks:
        text += " (" + ", ".join(marks) + ")"
    return text


def main(argv):
    app = application(argv[1])
    command = argv[2]
    if command == "tree":
        for window in app:
            if window is not None and showing(window):
                for acc, depth in walk(window, showing):
                    print(line(acc, depth))
    elif command == "focused":
        for window in app:
            for acc, _ in walk(window):
                if acc.getState().contains(pyatspi.STATE_FOCUSED):
                    labels = labelled_by(acc)
                    suffix = f" (labelled by {', '.join(labels)})" if labels else ""
                    print(f"{acc.getRoleName()}: {acc.name}{suffix}")
                    return 0
        return 1
    elif command == "buttons":
        for acc, _ in walk(shown_window(app, argv[3])):
            if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(acc):
                print(acc.name)
    elif command == "find":
        _, _, _, title, role, name = argv
        for acc, _ in walk(shown_window(app, title)):
            if acc.getRoleName() == role and acc.name == name:
                print(acc.description)
                return 0
        return 1
    elif command == "announced":
        name, text, cmd = argv[3], argv[4], argv[5:]
        heard = []

        def listener(event):
            if event.source is not None and event.source.name == name:
                heard.append(event.source.description)
                if heard[-1] == text:
                    pyatspi.Registry.stop()

        pyatspi.Registry.registerEventListener(
            listener, "object:property-change:accessible-description")
        GLib.idle_add(lambda: subprocess.run(cmd, check=True) and False)
        GLib.timeout_add_seconds(5, lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
        print("heard:", heard)
        return 0 if text in heard else 1
    else:
        sys.exit(f"unknown command {command}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
