#!/usr/bin/env bash
# Qt's own texts in the desktop's language, from Qt's catalogue (qtbase_<lang>.qm, Debian's
# qt6-translations-l10n, in Qt's translations folder), and the program without that catalogue:
# a copy of the program beside a qt.conf whose translations folder is empty starts, shows its
# windows and popups and quits, its own texts still German, Qt's English.
# Skipped (77) where qt6-translations-l10n is not installed.
set -euo pipefail
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
german=(env LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES=)

qtpaths=/usr/lib/qt6/bin/qtpaths6
[[ -x $qtpaths ]] || qtpaths=qtpaths6
qt_folder=$("$qtpaths" --query QT_INSTALL_TRANSLATIONS)
if [[ ! -f $qt_folder/qtbase_de.qm ]]; then
    echo "SKIP: qt6-translations-l10n is not installed ($qt_folder/qtbase_de.qm)"
    exit 77
fi

# --help: the program's lines from its catalogue, Qt's from Qt's.
"${german[@]}" "$QX_PROGRAM" --help >"$work/help" 2>&1 || fail "--help failed: $(cat "$work/help")"
grep -q 'Zeigt Hilfe zu den Kommandozeilenoptionen an.' "$work/help" ||
    fail "Qt's own help line is not German: $(cat "$work/help")"
grep -q 'Displays help on commandline options.' "$work/help" &&
    fail "Qt's own help line stayed English with its catalogue installed"

# The same program where Qt's catalogue is missing.
mkdir "$work/bin" "$work/no-translations"
cp "$QX_PROGRAM" "$work/bin/"
# A qt.conf names every folder relative to its own unless told otherwise.
printf '[Paths]\nPrefix=%s\nPlugins=%s\nTranslations=%s\n' "$("$qtpaths" --query QT_INSTALL_PREFIX)" \
    "$("$qtpaths" --query QT_INSTALL_PLUGINS)" "$work/no-translations" >"$work/bin/qt.conf"
copy=$work/bin/$(basename "$QX_PROGRAM")
"${german[@]}" "$copy" --help >"$work/help" 2>&1 || fail "--help without Qt's catalogue failed"
grep -q 'Displays help on commandline options.' "$work/help" ||
    fail "without Qt's catalogue its help line should be English: $(cat "$work/help")"
grep -qi 'konfigurationsblatt' "$work/help" ||
    fail "without Qt's catalogue the program's own lines should stay German: $(cat "$work/help")"
code=0
"${german[@]}" QT_QPA_PLATFORM=offscreen QX_BENCH_QUIT=popups "$copy" >"$work/run" 2>&1 || code=$?
cat "$work/run"
[[ $code -eq 0 ]] || fail "the program without Qt's catalogue ended with status $code"
echo "PASS"
