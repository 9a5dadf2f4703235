#pragma once

#include <QImage>

#include "toolkit/colors.h"

namespace tk {

enum class TPenStyle : uint8_t { psSolid, psClear };

// The pen is always one pixel wide.
struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::psSolid;
};

// Brushes are solid fills.
struct TBrush {
    TColor Color = clWhite;
};

// A drawing surface over a 32-bit image (QImage::Format_RGB32, rows reached with scanLine).
// The canvas does not own the image; the image must outlive the canvas and must not be
// reallocated while the canvas draws on it.
//
// Boxes are (left, top, right, bottom) in pixels; the right column and the bottom row are not
// part of the box, so a box covers the pixels left <= x < right, top <= y < bottom. A box
// with right <= left or bottom <= top is empty and draws nothing. Pixels outside the image
// are never written, so any box is safe.
//
// The rasterisation rule, the same for every shape (no antialiasing, exact and symmetric):
//
// - A shape is a set of whole pixels of its box. Pixel (x, y) stands for its centre
//   (x + 0.5, y + 0.5).
// - Rectangle: every pixel of the box.
// - Ellipse: the ellipse inscribed in the box, centre ((l + r) / 2, (t + b) / 2) and semi-axes
//   (r - l) / 2 and (b - t) / 2. A pixel belongs to it when its centre lies inside or on the
//   ellipse: (dx / a)^2 + (dy / b)^2 <= 1.
// - RoundRect: the box with its four corners cut by ellipses of width ew and height eh
//   (clamped to the box's width and height), each inscribed in a corner box of that size
//   placed in the matching corner of the box. A pixel whose centre lies beyond the centre
//   of a corner ellipse on both axes (toward that corner) belongs to the shape only when the
//   corner ellipse holds it by the ellipse rule above; every other pixel of the box belongs.
// - Pen: with a solid pen, the outline is the set of the shape's pixels that have at least
//   one of their four direct neighbours outside the shape; it is painted in the pen colour,
//   the rest of the shape in the brush colour. That gives a one-pixel line which is
//   connected through corners. With a clear pen, the whole shape takes the brush colour.
//
// Shapes therefore always stay inside their box, are mirror-symmetric about both middle
// lines of the box, and reach every edge row and column of the box for boxes that are not
// extremely thin (a circle of any diameter >= 1 touches all four edges).
//
// A canvas over a bitmap of a screen with a device pixel ratio above 1 takes that ratio: the
// shapes' coordinates stay those of the picture at ratio 1 and are mapped to whole device
// pixels (each rounded, halves to even), and the pen's outline is the ratio, rounded, pixels
// thick: the pixels with a pixel outside the shape within that many steps in one of the four
// directions. Every pixel is still one colour, so edges stay sharp at any ratio. At ratio 1
// the rules above hold as they stand.
class TCanvas {
public:
    explicit TCanvas(QImage* image, double ratio = 1.0);

    TPen Pen;
    TBrush Brush;

    void Rectangle(int left, int top, int right, int bottom);
    void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    void Ellipse(int left, int top, int right, int bottom);

    // Out-of-image reads give black; out-of-image writes are dropped.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    int Width() const { return m_image ? m_image->width() : 0; }
    int Height() const { return m_image ? m_image->height() : 0; }
    double Ratio() const { return m_ratio; }
    // The device pixel that a picture coordinate maps to.
    int ToDevice(int value) const;

private:
    // A null image or one that is not 32 bits per pixel is never drawn on.
    bool usable() const;
    template <typename Inside>
    void drawShape(int left, int top, int right, int bottom, Inside inside);

    QImage* m_image;
    double m_ratio = 1.0;
    int m_penWidth = 1;
};

// The outline's thickness in device pixels at a device pixel ratio: the ratio rounded, at
// least 1.
int PenWidthAt(double ratio);

// Whether pixel (x, y) lies in the ellipse inscribed in the box, by the rule above.
bool InInscribedEllipse(int left, int top, int right, int bottom, int x, int y);

// The QRgb value that a colour takes in a 32-bit bitmap (system colours resolved).
QRgb ToPixel(TColor color);

} // namespace tk
