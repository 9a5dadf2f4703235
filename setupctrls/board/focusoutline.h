#pragma once

#include <QImage>

// The keyboard-focus mark of a highlight circle: a one-pixel dotted outline along the edge of
// the circle's rectangle, around the ring. The dots alternate black and white pixel by pixel,
// so the outline shows on a dark and on a light photograph alike; every pixel off the edge
// keeps its colour. An image with no pixels is left alone.
//
// On a screen with a device pixel ratio above 1 the image holds device pixels and the outline
// is `thickness` device pixels wide (tk::PenWidthAt of the ratio), its dots `thickness` pixels
// long, so it looks as at ratio 1 and every dot lies on whole device pixels.
void DrawFocusOutline(QImage& image, int thickness = 1);

// Whether the outline covers pixel (x, y) of an image of `size`, and with which colour.
bool OnFocusOutline(const QSize& size, int x, int y, int thickness = 1);
QRgb FocusOutlineColor(int x, int y, int thickness = 1);
