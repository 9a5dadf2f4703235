#!/usr/bin/env bash
# Every jumper look on a real X server: the gallery window shows maroon shunts, yellow pins,
# grey bases, on the panel's colour and on the button face. The screenshot is kept for a
# person to look at.
source "$(dirname "$0")/lib.sh"
start_xsession 1280x1024
trap cleanup EXIT
"$QX_GALLERY" &
PROGRAM_PID=$!
win=$(WAIT_SECONDS=120 await_window 'Jumper gallery')
[[ -n "$win" ]] || fail "no gallery window"
shot="$ARTIFACTS/jumper-gallery.png"
# A window that is mapped may not have painted yet; wait until its panel colour shows.
has_colour() {
    local histogram
    histogram=$(convert "$shot" -format %c histogram:info:-)
    [[ "$histogram" == *"$1"* ]]
}
grab_painted() {
    import -window "$win" "$shot" && has_colour '#A0C8E0'
}
wait_until grab_painted || fail "the gallery never painted its panel"
for colour in '#800000' '#FFFF00' '#808080' '#000000'; do
    has_colour "$colour" || fail "no $colour in the gallery"
done
echo "gallery screenshot: $shot"
