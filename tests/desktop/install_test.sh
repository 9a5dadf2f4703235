#!/usr/bin/env bash
# What a user gets: the installed tree (desktop entry, metainfo, icons, manual page, the program
# answering on its command line without a display) and the Debian package built by CPack.
set -euo pipefail
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
id=com.quelmar.QxLink2Settings
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage

DESTDIR=$stage cmake --install "$QX_BUILD_DIR" --prefix /usr >/dev/null
share=$stage/usr/share

echo "== desktop entry"
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry not valid"
grep -qx 'StartupWMClass=qx-link-2-settings' "$share/applications/$id.desktop" ||
    fail "StartupWMClass is not the program's window class"

echo "== metainfo"
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" ||
    fail "metainfo not valid"

echo "== icons"
[[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ]] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ "$(identify -format '%wx%h' "$icon")" == "${size}x${size}" ]] || fail "$icon is not $size px"
done

echo "== manual page"
page=$share/man/man1/qx-link-2-settings.1.gz
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/man.txt") || fail "man -l failed"
[[ -z "$warnings" ]] || fail "the manual page has warnings: $warnings"
grep -q '^QX-LINK-2-SETTINGS(1)' "$work/man.txt" && grep -q 'qx-link-2-settings \[options\]' "$work/man.txt" ||
    fail "the manual page does not render its title and synopsis"

echo "== installed program without a display"
program=$stage/usr/bin/qx-link-2-settings
export XDG_RUNTIME_DIR=$work
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[[ "$("${no_display[@]}" "$program" --version)" == "qx-link-2-settings 1.0" ]] ||
    fail "--version does not print the version"
"${no_display[@]}" "$program" --help | grep -q -- '--version' || fail "--help lists no options"
code=0
"${no_display[@]}" "$program" 2>"$work/err.txt" || code=$?
cat "$work/err.txt"
[[ "$code" -eq 2 ]] || fail "exit code $code without a display, expected 2"
grep -q '^qx-link-2-settings: needs a graphical desktop session' "$work/err.txt" ||
    fail "no message saying a desktop session is needed"

echo "== Debian package"
cpack -G DEB --config "$QX_BUILD_DIR/CPackConfig.cmake" -B "$work/package" >/dev/null ||
    fail "cpack failed"
deb=$(ls "$work"/package/qx-link-2-settings_*.deb)
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no Qt dependency found by shlibdeps"
dpkg-deb -c "$deb" >"$work/contents.txt"
# Printing is a module of the program's own, loaded on the first print; the program alone does
# not need Qt's print support, the package does.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6printsupport6' || fail "no print support dependency"
for path in usr/bin/qx-link-2-settings "usr/lib/$(gcc -print-multiarch)/qx-link-2-settings/libqxsheetprint.so" \
    usr/share/doc/qx-link-2-settings/copyright \
    usr/share/doc/qx-link-2-settings/changelog.gz usr/share/man/man1/qx-link-2-settings.1.gz \
    "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"; do
    grep -q " \./$path\$" "$work/contents.txt" || fail "$path missing from the package"
done
dpkg-deb -x "$deb" "$work/unpacked"
file "$work/unpacked/usr/bin/qx-link-2-settings" | grep -q ', stripped' || fail "binary not stripped"
readelf -d "$work/unpacked/usr/bin/qx-link-2-settings" >"$work/dynamic.txt"
grep -q 'libQt6PrintSupport' "$work/dynamic.txt" && fail "the program itself loads Qt's print support"
# lintian exits non-zero on errors (and when it cannot run); warnings are listed in the README.
lintian --tag-display-limit 0 --display-info "$deb" >"$work/lintian.txt" 2>&1 ||
    { cat "$work/lintian.txt"; fail "lintian reports errors"; }
cat "$work/lintian.txt"
echo "ok"
