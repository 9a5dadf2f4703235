/*
 * Draws filled and outlined shapes pixel by pixel into a 32-bit image. Rectangle, Ellipse and
 * RoundRect map their coordinates to device pixels and hand drawShape a test that says whether a
 * pixel belongs to the shape. drawShape clips to the image, and finds the outline by asking the
 * same test about neighbouring pixels.
 */
#include "toolkit/canvas.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/arith.h"

namespace tk {

namespace {

bool InBox(int left, int top, int right, int bottom, int x, int y) {
    return x >= left && x < right && y >= top && y < bottom;
}

} // namespace

// The channel order turns round here: TColor keeps red in the low byte, QRgb keeps blue there.
// clMaroon, 0x000080, becomes 0xFF800000, with qRgb setting the alpha to 0xFF.
QRgb ToPixel(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// Worked in doubled coordinates so that pixel centres and box centres are whole numbers:
// with a = r - l and b = b - t (the full axes), the test (dx / a)^2 + (dy / b)^2 <= 1 becomes
// dx^2 * b^2 + dy^2 * a^2 <= a^2 * b^2, exact in 64-bit integers.
bool InInscribedEllipse(int left, int top, int right, int bottom, int x, int y) {
    // Past this check |dx| is below a and |dy| below b, so the left side of the test stays under 2
    // * a^2 * b^2.
    if (!InBox(left, top, right, bottom, x, y))
        return false;
    const int64_t a = int64_t(right) - left;
    const int64_t b = int64_t(bottom) - top;
    // In the box (0, 0, 4, 4), pixel (0, 0) has dx = dy = -3 and 144 + 144 = 288 exceeds 256, so
    // it is outside; pixel (1, 0) has dx = -1 and 16 + 144 = 160, so it is inside.
    const int64_t dx = 2 * int64_t(x) + 1 - (int64_t(left) + right);
    const int64_t dy = 2 * int64_t(y) + 1 - (int64_t(top) + bottom);
    return dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
}

int PenWidthAt(double ratio) {
    // A ratio of 1.5 gives 2 and 2.5 also gives 2, halves going to even; max keeps a line when a
    // ratio of 0.5 or less rounds to 0.
    return std::max(1, static_cast<int>(Round(ratio)));
}

// A ratio that is zero, negative or NaN fails the comparison and becomes 1.0. m_penWidth is
// computed from m_ratio, so m_ratio must stay declared before it.
TCanvas::TCanvas(QImage* image, double ratio)
    : m_image(image), m_ratio(ratio > 0 ? ratio : 1.0), m_penWidth(PenWidthAt(m_ratio)) {}

int TCanvas::ToDevice(int value) const {
    if (m_ratio == 1.0)
        return value;
    // At ratio 1.5, 1 maps to 2 (from 1.5), 3 to 4 (from 4.5) and 5 to 8 (from 7.5).
    return static_cast<int>(Round(value * m_ratio));
}

bool TCanvas::usable() const {
    // Rows are accessed as QRgb, four bytes a pixel, which holds only at a depth of 32.
    return m_image != nullptr && !m_image->isNull() && m_image->depth() == 32;
}

TColor TCanvas::Pixel(int x, int y) const {
    // x and y are device pixels: unlike the shapes, Pixel and SetPixel do not go through ToDevice.
    if (!usable() || !m_image->valid(x, y))
        return clBlack;
    // constScanLine does not detach shared image data, whereas the scanLine used for writing does.
    const QRgb p = reinterpret_cast<const QRgb*>(m_image->constScanLine(y))[x];
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    if (!usable() || !m_image->valid(x, y))
        return;
    reinterpret_cast<QRgb*>(m_image->scanLine(y))[x] = ToPixel(color);
}

// `inside` must answer false for pixels beyond the box, and take coordinates off the image as
// well, because onEdge asks about them to find the outline.
template <typename Inside>
void TCanvas::drawShape(int left, int top, int right, int bottom, Inside inside) {
    if (!usable() || right <= left || bottom <= top)
        return;
    // Only the loops are clipped; `inside` still knows the full box, so a shape cut off by the
    // image's edge gets no outline along the cut.
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(right, m_image->width());
    const int y1 = std::min(bottom, m_image->height());
    const QRgb fill = ToPixel(Brush.Color);
    const QRgb line = ToPixel(Pen.Color);
    const bool outlined = Pen.Style == TPenStyle::psSolid;
    const int thickness = m_penWidth;
    auto onEdge = [&inside, thickness](int x, int y) {
        // With thickness 2 and a left edge at 0, column 1 reaches the outside at k = 2 and is
        // outline, while column 2 needs three steps and is fill.
        for (int k = 1; k <= thickness; ++k)
            if (!inside(x - k, y) || !inside(x + k, y) || !inside(x, y - k) || !inside(x, y + k))
                return true;
        return false;
    };
    for (int y = y0; y < y1; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(m_image->scanLine(y));
        for (int x = x0; x < x1; ++x) {
            if (!inside(x, y))
                continue;
            row[x] = outlined && onEdge(x, y) ? line : fill;
        }
    }
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    // Edges are mapped rather than width and height, so two boxes that share an edge at ratio 1
    // share it at any ratio.
    left = ToDevice(left);
    top = ToDevice(top);
    right = ToDevice(right);
    bottom = ToDevice(bottom);
    drawShape(left, top, right, bottom,
              [=](int x, int y) { return InBox(left, top, right, bottom, x, y); });
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    left = ToDevice(left);
    top = ToDevice(top);
    right = ToDevice(right);
    bottom = ToDevice(bottom);
    drawShape(left, top, right, bottom,
              [=](int x, int y) { return InInscribedEllipse(left, top, right, bottom, x, y); });
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight) {
    left = ToDevice(left);
    top = ToDevice(top);
    right = ToDevice(right);
    bottom = ToDevice(bottom);
    ellipseWidth = ToDevice(ellipseWidth);
    ellipseHeight = ToDevice(ellipseHeight);
    const int ew = std::min(ellipseWidth, right - left);
    const int eh = std::min(ellipseHeight, bottom - top);
    // A corner size of zero or less leaves square corners. An empty box ends up here too, and
    // drawShape then draws nothing.
    if (ew <= 0 || eh <= 0) {
        drawShape(left, top, right, bottom,
                  [=](int x, int y) { return InBox(left, top, right, bottom, x, y); });
        return;
    }
    drawShape(left, top, right, bottom, [=](int x, int y) {
        if (!InBox(left, top, right, bottom, x, y))
            return false;
        // Doubled coordinates: pixel centre 2x + 1 against corner-ellipse centres.
        const int px = 2 * x + 1;
        const int py = 2 * y + 1;
        // With left 0, right 10 and ew 4, px is below 4 for columns 0 and 1 and above 16 for
        // columns 8 and 9.
        const bool westward = px < 2 * left + ew;
        const bool eastward = px > 2 * right - ew;
        const bool northward = py < 2 * top + eh;
        const bool southward = py > 2 * bottom - eh;
        if (!(westward || eastward) || !(northward || southward))
            return true;
        // As ew and eh are clamped to the box, a pixel cannot be both westward and eastward, or
        // both northward and southward, so one corner box is picked.
        const int cl = westward ? left : right - ew;
        const int ct = northward ? top : bottom - eh;
        return InInscribedEllipse(cl, ct, cl + ew, ct + eh, x, y);
    });
}

} // namespace tk
