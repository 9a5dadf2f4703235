#!/usr/bin/env bash
# Writes app/cardpagetexts.h, the stored layout's texts for lupdate, from app/cardpage.layout.
# Run after changing a text in the layout, then `cmake --build BUILD --target update_translations`.
#   scripts/layout-texts.sh [BUILD_DIR]      (default: build)
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target translations_test >/dev/null
QX_UPDATE_LAYOUT_TEXTS=1 QT_QPA_PLATFORM=offscreen "$build/tests/translations_test" \
    --gtest_filter='LayoutTexts.CatalogueSourceMatchesTheStoredLayout' >/dev/null
echo "app/cardpagetexts.h written"
