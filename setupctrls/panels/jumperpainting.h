#pragma once

#include <QImage>
#include <QSize>

#include "setupctrls/common/kittypes.h"
#include "toolkit/colors.h"

// Drawing of the jumper pictures, kept apart from the widgets so that every step can be
// checked pixel by pixel. A picture is drawn upright (lying horizontally, the otUp frame) and
// then turned to the jumper's orientation.

struct TJumperLook {
    tk::TColor Background = tk::clBtnFace;
    tk::TColor BaseColor = tk::clGray;
    tk::TColor PinColor = tk::clYellow;
    tk::TColor JumperColor = tk::clMaroon;
    TBorderStyle BorderStyle = bsSingle;
    bool operator==(const TJumperLook&) const = default;
};

// Pin placement of a two-pin picture Wu by Hu: discs of radius d on the middle line cy, their
// centres x pixels in from the left and the right edge.
struct TTwoPinGeometry {
    int xr, x, d, cy;
};
TTwoPinGeometry TwoPinGeometry(int wu, int hu);

// Pin and shunt placement of a three-pin picture: outer pins x in from each edge, middle pin at
// cx, shunts reaching `half` beyond the middle.
struct TThreePinGeometry {
    int xr, x, d, cy, cx, half;
};
TThreePinGeometry ThreePinGeometry(int wu, int hu);

// Upright size for a control of the given size: the sides swap for the vertical pair.
QSize UprightSize(const QSize& control, TOrientationType orientation);

// Makes `bitmap` a 32-bit bitmap of the given size, keeping its storage when the size is
// already right. Empty or negative sizes give a null bitmap.
void SizeBitmap(QImage& bitmap, const QSize& size);

// Draw the whole upright picture over the bitmap's full size (background included). On a
// screen with a device pixel ratio above 1 the bitmap has the device size of an upright
// picture (UprightDeviceSize); the picture's geometry is that of the upright size at ratio 1,
// each coordinate mapped to whole device pixels and the outlines as thick as the ratio, so pins,
// shunts and borders keep sharp edges at any ratio (see tk::TCanvas).
void DrawTwoPinUpright(QImage& upright, bool closed, const TJumperLook& look, double ratio = 1.0);
void DrawThreePinUpright(QImage& upright, TJumperState state, const TJumperLook& look,
                         double ratio = 1.0);

// The device pixels of a picture of `size` at a device pixel ratio (each side rounded).
QSize DeviceSize(const QSize& size, double ratio);

// Turns the upright picture into `turned` (resized to fit): otUp copies it as one block;
// otDown turns it half, otLeft a quarter anticlockwise, otRight a quarter clockwise, moving
// pixel (i, j) to (Wu-1-i, Hu-1-j), (j, Wu-1-i) and (Hu-1-j, i) respectively.
void TurnPicture(const QImage& upright, QImage& turned, TOrientationType orientation);
