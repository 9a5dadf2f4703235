#!/usr/bin/python3
"""The texts a person sees in the program, over AT-SPI, against the catalogues.

  texts_query.py translation TS CONTEXT SOURCE
        the translation of a message in the catalogue TS; exit status 1 when it has none

  texts_query.py pseudo APP PLACE WINDOW DUMP [--expect LINE]... [--allow WORD]...
                 [--allow-text TEXT]...
        every text of the program's shown windows titled WINDOW, read in one pass over
        their trees (window titles,
        names, descriptions, the text of labels and views, every entry of a list), is in the
        pseudo language: once
        each ⟦...⟧ is taken out, innermost first, what is left holds no word but numbers,
        words with a digit (X1, RS422, ttyS4, 0x1d44) and the WORDs allowed (the names printed
        on the card without a digit: COM, LDO, LDI), and no lone ⟦ or ⟧. Each TEXT (a
        command) is taken out first. Writes every text to DUMP as the dump command does.
        Exit status 1 with one line per text that is not in the pseudo language, naming
        PLACE, the window and the object; else 2 while the program is not on the bus, no
        window WINDOW is shown or a LINE of the dump is missing; else 0.

  texts_query.py dump APP [WINDOW]
        "ROLE<TAB>WHAT<TAB>TEXT" for every text of the shown window WINDOW, or of every shown
        window, one a line (WHAT: name, description, text or list entry; line breaks in a
        text written as \\n); exit status 1 when WINDOW is not shown

APP is the application's name on the bus (the program's file name).
"""
import re
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE = "\u27e6", "\u27e7"
SEGMENT = re.compile(f"{OPEN}[^{OPEN}{CLOSE}]*{CLOSE}")
WORD = re.compile(r"[\w/-]+")


def translation(ts, context, source):
    for ctx in ET.parse(ts).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == source:
                text = message.find("translation")
                if text is not None and text.text:
                    return text.text
    return None


def residue(text):
    """The text with every pseudo segment taken out, innermost first."""
    before = None
    while before != text:
        before, text = text, SEGMENT.sub(" ", text)
    return text


def escaped(text, allowed_words, allowed_texts):
    """What in `text` is not in the pseudo language, or None."""
    for allowed in allowed_texts:
        text = text.replace(allowed, " ")
    rest = residue(text)
    found = [w for w in WORD.findall(rest)
             if any(c.isalpha() for c in w) and not any(c.isdigit() for c in w)
             and w not in allowed_words]
    if OPEN in rest or CLOSE in rest:
        found.append("an unclosed " + (OPEN if OPEN in rest else CLOSE))
    return found or None


def texts_of(acc):
    """The texts one object shows or speaks, with what each is."""
    import pyatspi
    out = [("name", acc.name), ("description", acc.description)]
    try:
        text = acc.queryText()
        out.append(("text", text.getText(0, -1)))
    except NotImplementedError:
        pass
    if acc.getRole() == pyatspi.ROLE_COMBO_BOX:
        # Every entry of the list, shown or not.
        from atspi_query import walk
        for item, _ in walk(acc):
            if item.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM):
                out.append(("list entry", item.name))
    return [(what, value) for what, value in out if value]


def shown_texts(app, title=None):
    """(window, object, what, text) for every text of the shown windows (titled `title`)."""
    from atspi_query import showing, walk
    for window in app:
        if window is None or (title is not None and window.name != title) or not showing(window):
            continue
        for acc, _ in walk(window, showing):
            for what, value in texts_of(acc):
                yield window, acc, what, value


def place_of(window, acc):
    return f"window {window.name!r} ({window.getRoleName()}) > {acc.getRoleName()} {acc.name!r}"


def main(argv):
    if len(argv) == 5 and argv[1] == "translation":
        text = translation(argv[2], argv[3], argv[4])
        if text is None:
            return 1
        print(text)
        return 0
    sys.path.insert(0, sys.path[0])
    from atspi_query import application, shown_window, walk, showing
    if len(argv) >= 6 and argv[1] == "pseudo":
        import pyatspi
        apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == argv[2]]
        if not apps:
            print(f"{argv[3]}: {argv[2]} is not on the accessibility bus")
            return 2
        app, place, title, dump_file, rest = apps[0], argv[3], argv[4], argv[5], argv[6:]
        expected, allowed_words, allowed_texts = [], set(), []
        while len(rest) >= 2 and rest[0] in ("--expect", "--allow", "--allow-text"):
            {"--expect": expected.append, "--allow": allowed_words.add,
             "--allow-text": allowed_texts.append}[rest[0]](rest[1])
            rest = rest[2:]
        if rest:
            sys.exit(__doc__)
        texts = list(shown_texts(app, title))
        lines = [f"{acc.getRoleName()}\t{what}\t" + value.replace("\n", "\\n")
                 for _, acc, what, value in texts]
        with open(dump_file, "w", encoding="utf-8") as out:
            out.writelines(line + "\n" for line in lines)
        if not texts:
            print(f"{place}: no shown window {title!r}")
            return 2
        faults = 0
        for window, acc, what, value in texts:
            found = escaped(value, allowed_words, allowed_texts)
            if found:
                faults += 1
                print(f"{place}: {place_of(window, acc)}: {what} {value!r} "
                      f"is not in the pseudo language ({', '.join(found)})")
        if faults:
            return 1
        # Checked only once the window shows what it is known by; a text that escaped is
        # reported above, even when it is one of those.
        missing = [line for line in expected if line not in lines]
        if missing:
            print(f"{place}: not shown: {missing}")
            return 2
        return 0
    if len(argv) in (3, 4) and argv[1] == "dump":
        app = application(argv[2])
        if len(argv) == 4:
            texts = ((shown_window(app, argv[3]), acc, what, value)
                     for acc, _ in walk(shown_window(app, argv[3]), showing)
                     for what, value in texts_of(acc))
        else:
            texts = shown_texts(app)
        for _, acc, what, value in texts:
            print(f"{acc.getRoleName()}\t{what}\t" + value.replace("\n", "\\n"))
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
