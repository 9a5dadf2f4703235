/*
 * Holds one list of shapes and two ways of drawing it: as pixels through QPainter and as SVG text.
 * Both walk the list in order, so later shapes cover earlier ones, and both read an invalid colour
 * as no paint, which keeps the two outputs alike. A change to the picture belongs in the list,
 * while a new kind of shape or a new property has to be handled in both walks.
 */
#include "assets/icon/appicon.h"

#include <QPainter>
#include <QPainterPath>

namespace appicon {
namespace {

const QColor kBoard(0x1f, 0x6f, 0x3a);
const QColor kBoardEdge(0x0f, 0x45, 0x22);
const QColor kGold(0xe0, 0xb0, 0x30);
const QColor kGoldEdge(0x8a, 0x63, 0x10);
const QColor kShunt(0x80, 0x00, 0x00);
const QColor kShuntEdge(0x3a, 0x00, 0x00);
const QColor kRing(0xff, 0xff, 0x40);
// The fourth value is alpha: 0x90 is 144 of 255, which SvgPaint writes as an opacity of 0.565.
const QColor kRingShadow(0x20, 0x20, 0x20, 0x90);
const QColor kChip(0x26, 0x26, 0x2b);
const QColor kTrace(0x3d, 0x9a, 0x5a);

// Leaving out the stroke passes an invalid QColor, which both renderers take as no outline, so the
// width of 0 is then not used.
Shape Rect(QRectF box, qreal radius, QColor fill, QColor stroke = {}, qreal width = 0) {
    return {Shape::Kind::Rect, box, radius, fill, stroke, width};
}
Shape Ring(QRectF box, QColor stroke, qreal width) {
    return {Shape::Kind::Ellipse, box, 0, QColor(), stroke, width};
}

// The HexRgb form drops alpha, so SvgPaint has to add the opacity as an attribute of its own.
QString SvgColor(const QColor& color) {
    return color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("none");
}

// The result starts with a space because Svg appends it straight after the last geometry attribute
// of an open tag.
QString SvgPaint(const Shape& shape) {
    QString paint = QStringLiteral(" fill=\"%1\"").arg(SvgColor(shape.fill));
    if (shape.fill.isValid() && shape.fill.alpha() != 255)
        paint += QStringLiteral(" fill-opacity=\"%1\"").arg(shape.fill.alphaF(), 0, 'g', 3);
    if (shape.stroke.isValid()) {
        paint += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                     .arg(SvgColor(shape.stroke))
                     .arg(shape.strokeWidth);
        if (shape.stroke.alpha() != 255)
            paint += QStringLiteral(" stroke-opacity=\"%1\"").arg(shape.stroke.alphaF(), 0, 'g', 3);
    }
    return paint;
}

} // namespace

std::vector<Shape> Shapes() {
    std::vector<Shape> shapes = {
        // The card, with a trace, a chip and its gold edge connector.
        Rect({20, 36, 216, 184}, 18, kBoard, kBoardEdge, 8),
        Rect({44, 60, 168, 10}, 5, kTrace),
        Rect({150, 82, 56, 56}, 6, kChip),
    };
    // The fingers start at x = 52, 78 and so on to 182, and end at y = 194 + 26 = 220, exactly the
    // card's lower edge (36 + 184).
    for (int finger = 0; finger < 6; ++finger)
        shapes.push_back(Rect({52.0 + finger * 26, 194, 16, 26}, 3, kGold, kGoldEdge, 3));
    // A three-pin header, its shunt over the left and middle pins, in a yellow setup circle.
    for (int pin = 0; pin < 3; ++pin)
        shapes.push_back(Rect({56.0 + pin * 32, 132, 20, 20}, 2, kGold, kGoldEdge, 3));
    // Spans x = 46 to 118, over the pins at 56 and 88, and leaves the third at 120 in view. It
    // must come after the pins to cover them.
    shapes.push_back(Rect({46, 120, 72, 44}, 6, kShunt, kShuntEdge, 4));
    // Both rings share one box, so the wider stroke, drawn first, shows as a dark rim of (24 - 16)
    // / 2 = 4 units on either side of the yellow.
    shapes.push_back(Ring({16, 84, 176, 116}, kRingShadow, 24));
    shapes.push_back(Ring({16, 84, 176, 116}, kRing, 16));
    return shapes;
}

QImage Render(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the background must be cleared before anything is
    // blended onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on shapes are drawn in canvas units, pen widths included: at size 64 the factor is
    // 0.25 and the card's outline of 8 becomes 2 pixels.
    painter.scale(qreal(size) / kCanvas, qreal(size) / kCanvas);
    for (const Shape& shape : Shapes()) {
        painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        painter.setPen(shape.stroke.isValid() ? QPen(shape.stroke, shape.strokeWidth)
                                              : QPen(Qt::NoPen));
        if (shape.kind == Shape::Kind::Ellipse)
            painter.drawEllipse(shape.box);
        else
            painter.drawRoundedRect(shape.box, shape.radius, shape.radius);
    }
    // Painting ends before the image is handed back, so no active painter still refers to it.
    painter.end();
    return image;
}

QString Svg() {
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n")
            .arg(kCanvas);
    for (const Shape& shape : Shapes()) {
        const QRectF& b = shape.box;
        // SVG wants a centre and two radii where the shape has a box: the ring at (16, 84), 176 x
        // 116, becomes centre (104, 142) with radii 88 and 58.
        if (shape.kind == Shape::Kind::Ellipse)
            svg += QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"")
                       .arg(b.center().x())
                       .arg(b.center().y())
                       .arg(b.width() / 2)
                       .arg(b.height() / 2);
        else
            svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"")
                       .arg(b.x())
                       .arg(b.y())
                       .arg(b.width())
                       .arg(b.height())
                       .arg(shape.radius);
        svg += SvgPaint(shape) + QStringLiteral("/>\n");
    }
    return svg + QStringLiteral("</svg>\n");
}

} // namespace appicon
