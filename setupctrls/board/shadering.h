#pragma once

#include <QImage>

#include "toolkit/colors.h"

// Tints the pixels of a 32-bit bitmap that lie inside the ellipse inscribed in it; pixels
// outside keep their colour. maxX and maxY are the bitmap's width and height minus one.
//
// The inner disc (radius below 0.77) gets the weight 0.16; the ring from 0.77 to 1 peaks at
// r = 0.875. With `glint`, the ring's weight is doubled and the part above 1 turns towards
// white, drawing a white line along the middle of the ring. Every channel becomes
// base * (1 - w * alpha) + color * (w * alpha), rounded with halves to even; all arithmetic is
// single precision. The fourth byte of each pixel is never written.
//
// A bitmap under 2 pixels wide or high has no inner ellipse to speak of (the scale 2 / maxX
// would divide by zero), so it is left unshaded. A bitmap that is not Format_RGB32 or
// Format_ARGB32 is converted to Format_RGB32 first.
void ShadeRing(QImage& bitmap, int maxX, int maxY, float alpha, tk::TColor color, bool glint);
