#pragma once

#include <QImage>

// The keyboard-focus mark of a highlight circle: a one-pixel dotted outline along the edge of
// the circle's rectangle, around the ring. The dots alternate black and white pixel by pixel,
// so the outline shows on a dark and on a light photograph alike; every pixel off the edge
// keeps its colour. An image with no pixels is left alone.
void DrawFocusOutline(QImage& image);

// Whether the outline covers pixel (x, y) of an image of `size`, and with which colour.
bool OnFocusOutline(const QSize& size, int x, int y);
QRgb FocusOutlineColor(int x, int y);
