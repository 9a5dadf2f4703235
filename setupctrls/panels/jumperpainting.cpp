/*
 * Works out where pins and shunts go, draws two-pin and three-pin jumpers lying horizontally, and
 * turns the finished bitmap. The layers go on from back to front: background, base or closed body,
 * shunt, pins, each covering what lies below. Geometry is computed in logical pixels, taken back
 * from the bitmap's device size, and the canvas maps it out again with the ratio; the turn works
 * on device pixels alone. The caller sizes the upright bitmap before drawing, while TurnPicture
 * sizes its own target.
 */
#include "setupctrls/panels/jumperpainting.h"

#include <algorithm>
#include <cstring>

#include "toolkit/arith.h"
#include "toolkit/canvas.h"

namespace {

constexpr double kTwoPinSpacing = 3.5;   // Wu / 3.5: pin centre distance from an edge
constexpr double kThreePinSpacing = 4.5; // (Wu - 2) / 4.5
constexpr int kPinRadiusDivisor = 4;     // pins at most a quarter of the height
constexpr int kPinGapDivisor = 3;        // and at most a third of the edge distance
constexpr int kBaseInset = 1;            // the base lies one pixel in from every edge

void DrawBackground(tk::TCanvas& canvas, int wu, int hu, const TJumperLook& look) {
    // The pen takes the background colour too, so the fill has no visible outline.
    canvas.Pen = {look.Background, tk::TPenStyle::psSolid};
    canvas.Brush = {look.Background};
    canvas.Rectangle(0, 0, wu, hu);
}

void DrawBase(tk::TCanvas& canvas, int wu, int hu, tk::TColor color, TBorderStyle border) {
    // Without a border the outline is drawn in the base's own colour, so the shape keeps the same
    // extent in both styles.
    canvas.Pen = {border == bsSingle ? tk::clBlack : color, tk::TPenStyle::psSolid};
    canvas.Brush = {color};
    const int corner = tk::Div(hu, 2);
    canvas.RoundRect(kBaseInset, kBaseInset, wu - kBaseInset, hu - kBaseInset, corner, corner);
}

void DrawPin(tk::TCanvas& canvas, int x, int cy, int d) {
    canvas.Ellipse(x - d, cy - d, x + d, cy + d);
}

void UsePinPaint(tk::TCanvas& canvas, const TJumperLook& look) {
    // The pen stays clear on the canvas afterwards, so pins are drawn after the outlined shapes.
    canvas.Pen.Style = tk::TPenStyle::psClear;
    canvas.Brush = {look.PinColor};
}

} // namespace

// For 40 by 20: xr = Round(11.43) = 11, x = 12, d = min(5, 11 div 3) = 3 and cy = 10, so the pins
// sit at 12 and 40 - 12 = 28.
TTwoPinGeometry TwoPinGeometry(int wu, int hu) {
    TTwoPinGeometry g{};
    g.xr = static_cast<int>(tk::Round(wu / kTwoPinSpacing));
    g.x = g.xr + 1;
    g.d = std::min(static_cast<int>(tk::Round(hu / double(kPinRadiusDivisor))),
                   tk::Div(g.xr, kPinGapDivisor));
    g.cy = tk::Div(hu, 2);
    return g;
}

// For 60 by 22: xr = Round(12.89) = 13, x = 14, d = min(5, 4) = 4, cy = 11, cx = 30 and half = 18
// div 2 = 9. The left shunt then runs from 0 to 39, over the pins at 14 and 30 but short of the
// right one, which starts at 46 - 4 = 42.
TThreePinGeometry ThreePinGeometry(int wu, int hu) {
    TThreePinGeometry g{};
    g.xr = static_cast<int>(tk::Round((wu - 2) / kThreePinSpacing));
    g.x = g.xr + 1;
    g.d = std::min(static_cast<int>(tk::Round((hu - 2) / double(kPinRadiusDivisor))),
                   tk::Div(g.xr, kPinGapDivisor));
    g.cy = tk::Div(hu, 2);
    g.cx = tk::Div(wu, 2);
    g.half = tk::Div(g.cx - g.x + 2, 2);
    return g;
}

// Swapping the sides undoes itself, so TurnPicture uses the same function to get from the upright
// size back to the turned one.
QSize UprightSize(const QSize& control, TOrientationType orientation) {
    return IsVertical(orientation) ? control.transposed() : control;
}

void SizeBitmap(QImage& bitmap, const QSize& size) {
    if (size.width() <= 0 || size.height() <= 0) {
        bitmap = QImage();
        return;
    }
    // A new QImage has undefined pixels and a reused one still holds the last picture, so the
    // drawing has to cover the whole bitmap; DrawBackground sees to that.
    if (bitmap.size() != size || bitmap.format() != QImage::Format_RGB32)
        bitmap = QImage(size, QImage::Format_RGB32);
}

namespace {

// The picture's own size: the bitmap's, taken back from device pixels.
QSize LogicalSize(const QImage& bitmap, double ratio) {
    if (ratio == 1.0)
        return bitmap.size();
    // Reverses DeviceSize, and needs rounding for it: 33 at ratio 1.25 becomes 41 device pixels,
    // and 41 / 1.25 = 32.8 has to come back as 33, not 32.
    return {static_cast<int>(tk::Round(bitmap.width() / ratio)),
            static_cast<int>(tk::Round(bitmap.height() / ratio))};
}

} // namespace

QSize DeviceSize(const QSize& size, double ratio) {
    if (ratio == 1.0)
        return size;
    return {static_cast<int>(tk::Round(size.width() * ratio)),
            static_cast<int>(tk::Round(size.height() * ratio))};
}

void DrawTwoPinUpright(QImage& upright, bool closed, const TJumperLook& look, double ratio) {
    const QSize logical = LogicalSize(upright, ratio);
    const int wu = logical.width();
    const int hu = logical.height();
    tk::TCanvas canvas(&upright, ratio);
    DrawBackground(canvas, wu, hu, look);

    const tk::TColor body = closed ? look.JumperColor : look.BaseColor;
    // A closed jumper is a square-cornered body over the full picture in place of the rounded,
    // inset base.
    if (closed) {
        canvas.Pen = {look.BorderStyle == bsSingle ? tk::clBlack : body, tk::TPenStyle::psSolid};
        canvas.Brush = {body};
        canvas.Rectangle(0, 0, wu, hu);
    } else {
        DrawBase(canvas, wu, hu, body, look.BorderStyle);
    }

    const TTwoPinGeometry g = TwoPinGeometry(wu, hu);
    UsePinPaint(canvas, look);
    DrawPin(canvas, g.x, g.cy, g.d);
    DrawPin(canvas, wu - g.x, g.cy, g.d);
}

void DrawThreePinUpright(QImage& upright, TJumperState state, const TJumperLook& look,
                         double ratio) {
    const QSize logical = LogicalSize(upright, ratio);
    const int wu = logical.width();
    const int hu = logical.height();
    tk::TCanvas canvas(&upright, ratio);
    DrawBackground(canvas, wu, hu, look);

    const TThreePinGeometry g = ThreePinGeometry(wu, hu);
    DrawBase(canvas, wu, hu, look.BaseColor, look.BorderStyle);

    // The shunt's outline is black whatever the border style.
    canvas.Pen = {tk::clBlack, tk::TPenStyle::psSolid};
    canvas.Brush = {look.JumperColor};
    // A state other than jsLeft and jsRight draws no shunt and leaves the base bare.
    if (state == jsLeft)
        canvas.Rectangle(0, 0, g.cx + g.half, hu);
    else if (state == jsRight)
        canvas.Rectangle(g.cx - g.half, 0, wu, hu);

    UsePinPaint(canvas, look);
    DrawPin(canvas, g.x, g.cy, g.d);
    DrawPin(canvas, g.cx, g.cy, g.d);
    DrawPin(canvas, wu - g.x, g.cy, g.d);
}

// The two images must be distinct, since pixels are written while others are still to be read.
void TurnPicture(const QImage& upright, QImage& turned, TOrientationType orientation) {
    const int wu = upright.width();
    const int hu = upright.height();
    SizeBitmap(turned, UprightSize(upright.size(), orientation));
    // The copying below treats each pixel as one 32-bit QRgb, so another format is left unturned;
    // an empty picture also ends here.
    if (turned.isNull() || upright.format() != QImage::Format_RGB32)
        return;
    if (orientation == otUp) {
        for (int j = 0; j < hu; ++j)
            std::memcpy(turned.scanLine(j), upright.constScanLine(j), size_t(wu) * sizeof(QRgb));
        return;
    }
    // Column by column, one pixel at a time.
    for (int i = 0; i < wu; ++i) {
        for (int j = 0; j < hu; ++j) {
            const QRgb p = reinterpret_cast<const QRgb*>(upright.constScanLine(j))[i];
            int tx = 0;
            int ty = 0;
            // In a 4 by 2 picture the top left pixel (0, 0) goes to (3, 1) for otDown, to (0, 3)
            // for otLeft and to (1, 0) for otRight; the last two land in a 2 by 4 picture.
            switch (orientation) {
            case otDown:
                tx = wu - 1 - i;
                ty = hu - 1 - j;
                break;
            case otLeft:
                tx = j;
                ty = wu - 1 - i;
                break;
            default: // otRight
                tx = hu - 1 - j;
                ty = i;
                break;
            }
            reinterpret_cast<QRgb*>(turned.scanLine(ty))[tx] = p;
        }
    }
}
