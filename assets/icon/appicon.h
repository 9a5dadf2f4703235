#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

// The program's icon: a corner of the card with a yellow setup circle around a jumper shunt,
// described once as plain shapes on a 256 x 256 canvas, and written both as SVG and as
// pictures of any size from that one description.
namespace appicon {

inline constexpr int kCanvas = 256;
inline constexpr int kPngSizes[] = {16, 32, 48, 64, 128, 256};

struct Shape {
    enum class Kind { Rect, Ellipse };
    Kind kind = Kind::Rect;
    QRectF box;
    qreal radius = 0; // corner radius of a rectangle
    QColor fill;      // invalid: not filled
    QColor stroke;    // invalid: no outline
    qreal strokeWidth = 0;
};

std::vector<Shape> Shapes();

// The icon drawn at size x size pixels, transparent around the card.
QImage Render(int size);

// The icon as a scalable SVG document.
QString Svg();

} // namespace appicon
