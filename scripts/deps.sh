#!/usr/bin/env bash
# Installs the Debian packages that are missing, quietly when everything is there. Uses sudo
# when not run as root, and waits while another program is using the package manager
# (scripts/apt-get.sh).
#   scripts/deps.sh                   building and running the program
#   scripts/deps.sh --virtual-screen  also a virtual X screen for running without a display
#   scripts/deps.sh --test            also everything the tests use
set -euo pipefail

# Building, and running on X11 or Wayland.
packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-l10n-tools qt6-translations-l10n libqt6printsupport6 libjpeg62-turbo-dev libxcb1-dev qt6-wayland fonts-dejavu-core fonts-dejavu-extra
)
# A virtual X screen with a window manager, driven and photographed.
virtual_screen=(xvfb openbox xdotool wmctrl x11-utils imagemagick)
# Unit tests, benchmarks, the headless Wayland compositor, the packaging checks, the soak
# (Xlib and XTest), the fuzzers (clang), the naming check (clang-tidy) and the accessibility
# bus.
test_tools=(
    libgtest-dev libbenchmark-dev weston xclip at-spi2-core python3-pyatspi dbus time bc
    poppler-utils
    libx11-dev libxtst-dev clang libclang-rt-14-dev clang-tidy
    desktop-file-utils appstream man-db file lintian
)

case "${1:-}" in
"") ;;
--virtual-screen) packages+=("${virtual_screen[@]}") ;;
--test) packages+=("${virtual_screen[@]}" "${test_tools[@]}") ;;
*)
    echo "usage: $0 [--virtual-screen | --test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

apt_get=$(dirname "$0")/apt-get.sh
echo "Installing: ${missing[*]}"
"$apt_get" update -qq
"$apt_get" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
