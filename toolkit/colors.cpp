/*
 * Converts between TColor and QColor. ToQColor goes through ColorToRGB, which reads the
 * application palette anew for each system colour, so a result reflects the palette at the time of
 * the call.
 */
#include "toolkit/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace tk {

namespace {
constexpr uint32_t kSysWindowText = 8;
constexpr uint32_t kSysBtnFace = 15;
} // namespace

TColor ColorToRGB(TColor c) {
    if (!IsSystemColor(c))
        return c & 0x00FFFFFF;
    const QPalette palette = QGuiApplication::palette();
    // The low byte is the index: clBtnFace, 0x8000000F, gives 15 and takes the button colour. An
    // index without its own case takes the window colour.
    switch (c & 0xFF) {
    case kSysWindowText:
        return FromQColor(palette.color(QPalette::WindowText));
    case kSysBtnFace:
        return FromQColor(palette.color(QPalette::Button));
    default:
        return FromQColor(palette.color(QPalette::Window));
    }
}

QColor ToQColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace tk
