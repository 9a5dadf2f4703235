/*
 * Paints a two-colour checkered frame along the inner edge of an image, testing each pixel for the
 * edge and colouring it by its cell.
 */
#include "setupctrls/board/focusoutline.h"

#include <algorithm>

namespace {
constexpr QRgb kDark = qRgb(0, 0, 0);
constexpr QRgb kLight = qRgb(255, 255, 255);
} // namespace

bool OnFocusOutline(const QSize& size, int x, int y, int thickness) {
    const bool inside = x >= 0 && y >= 0 && x < size.width() && y < size.height();
    const bool onEdge = x < thickness || y < thickness || x >= size.width() - thickness ||
                        y >= size.height() - thickness;
    return inside && onEdge;
}

QRgb FocusOutlineColor(int x, int y, int thickness) {
    // The parity of the cell picks the colour: at thickness 2, (5, 0) gives 2 + 0, dark, and (2,
    // 0) gives 1 + 0, light.
    return (x / thickness + y / thickness) % 2 == 0 ? kDark : kLight;
}

void DrawFocusOutline(QImage& image, int thickness) {
    const int w = image.width();
    const int h = image.height();
    if (w == 0 || h == 0)
        return;
    // The colour rule divides by the thickness, so 0 must not reach it.
    thickness = std::max(thickness, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (OnFocusOutline(image.size(), x, y, thickness))
                image.setPixel(x, y, FocusOutlineColor(x, y, thickness));
}
