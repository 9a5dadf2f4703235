#include "setupctrls/board/focusoutline.h"

namespace {
constexpr QRgb kDark = qRgb(0, 0, 0);
constexpr QRgb kLight = qRgb(255, 255, 255);
} // namespace

bool OnFocusOutline(const QSize& size, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < size.width() && y < size.height();
    const bool onEdge = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
    return inside && onEdge;
}

QRgb FocusOutlineColor(int x, int y) {
    return (x + y) % 2 == 0 ? kDark : kLight;
}

void DrawFocusOutline(QImage& image) {
    const int w = image.width();
    const int h = image.height();
    if (w == 0 || h == 0)
        return;
    for (int x = 0; x < w; ++x) {
        image.setPixel(x, 0, FocusOutlineColor(x, 0));
        image.setPixel(x, h - 1, FocusOutlineColor(x, h - 1));
    }
    for (int y = 0; y < h; ++y) {
        image.setPixel(0, y, FocusOutlineColor(0, y));
        image.setPixel(w - 1, y, FocusOutlineColor(w - 1, y));
    }
}
