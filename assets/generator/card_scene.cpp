/*
 * Paints a photograph-like picture of an expansion card with QPainter. The copper routes are
 * planned first, then the parts are drawn and enter their footprints, and only then the board,
 * because its stitching vias keep clear of both. Three transparent layers (board, flat parts, tall
 * parts) let compose() cast a different shadow for each before finish() adds blur, light and
 * grain. Random details draw on the scene's one generator in a fixed order, so an added or removed
 * draw changes the random details after it. Layout faults are returned as text beside the picture
 * and do not stop it.
 */
#include "card_scene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace cardphoto {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Base seed for the metal at scales above 1. brushedMetal() adds the scale to it, so scale 2 and
// scale 3 get different noise.
constexpr std::uint64_t kFineMetalSeed = 0xB2A5E3D7C0FFEEULL;

// Small deterministic generator (SplitMix64), so the picture never changes between runs.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        // The state moves on by the same step at each call and the mixing works on a copy. The
        // place in the sequence therefore depends only on the seed and the number of calls, which
        // is why the order of draws in the scene matters.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // The top 53 bits divided by 2^53 (9007199254740992) give a value from 0 up to, but not
    // including, 1. A double holds each of these steps exactly.
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Gives 0 to n - 1; `n` must be positive, since it is the divisor.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Box-Muller transform with mean 0 and deviation 1. It takes two uniform values for each
    // result and drops the sine half, so every call moves the generator on by exactly two steps.
    double gauss() {
        // The logarithm of 0 is minus infinity. With the floor at 1e-12 the result stays within
        // about 7.4 either way.
        const double u1 = std::max(uniform(), 1e-12);
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
    }

private:
    std::uint64_t m_state;
};

// The jumper blocks the program points at; their pins are centred in these rectangles.
struct JumperSpot {
    // Names the header in the messages of checkLayout().
    const char* name;
    // In picture units. The header drawn at its centre must fit inside, which checkLayout() tests
    // against kHeaderPitch.
    QRectF rect;
    int pins;
    bool vertical;
    int shuntFrom; // first pin covered by a shunt, -1 for an open header
};

// The order matters: drawSilkscreen() picks entries by index, with 5, 6 and 0 for the upper port,
// 2, 3 and 8 for the lower, 1 and 7 for the RS485 pair and 4 for the clock. An entry that moves
// takes another header's legend.
const JumperSpot kJumpers[] = {
    {"ProtocolHighlight3", QRectF(120, 205, 23, 14), 2, false, -1},
    {"ProtocolHighlight1", QRectF(552, 177, 14, 22), 2, true, 0},
    {"TermoutHighlight1", QRectF(112, 232, 14, 22), 2, true, 0},
    {"TerminHighlight1", QRectF(131, 232, 22, 14), 2, false, 0},
    {"ClockHighlight", QRectF(510, 130, 32, 14), 3, false, 0},
    {"TermoutHighlight0", QRectF(112, 135, 14, 22), 2, true, 0},
    {"TerminHighlight0", QRectF(131, 135, 22, 14), 2, false, 0},
    {"ProtocolHighlight0", QRectF(567, 177, 14, 22), 2, true, 0},
    {"ProtocolHighlight2", QRectF(119, 299, 23, 14), 2, false, -1},
};

// Length of base per pin as well as the distance between pins. The three-pin clock header takes 30
// of the 32 units its rectangle offers.
constexpr double kHeaderPitch = 10.0;

// Board geometry.
const QRectF kBoardBody(36, 20, 554, 378);
// Starts at 396 while the body ends at 398. The overlap of 2 units lets boardOutline() unite the
// two into one shape without a seam.
const QRectF kFingerTab(150, 396, 332, 30);
constexpr double kFingerTop = 401.0;
constexpr double kFingerBottom = 424.0;
constexpr double kFingerX0 = 154.0;
constexpr double kFingerPitch = 6.35;
constexpr double kFingerWidth = 4.4;
// Counts positions, including the one at kNotchFinger that carries no contact, so 51 fingers are
// drawn.
constexpr int kFingerCount = 52;
// A position counted from 0. Loops that run over all the fingers have to skip it, because the slot
// is cut there.
constexpr int kNotchFinger = 8;
// Centre heights of the two connectors, the upper port first. The index is the same as for
// kDriverBody.
const double kPortY[2] = {150.0, 290.0};

// Parts.
const QPointF kUartCentre(330, 205);
constexpr double kUartBody = 64.0;
constexpr int kUartPinsPerSide = 16;
// Sixteen pins span 15 * 3.6 = 54 units, which leaves 5 free at either end of the 64-unit body.
constexpr double kUartPitch = 3.6;
const QRectF kDriverBody[2] = {QRectF(185, 142, 50, 20), QRectF(185, 244, 50, 20)};
constexpr double kDriverPitch = 6.35;
const QRectF kEepromBody(254, 96, 26, 17);
const QRectF kLogicBody(372, 50, 46, 18);
const QRectF kOscillator(487, 58, 52, 36);
const QRectF kRegulatorBody(508, 262, 26, 13);

const QColor kLaminate(13, 70, 38);
const QColor kCopper(30, 104, 52);
const QColor kSilk(228, 232, 220);

// Lightens with a factor above 1 and darkens below it, leaving alpha alone. kCopper (30, 104, 52)
// at 1.25 becomes (38, 130, 65); channels that would pass 255 stop there, so a strong factor can
// shift the hue.
QColor scaled(const QColor& c, double f) {
    auto ch = [f](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

QFont makeFont(double pixelSize, bool bold, bool condensed = true) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Qt takes whole pixels here, so the fraction is cut: the 8.5 asked for by the UART marking is
    // drawn at 8.
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    if (condensed)
        font.setStretch(QFont::Condensed);
    // Hinting would fit glyphs to the pixel grid and change their proportions with the resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A polyline of straight and 45 degree segments between two points.
void appendRoute45(QPolygonF& poly, QPointF to, bool straightFirst) {
    // The route goes on from the last point of `poly`; an empty one just receives its starting
    // point.
    const QPointF from = poly.isEmpty() ? to : poly.last();
    if (poly.isEmpty()) {
        poly << to;
        return;
    }
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    const double sx = dx < 0 ? -1.0 : 1.0;
    const double sy = dy < 0 ? -1.0 : 1.0;
    // A horizontal, vertical or exactly diagonal step needs no knee. The tolerance of 0.01 keeps
    // rounding errors from producing a tiny extra segment.
    if (ax < 0.01 || ay < 0.01 || std::abs(ax - ay) < 0.01) {
        poly << to;
        return;
    }
    // The diagonal part covers the shorter distance and the straight part the remainder. From (0,
    // 0) to (10, 4) the knee lies at (6, 0) with the straight part first and at (4, 4) with the
    // diagonal first.
    QPointF knee;
    if (ax > ay) {
        knee = straightFirst ? QPointF(from.x() + sx * (ax - ay), from.y())
                             : QPointF(from.x() + sx * ay, to.y());
    } else {
        knee = straightFirst ? QPointF(from.x(), from.y() + sy * (ay - ax))
                             : QPointF(to.x(), from.y() + sy * ax);
    }
    poly << knee << to;
}

// Projects `p` on the line through `a` and `b` and limits the foot to the segment, so beyond an
// end the distance to that end counts. Equal ends would divide by zero and are treated as a single
// point.
double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Separable box blur of a single channel, repeated for a soft, roughly Gaussian result.
void boxBlur(std::vector<float>& data, int w, int h, int radius, int passes) {
    if (radius <= 0)
        return;
    // Rows are blurred from `data` into `tmp` and columns from `tmp` back into `data`, so each
    // pass ends with its result in place.
    std::vector<float> tmp(data.size());
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            const float* src = &data[static_cast<size_t>(y) * w];
            float* dst = &tmp[static_cast<size_t>(y) * w];
            float acc = 0;
            // The sum for the first pixel repeats the edge value for places outside the row;
            // without this the borders would darken.
            for (int i = -radius; i <= radius; ++i)
                acc += src[std::clamp(i, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                dst[x] = acc * norm;
                // Slides the window by one pixel, so the cost does not grow with the radius. With
                // radius 2, going from x = 5 to x = 6 adds pixel 8 and drops pixel 3.
                acc += src[std::min(x + radius + 1, w - 1)] - src[std::max(x - radius, 0)];
            }
        }
        for (int x = 0; x < w; ++x) {
            // The same running sum down one column, where neighbours lie `w` values apart.
            float acc = 0;
            for (int i = -radius; i <= radius; ++i)
                acc += tmp[static_cast<size_t>(std::clamp(i, 0, h - 1)) * w + x];
            for (int y = 0; y < h; ++y) {
                data[static_cast<size_t>(y) * w + x] = acc * norm;
                acc += tmp[static_cast<size_t>(std::min(y + radius + 1, h - 1)) * w + x] -
                       tmp[static_cast<size_t>(std::max(y - radius, 0)) * w + x];
            }
        }
    }
}

// A soft black shadow cast by the opaque parts of `layer`.
// Offsets and radius are in picture units; a layer drawn at a higher resolution scales them.
QImage shadowOf(const QImage& layer, int dx, int dy, int radius, double strength) {
    // transparentLayer() stores the whole-number scale as the device pixel ratio. Everything below
    // works in device pixels, so an offset of 3 units becomes 6 pixels at scale 2.
    const int scale = static_cast<int>(layer.devicePixelRatio());
    dx *= scale;
    dy *= scale;
    radius *= scale;
    const int w = layer.width();
    const int h = layer.height();
    std::vector<float> alpha(static_cast<size_t>(w) * h, 0.0f);
    for (int y = 0; y < h; ++y) {
        // Each shadow pixel looks back by the offset, which moves the shape right and down for
        // positive values. Sources outside the layer leave the alpha at 0, and nothing wraps round
        // to the other side.
        const int sy = y - dy;
        if (sy < 0 || sy >= h)
            continue;
        const auto* src = reinterpret_cast<const QRgb*>(layer.constScanLine(sy));
        for (int x = 0; x < w; ++x) {
            const int sx = x - dx;
            if (sx >= 0 && sx < w)
                alpha[static_cast<size_t>(y) * w + x] = static_cast<float>(qAlpha(src[sx]));
        }
    }
    boxBlur(alpha, w, h, radius, 3);
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    // With the ratio of the layers, the shadow can be drawn at (0, 0) and covers the same picture
    // units.
    shadow.setDevicePixelRatio(scale);
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // `strength` is the share of the layer's alpha that remains: 0.5 turns an opaque 255
            // into 127. The colour is black, so its premultiplied channels are 0 whatever the
            // alpha.
            const int a = std::clamp(
                static_cast<int>(alpha[static_cast<size_t>(y) * w + x] * strength), 0, 255);
            dst[x] = qRgba(0, 0, 0, a);
        }
    }
    return shadow;
}

// A layer of the whole picture at `scale` pixels per picture unit; painters drawing on it work in
// picture units.
QImage transparentLayer(int scale) {
    QImage image(kPhotoWidth * scale, kPhotoHeight * scale, QImage::Format_ARGB32_Premultiplied);
    // Makes QPainter scale by itself: a line at 100 lands on pixel 200 at scale 2, and the drawing
    // code needs no scale of its own.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// Brushed steel, w by h pixels: streaks along the bracket, folded edges `edge` pixels wide.
QImage metalTexture(int w, int h, int edge, Rng& rng) {
    // Takes exactly w + h + w * h values from gauss(): one per column, one per row and one per
    // pixel. brushedMetal() repeats this count at higher scales, so a change here has to be made
    // there as well.
    QImage tex(w, h, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> column(static_cast<size_t>(w));
    for (double& c : column)
        c = rng.gauss() * 5.0;
    std::vector<double> along(static_cast<size_t>(h));
    double drift = 0;
    for (double& a : along) {
        // A random walk pulled back towards 0 by the factor 0.97. Neighbouring rows stay alike,
        // and the drift settles at a spread of about 2.5 grey levels instead of wandering off.
        drift = drift * 0.97 + rng.gauss() * 0.6;
        a = drift;
    }
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tex.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Runs from 0 at the left edge to 1 at the right; the maximum avoids a division by
            // zero for a width of one pixel. Before the folds are added, the shade is 176 at the
            // left, 178.5 in the middle and 146 at the right.
            const double t = static_cast<double>(x) / std::max(1, w - 1);
            // The bracket's edges are folded: bright on the lit side, darker on the other.
            double shade = 176.0 + 10.0 * std::sin(t * kPi) - 30.0 * t * t;
            if (x < edge)
                shade += 26;
            if (x >= w - edge)
                shade -= 40;
            const double v = shade + column[static_cast<size_t>(x)] +
                             along[static_cast<size_t>(y)] + rng.gauss() * 2.5;
            const int g = std::clamp(static_cast<int>(v), 0, 255);
            // Slightly less red and more blue turn the plain grey into cool steel.
            line[x] = qRgb(std::clamp(g - 3, 0, 255), g, std::clamp(g + 5, 0, 255));
        }
    }
    return tex;
}

// Holds the state of one picture. The drawing methods paint into the layers and append to the
// lists, and nothing resets them, so a scene is rendered once and then dropped.
class CardScene {
public:
    explicit CardScene(int scale)
        : m_scale(scale), m_rng(0x51E1A7C0FFEEULL), m_board(transparentLayer(scale)),
          m_flat(transparentLayer(scale)), m_tall(transparentLayer(scale)) {}

    RenderResult render();

private:
    // A printed legend with the tight rectangle of its ink, kept by silk() for checkLayout().
    struct Label {
        QString text;
        QRectF rect;
    };
    // The centre line of a copper route in picture units and the width of the copper, without the
    // clearance that drawTraces() adds.
    struct Trace {
        QPolygonF points;
        double width;
    };

    // Board layer.
    QPainterPath boardOutline() const;
    void planTraces();
    void drawBoard(QPainter& p);
    void drawPour(QPainter& p);
    void drawTraces(QPainter& p);
    void drawVias(QPainter& p);
    void drawFingers(QPainter& p);
    void drawSilkscreen(QPainter& p);
    QRectF silk(QPainter& p, const QString& text, QPointF anchor, Qt::Alignment align,
                double pixelSize, bool bold = true);
    void silkBox(QPainter& p, const QRectF& r, double width = 1.0);
    void pad(QPainter& p, const QRectF& r, bool round = false);

    // Parts.
    void drawBracket(QPainter& p);
    void drawConnector(QPainter& board, QPainter& tall, double cy);
    void drawHeader(QPainter& board, QPainter& tall, const JumperSpot& spot);
    void drawChipBody(QPainter& p, const QRectF& body, const QStringList& marking, double markSize,
                      bool bigDimple);
    void drawLeads(QPainter& board, QPainter& tall, const QRectF& body, int count, double pitch,
                   Qt::Edge edge, double length, double leadWidth);
    void drawSoic(QPainter& board, QPainter& tall, const QRectF& body, int pinsPerSide,
                  double pitch, const QStringList& marking, double markSize);
    void drawQfp(QPainter& board, QPainter& tall);
    void drawOscillator(QPainter& board, QPainter& tall);
    void drawElectrolytic(QPainter& board, QPainter& tall, QPointF c, double r);
    void drawPassive(QPainter& board, QPainter& flat, QPointF c, bool vertical, double length,
                     double width, QColor body, bool resistor);
    void drawTantalum(QPainter& board, QPainter& flat, QPointF c, bool vertical);
    void drawSot23(QPainter& board, QPainter& flat, QPointF c);
    void drawResistorArray(QPainter& board, QPainter& flat, QPointF c);
    void drawRegulator(QPainter& board, QPainter& tall);
    void drawLed(QPainter& board, QPainter& flat, QPointF c);
    void drawSticker(QPainter& flat);
    void drawPassives(QPainter& board, QPainter& flat);

    // Photographic finish.
    QImage compose();
    void mottle(QImage& layer);
    void finish(QImage& image);
    QImage brushedMetal(const QRectF& area);

    void checkLayout();

    QPointF uartPin(Qt::Edge edge, int index) const;

    int m_scale;
    Rng m_rng;
    // The bare board with its copper, legends and solder pads. It lies at the bottom, under both
    // layers of parts.
    QImage m_board;
    // Low parts such as chip resistors, capacitors and the sticker; compose() gives them a short
    // shadow.
    QImage m_flat;
    // Bracket, connectors, headers, chips and cans. Their shadow is longer and also falls on the
    // flat parts.
    QImage m_tall;
    std::vector<Label> m_labels;
    // Outlines drawn through silkBox(), against which checkLayout() tests the legends. Lines and
    // circles drawn directly on the painter are not in here.
    std::vector<QRectF> m_silkBoxes;
    std::vector<Trace> m_traces;
    // Areas taken by parts, in picture units. The part methods and render() fill the list and
    // drawVias() reads it, so a part drawn after the board would not hold off any via.
    std::vector<QRectF> m_keepouts;
    // Vias that end planned traces. They belong to the routes and are drawn without the tests made
    // for stitching vias.
    std::vector<QPointF> m_traceVias;
    QStringList m_problems;
};

// ---------------------------------------------------------------------------------------------
// Board

QPainterPath CardScene::boardOutline() const {
    QPainterPath body;
    body.addRoundedRect(kBoardBody, 3, 3);
    QPainterPath corner; // larger rounding at the top right corner
    corner.addRect(QRectF(kBoardBody.right() - 12, kBoardBody.top(), 12, 12));
    QPainterPath round;
    round.addEllipse(QRectF(kBoardBody.right() - 24, kBoardBody.top(), 24, 24));
    // The square minus the circle leaves only the sliver outside a radius of 12 units. Cutting
    // that sliver off rounds the corner more than the 3 units used at the others.
    body = body.subtracted(corner.subtracted(round));

    QPainterPath tab;
    QPolygonF tabShape;
    // The two lower corners of the tab are cut by 3 units at 45 degrees.
    tabShape << QPointF(kFingerTab.left(), kFingerTab.top())
             << QPointF(kFingerTab.right(), kFingerTab.top())
             << QPointF(kFingerTab.right(), kFingerTab.bottom() - 3)
             << QPointF(kFingerTab.right() - 3, kFingerTab.bottom())
             << QPointF(kFingerTab.left() + 3, kFingerTab.bottom())
             << QPointF(kFingerTab.left(), kFingerTab.bottom() - 3);
    tab.addPolygon(tabShape);
    tab.closeSubpath();

    QPainterPath notch;
    // The middle of the finger position left empty: 154 + 8 * 6.35 + 2.2 = 207. The slot is 5.2
    // wide and runs down to 431, past the end of the tab at 426, so it is open at the bottom.
    const double notchX = kFingerX0 + kNotchFinger * kFingerPitch + kFingerWidth / 2;
    notch.addRoundedRect(QRectF(notchX - 2.6, 407, 5.2, 24), 2.6, 2.6);
    return body.united(tab).subtracted(notch);
}

QPointF CardScene::uartPin(Qt::Edge edge, int index) const {
    // Half the body plus 4.5 units, just short of the tips of the 5-unit leads drawn by drawQfp(),
    // so traces end on the solder.
    const double half = kUartBody / 2 + 4.5;
    // Centres the row on the chip: index 0 lies at -27 and index 15 at +27. Indices run left to
    // right or top to bottom on every edge, not round the chip as real pin numbers do.
    const double offset = (index - (kUartPinsPerSide - 1) / 2.0) * kUartPitch;
    switch (edge) {
    case Qt::LeftEdge:
        return kUartCentre + QPointF(-half, offset);
    case Qt::RightEdge:
        return kUartCentre + QPointF(half, offset);
    case Qt::TopEdge:
        return kUartCentre + QPointF(offset, -half);
    case Qt::BottomEdge:
        return kUartCentre + QPointF(offset, half);
    }
    return kUartCentre;
}

// Only collects routes and their end vias; drawTraces() and drawVias() paint them later. The
// coordinates repeat those of the pads and headers, so a part that moves needs its routes moved
// here too.
void CardScene::planTraces() {
    // Joins the waypoints through appendRoute45(), which puts a knee wherever two of them are
    // neither in line nor on a diagonal. `straightFirst` holds for the whole route.
    auto add = [this](std::initializer_list<QPointF> waypoints, double width = 1.6,
                      bool straightFirst = true) {
        QPolygonF poly;
        for (const QPointF& pt : waypoints)
            appendRoute45(poly, pt, straightFirst);
        m_traces.push_back({poly, width});
    };

    // Bus fan-out: central fingers run up to the bottom row of the UART.
    const int firstBus = 19;
    const double convergeY = 268;
    for (int k = 0; k < kUartPinsPerSide; ++k) {
        const int finger = firstBus + k;
        const double fx = kFingerX0 + finger * kFingerPitch + kFingerWidth / 2;
        const QPointF pin = uartPin(Qt::BottomEdge, k);
        // The bend lies as far below convergeY as the finger lies beside its pin, which makes the
        // next leg run at exactly 45 degrees. For k = 0 the finger is at 276.85 and the pin at
        // 303, so the bend is at 268 + 26.15 = 294.15.
        const double bendY = convergeY + std::abs(pin.x() - fx);
        QPolygonF poly;
        poly << QPointF(fx, 402) << QPointF(fx, bendY) << QPointF(pin.x(), convergeY)
             << QPointF(pin.x(), pin.y() - 1);
        m_traces.push_back({poly, 1.5});
    }
    // Other fingers drop into vias just above the edge; a few power fingers get wide traces.
    for (int i = 0; i < kFingerCount; ++i) {
        // Passes over the empty position at the notch and over fingers 19 to 34, which the bus
        // above has routed.
        if (i == kNotchFinger || (i >= firstBus && i < firstBus + kUartPinsPerSide))
            continue;
        const double fx = kFingerX0 + i * kFingerPitch + kFingerWidth / 2;
        const bool power = (i == 3 || i == 4 || i == 46 || i == 47);
        // Heights are staggered because a via with its clearance is 7.4 units wide while the
        // fingers are only 6.35 apart. Finger 6 ends at 389, finger 7 at 379, and every fifth one
        // 14 higher: finger 5 at 365, finger 10 at 375.
        const double top = power ? 352.0 : (i % 2 == 0 ? 389.0 : 379.0) - (i % 5 == 0 ? 14 : 0);
        QPolygonF poly;
        poly << QPointF(fx, 402) << QPointF(fx, top);
        m_traces.push_back({poly, power ? 3.4 : 1.5});
        m_traceVias.push_back(QPointF(fx, top));
    }
    // Position 46.5 is midway between the power fingers 46 and 47, at the height where their wide
    // traces end. The next route does the same for fingers 3 and 4.
    add({QPointF(kFingerX0 + 46.5 * kFingerPitch + 2.2, 352), QPointF(470, 320), QPointF(508, 282),
         QPointF(508, 276)},
        4.0);
    add({QPointF(kFingerX0 + 3.5 * kFingerPitch + 2.2, 352), QPointF(176, 330), QPointF(176, 300)},
        4.0);

    // UART left side to the two line drivers.
    for (int j = 0; j < 4; ++j) {
        const QPointF from = uartPin(Qt::LeftEdge, j);
        // Driver pins are taken from right to left while the UART pins go down, so the four lines
        // nest instead of crossing: pin 0 goes to x = 232.2 and pin 1 to 225.9.
        const double dx = kDriverBody[0].center().x() + (3.5 - j) * kDriverPitch;
        add({from, QPointF(dx, kDriverBody[0].bottom() + 8), QPointF(dx, 168)}, 1.5);
    }
    for (int j = 0; j < 4; ++j) {
        // The mirror image for the lower driver: counting starts at the lowest UART pin, so these
        // lines nest as well.
        const QPointF from = uartPin(Qt::LeftEdge, kUartPinsPerSide - 1 - j);
        const double dx = kDriverBody[1].center().x() + (3.5 - j) * kDriverPitch;
        add({from, QPointF(dx, kDriverBody[1].top() - 8), QPointF(dx, 238)}, 1.5);
    }
    // Drivers to the jumpers and the connectors.
    for (int port = 0; port < 2; ++port) {
        const QRectF d = kDriverBody[port];
        const double cy = kPortY[port];
        const double topPad = d.top() - 5;
        const double baseY = port == 0 ? 124.0 : 224.0;
        for (int j = 0; j < 4; ++j) {
            const double x = d.center().x() + (j - 3.5) * kDriverPitch;
            // Each line gets a lane of its own, 4 units above the one before: 124, 120, 116 and
            // 112 for the upper port.
            const double y = baseY - j * 4.0;
            // The heights of the four pads that drawConnector() places at x = 89, for the upper
            // port 136.5, 145.5, 154.5 and 163.5. Both places must use the same spacing.
            const double padY = cy - 13.5 + j * 9.0;
            add({QPointF(x, topPad), QPointF(x, y), QPointF(104, y), QPointF(89, padY)}, 1.5);
        }
        // Termination jumpers to their resistors.
        const double ldiY = port == 0 ? 142 : 239;
        // From the right pin of the LDI header to the left end of the resistor that drawPassives()
        // centres at x = 170. The next line leaves the lower LDO pin for the resistor standing
        // below it.
        add({QPointF(147, ldiY), QPointF(164, ldiY)}, 1.5);
        add({QPointF(119, ldiY + 9), QPointF(119, ldiY + 24)}, 1.5);
        // Protocol jumper to the driver's lower pins.
        const double protoY = port == 0 ? 212 : 306;
        const double protoX = port == 0 ? 137 : 136;
        const double pinX = d.center().x() + 2.5 * kDriverPitch;
        add({QPointF(protoX, protoY), QPointF(protoX, protoY + 8),
             QPointF(pinX, protoY + 8 - (pinX - protoX - 10)), QPointF(pinX, d.bottom() + 5)},
            1.5, false);
    }

    // Oscillator and clock selection.
    const QPointF oscOut(kOscillator.left() + 5, kOscillator.bottom() + 3);
    // The clock header has its pins at x = 516, 526 and 536. The oscillator arrives at the first,
    // the second route leaves the last, and the middle one goes to the UART, so the shunt drawn
    // over the first two joins oscillator and UART.
    add({oscOut, QPointF(oscOut.x(), 112), QPointF(516, 137)}, 1.6);
    add({QPointF(536, 137), QPointF(536, 118), QPointF(560, 110), QPointF(578, 110),
         QPointF(578, 140)},
        1.6);
    add({QPointF(526, 137), QPointF(526, 158), QPointF(uartPin(Qt::RightEdge, 0).x() + 40, 158),
         uartPin(Qt::RightEdge, 0)},
        1.6, true);
    // Protocol (RS485 A/B) jumpers to the UART.
    for (int j = 0; j < 2; ++j) {
        // The pins of the two upright RS485 headers, centred at x = 574 and 559. Each lower pin is
        // routed to the UART, on right-hand pins 4 and 6, and each upper pin ends in a via.
        const QPointF top(j == 0 ? 574 : 559, 183);
        const QPointF bottom(j == 0 ? 574 : 559, 193);
        const QPointF pin = uartPin(Qt::RightEdge, 4 + j * 2);
        add({bottom, QPointF(bottom.x(), 224 - j * 8), QPointF(430, 224 - j * 8),
             QPointF(400, pin.y()), pin},
            1.5, true);
        add({top, QPointF(top.x(), 166 + j * 4)}, 1.5);
        m_traceVias.push_back(QPointF(top.x(), 166 + j * 4));
    }
    // UART right side to decoupling and the regulator.
    for (int j = 9; j < 14; ++j) {
        const QPointF pin = uartPin(Qt::RightEdge, j);
        const double x = 392 + (j - 9) * 7.0;
        add({pin, QPointF(x, pin.y()), QPointF(x, pin.y() + 30 + (j - 9) * 4.0)}, 1.5);
        m_traceVias.push_back(QPointF(x, pin.y() + 30 + (j - 9) * 4.0));
    }
    add({QPointF(508, 262), QPointF(470, 262), QPointF(450, 282)}, 3.0);
    // UART top side to the configuration EEPROM.
    for (int j = 0; j < 4; ++j) {
        const QPointF pin = uartPin(Qt::TopEdge, j + 1);
        const double ex = kEepromBody.left() + 4 + j * 6.0;
        add({pin, QPointF(pin.x(), 140 - j * 3.0), QPointF(ex, 120), QPointF(ex, 114)}, 1.5, true);
    }
    // UART top side to the status/buffer chip at the top.
    for (int j = 8; j < 14; ++j) {
        const QPointF pin = uartPin(Qt::TopEdge, j);
        const double x = kLogicBody.center().x() + (j - 10.5) * kDriverPitch;
        const double turnY = 100.0;
        // The climb stops as far below turnY as the target lies to the right of the pin, so the
        // next leg is a true diagonal. This needs x to be no smaller than the pin's, which holds
        // for all six lines.
        add({pin, QPointF(pin.x(), turnY + (x - pin.x())), QPointF(x, turnY),
             QPointF(x, kLogicBody.bottom() + 5)},
            1.5);
    }
    // Logic chip to the clock oscillator and a few vias.
    for (int j = 0; j < 3; ++j) {
        const double x = kLogicBody.center().x() + (j + 0.5) * kDriverPitch;
        add({QPointF(x, kLogicBody.top() - 5), QPointF(x, 38 - j * 4.0),
             QPointF(470 + j * 4.0, 38 - j * 4.0)},
            1.5);
        m_traceVias.push_back(QPointF(470 + j * 4.0, 38 - j * 4.0));
    }
}

// Works from the bottom up: laminate, copper pour, traces, vias, fingers, then the cut edge. The
// traces have to follow the pour because they cut their clearance out of it.
void CardScene::drawBoard(QPainter& p) {
    const QPainterPath outline = boardOutline();
    p.fillPath(outline, kLaminate);
    drawPour(p);
    drawTraces(p);
    drawVias(p);
    drawFingers(p);
    // Raw glass-fibre edge of the board.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 160, 96, 200), 1.4));
    p.drawPath(outline);
    p.setPen(QPen(QColor(210, 220, 160, 90), 0.8));
    p.drawLine(QPointF(kBoardBody.left() + 4, kBoardBody.top() + 0.8),
               QPointF(kBoardBody.right() - 12, kBoardBody.top() + 0.8));
}

void CardScene::drawPour(QPainter& p) {
    QPainterPath pour;
    pour.addRoundedRect(kBoardBody.adjusted(6, 6, -6, -6), 6, 6);
    QPainterPath holes;
    holes.addRoundedRect(QRectF(36, 20, 62, 378), 4, 4);   // isolated connector zone
    holes.addRoundedRect(QRectF(140, 334, 350, 70), 4, 4); // edge connector fan-out
    holes.addRoundedRect(kOscillator.adjusted(-6, -6, 6, 6), 5, 5);
    // Inside these zones the bare laminate stays visible.
    pour = pour.subtracted(holes);
    p.fillPath(pour, kCopper);
    // A second, lighter copper zone (power plane) near the regulator.
    QPainterPath power;
    power.addRoundedRect(QRectF(440, 240, 130, 70), 5, 5);
    // The intersection keeps the lighter zone from covering the openings just cut out of the pour.
    p.fillPath(power.intersected(pour), scaled(kCopper, 1.08));
}

void CardScene::drawTraces(QPainter& p) {
    // All clearances are painted before any copper. In a single pass the clearance of a later
    // trace would cut through an earlier one where they meet. A width of 1.5 becomes 4.1, which is
    // 1.3 on either side.
    for (const Trace& t : m_traces) {
        p.setPen(QPen(kLaminate, t.width + 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(t.points);
    }
    for (const Trace& t : m_traces) {
        p.setPen(QPen(scaled(kCopper, 1.1), t.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(t.points);
    }
}

void CardScene::drawVias(QPainter& p) {
    // Painted from the outside in: a ring of laminate 1.3 wide that parts it from the pour, the
    // copper pad, and a dark hole of 0.42 of the radius.
    auto via = [&p](QPointF c, double r) {
        p.setPen(Qt::NoPen);
        p.setBrush(kLaminate);
        p.drawEllipse(c, r + 1.3, r + 1.3);
        p.setBrush(scaled(kCopper, 1.25));
        p.drawEllipse(c, r, r);
        p.setBrush(QColor(10, 34, 18));
        p.drawEllipse(c, r * 0.42, r * 0.42);
    };
    for (const QPointF& c : m_traceVias)
        via(c, 2.4);

    // Stitching vias on the copper pour, away from parts and traces.
    const QPainterPath outline = boardOutline();
    for (double gy = 34; gy < 390; gy += 23) {
        for (double gx = 108; gx < 580; gx += 23) {
            // Takes two random shifts here and one value below before any test can skip the point.
            // Every grid point thus uses three numbers, and moving a part changes which vias
            // appear without shifting the random details drawn later.
            const QPointF c(gx + m_rng.range(-5, 5), gy + m_rng.range(-5, 5));
            if (m_rng.uniform() < 0.45)
                continue;
            // Keeps 10 units from the board edge and leaves the fan-out above the fingers free.
            if (!kBoardBody.adjusted(10, 10, -10, -10).contains(c) ||
                QRectF(140, 330, 350, 80).contains(c))
                continue;
            bool clear = true;
            // The stored areas are widened by 4 units, more than the 3.3 a stitching via takes
            // with its ring.
            for (const QRectF& k : m_keepouts)
                if (k.adjusted(-4, -4, 4, 4).contains(c))
                    clear = false;
            for (const JumperSpot& j : kJumpers)
                if (j.rect.adjusted(-4, -4, 4, 4).contains(c))
                    clear = false;
            // Measured from the centre line, hence half the width. Via and ring take 3.3 and the
            // trace's clearance 1.3, together 4.6, so a distance of 5 keeps their edges apart.
            for (const Trace& t : m_traces)
                for (int i = 1; clear && i < t.points.size(); ++i)
                    if (distanceToSegment(c, t.points[i - 1], t.points[i]) < t.width / 2 + 5)
                        clear = false;
            if (clear && outline.contains(c))
                via(c, 2.0);
        }
    }
}

void CardScene::drawFingers(QPainter& p) {
    for (int i = 0; i < kFingerCount; ++i) {
        if (i == kNotchFinger)
            continue;
        const double x = kFingerX0 + i * kFingerPitch;
        // Every other finger starts 1.5 units lower, while all of them end at the same height.
        const double top = (i % 2 == 0) ? kFingerTop : kFingerTop + 1.5;
        const QRectF r(x, top, kFingerWidth, kFingerBottom - top);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0.0, QColor(196, 148, 58));
        g.setColorAt(0.35, QColor(246, 214, 128));
        g.setColorAt(0.6, QColor(222, 180, 86));
        g.setColorAt(1.0, QColor(170, 124, 46));
        QPainterPath path;
        path.addRoundedRect(r, 0.8, 0.8);
        p.fillPath(path, g);
        // Wear marks and a soft reflection band.
        QLinearGradient band(r.topLeft(), r.bottomLeft());
        band.setColorAt(0.0, QColor(255, 250, 220, 0));
        band.setColorAt(0.45, QColor(255, 248, 215, 70));
        band.setColorAt(0.6, QColor(255, 248, 215, 0));
        band.setColorAt(1.0, QColor(90, 60, 10, 50));
        p.fillPath(path, band);
    }
}

// `round` fills the rectangle with an ellipse, so a rectangle that is not square gives an oval.
void CardScene::pad(QPainter& p, const QRectF& r, bool round) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(214, 214, 206));
    g.setColorAt(1.0, QColor(150, 150, 144));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    if (round)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, 0.6, 0.6);
}

// `anchor` refers to the visible ink, not the baseline: with AlignRight and AlignVCenter it is the
// middle of the ink's right edge. Without such flags it is the top left corner. Each text is also
// entered in m_labels, so legends drawn this way take part in checkLayout().
QRectF CardScene::silk(QPainter& p, const QString& text, QPointF anchor, Qt::Alignment align,
                       double pixelSize, bool bold) {
    const QFont font = makeFont(pixelSize, bold);
    const QFontMetricsF fm(font);
    const QRectF tight = fm.tightBoundingRect(text);
    double left = anchor.x();
    if (align & Qt::AlignRight)
        left = anchor.x() - tight.width();
    else if (align & Qt::AlignHCenter)
        left = anchor.x() - tight.width() / 2;
    double top = anchor.y();
    if (align & Qt::AlignBottom)
        top = anchor.y() - tight.height();
    else if (align & Qt::AlignVCenter)
        top = anchor.y() - tight.height() / 2;
    p.setFont(font);
    p.setPen(kSilk);
    // The tight rectangle is measured from the baseline origin and usually has a negative top.
    // Subtracting it puts the ink itself at (left, top): with a top of -7, ink wanted at 40 needs
    // its baseline at 47.
    p.drawText(QPointF(left - tight.left(), top - tight.top()), text);
    const QRectF rect(left, top, tight.width(), tight.height());
    m_labels.push_back({text, rect});
    return rect;
}

void CardScene::silkBox(QPainter& p, const QRectF& r, double width) {
    // Recorded as well as drawn, so that checkLayout() can find a legend that touches it.
    m_silkBoxes.push_back(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSilk, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r);
}

void CardScene::drawSilkscreen(QPainter& p) {
    // Jumper legends.
    for (int port = 0; port < 2; ++port) {
        // Fixed positions in kJumpers. The lower port uses entries 2, 3 and 8, the upper one 5, 6
        // and 0.
        const QRectF ldo = kJumpers[port == 0 ? 5 : 2].rect;
        const QRectF ldi = kJumpers[port == 0 ? 6 : 3].rect;
        const QRectF proto = kJumpers[port == 0 ? 0 : 8].rect;
        silk(p, QStringLiteral("LDO"), QPointF(ldo.center().x(), ldo.top() - 2.5),
             Qt::AlignHCenter | Qt::AlignBottom, 9);
        silk(p, QStringLiteral("LDI"), QPointF(ldi.center().x(), ldi.top() - 2.5),
             Qt::AlignHCenter | Qt::AlignBottom, 9);
        silk(p, QStringLiteral("RS422"), QPointF(proto.right() + 3, proto.center().y()),
             Qt::AlignLeft | Qt::AlignVCenter, 9);
        // Outlines around the termination pair and the protocol header.
        silkBox(p, QRectF(ldo.center().x() - 6.5, ldo.center().y() - 11.5, 13, 23), 0.9);
        // The outlines are 13 by 23 for a two-pin base of 10 by 20, which leaves a margin of 1.5
        // all round. They are taken from the centre because the rectangles in kJumpers differ by a
        // unit in size.
        silkBox(p, QRectF(ldi.center().x() - 11.5, ldi.center().y() - 6.5, 23, 13), 0.9);
        silkBox(p, QRectF(proto.center().x() - 11.5, proto.center().y() - 6.5, 23, 13), 0.9);
        const double cy = kPortY[port];
        silk(p, port == 0 ? QStringLiteral("COM1") : QStringLiteral("COM2"), QPointF(57, cy - 33),
             Qt::AlignLeft | Qt::AlignBottom, 10);
        silk(p, port == 0 ? QStringLiteral("U2") : QStringLiteral("U3"),
             QPointF(kDriverBody[port].right() + 8, kDriverBody[port].center().y()),
             Qt::AlignLeft | Qt::AlignVCenter, 8);
        // Stretched by 7.5 at top and bottom to go round the leads and pads, which reach 5.8
        // beyond the body.
        silkBox(p, kDriverBody[port].adjusted(-2, -7.5, 2, 7.5), 0.9);
    }

    const QRectF protoA = kJumpers[1].rect;
    const QRectF protoB = kJumpers[7].rect;
    silk(p, QStringLiteral("RS485-A"), QPointF(protoA.left() - 3, protoA.center().y()),
         Qt::AlignRight | Qt::AlignVCenter, 9);
    // Placed below its header, because the other RS485 header stands directly to the left.
    silk(p, QStringLiteral("RS485-B"), QPointF(protoB.right() + 6, protoB.bottom() + 3),
         Qt::AlignRight | Qt::AlignTop, 9);
    silkBox(p, QRectF(protoA.center().x() - 6.5, protoA.center().y() - 11.5, 13, 23), 0.9);
    silkBox(p, QRectF(protoB.center().x() - 6.5, protoB.center().y() - 11.5, 13, 23), 0.9);

    const QRectF clock = kJumpers[4].rect;
    silk(p, QStringLiteral("X1"), QPointF(clock.left() - 2, clock.center().y()),
         Qt::AlignRight | Qt::AlignVCenter, 9);
    silk(p, QStringLiteral("X4"), QPointF(clock.right() + 2, clock.center().y()),
         Qt::AlignLeft | Qt::AlignVCenter, 9);
    silkBox(p, QRectF(clock.center().x() - 16, clock.center().y() - 6.5, 32, 13), 0.9);
    silk(p, QStringLiteral("Y1"), QPointF(kOscillator.left() - 5, kOscillator.top() + 4),
         Qt::AlignRight | Qt::AlignTop, 8);

    // Chip legends and outlines.
    const QRectF uart(kUartCentre.x() - kUartBody / 2, kUartCentre.y() - kUartBody / 2, kUartBody,
                      kUartBody);
    p.setPen(QPen(kSilk, 1.0));
    // The corner marks lie 43 units from the centre, outside the leads and their pads, which end
    // at 38.2.
    const double o = kUartBody / 2 + 11;
    for (int sx = -1; sx <= 1; sx += 2) {
        for (int sy = -1; sy <= 1; sy += 2) {
            const QPointF c = kUartCentre + QPointF(sx * o, sy * o);
            p.drawLine(c, c - QPointF(sx * 6, 0));
            p.drawLine(c, c - QPointF(0, sy * 6));
        }
    }
    p.setBrush(kSilk);
    // A dot outside the top left corner, the same corner in which drawChipBody() puts the dimple.
    p.drawEllipse(kUartCentre + QPointF(-o - 3, -o - 3), 1.6, 1.6);
    silk(p, QStringLiteral("U1"), QPointF(uart.right() + 14, uart.bottom() + 12),
         Qt::AlignLeft | Qt::AlignTop, 8);
    silkBox(p, kEepromBody.adjusted(-2, -7.5, 2, 7.5), 0.9);
    silk(p, QStringLiteral("U4"), QPointF(kEepromBody.right() + 6, kEepromBody.center().y()),
         Qt::AlignLeft | Qt::AlignVCenter, 8);
    silkBox(p, kLogicBody.adjusted(-2, -7.5, 2, 7.5), 0.9);
    silk(p, QStringLiteral("U6"), QPointF(kLogicBody.right() + 6, kLogicBody.center().y()),
         Qt::AlignLeft | Qt::AlignVCenter, 8);
    silk(p, QStringLiteral("U5"), QPointF(kRegulatorBody.center().x(), kRegulatorBody.top() - 12),
         Qt::AlignHCenter | Qt::AlignBottom, 8);

    // Card name, maker and the board's own markings.
    const QPointF logo(170, 44);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSilk, 2.0));
    p.drawEllipse(logo, 8.5, 8.5);
    p.drawLine(logo + QPointF(3, 3), logo + QPointF(9, 9));
    p.setPen(QPen(kSilk, 1.2));
    // Qt counts arc angles in sixteenths of a degree from three o'clock, anticlockwise, so this is
    // the upper half of the ellipse.
    p.drawArc(QRectF(logo.x() - 5, logo.y() - 3, 10, 6), 0, 180 * 16);
    silk(p, QStringLiteral("QUELMAR"), QPointF(184, 44), Qt::AlignLeft | Qt::AlignVCenter, 13);
    silk(p, QStringLiteral("QX-LINK-2"), QPointF(162, 60), Qt::AlignLeft | Qt::AlignTop, 17);
    silk(p, QStringLiteral("2-PORT RS-422/485 PCI"), QPointF(162, 82), Qt::AlignLeft | Qt::AlignTop,
         8, false);
    silk(p, QStringLiteral("REV 1.2"), QPointF(560, 370), Qt::AlignRight | Qt::AlignTop, 8);
    silk(p, QStringLiteral("94V-0  2318"), QPointF(60, 384), Qt::AlignLeft | Qt::AlignBottom, 7,
         false);
    silk(p, QStringLiteral("+"), QPointF(433, 292), Qt::AlignRight | Qt::AlignVCenter, 9);
    silk(p, QStringLiteral("PWR"), QPointF(574, 240), Qt::AlignHCenter | Qt::AlignTop, 7);

    // Electrolytic outline circles.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSilk, 1.0));
    // The two circles leave 1.5 units round the cans of radius 11.5. Their centres are written out
    // again in render() and have to be changed in both places.
    p.drawEllipse(QPointF(452, 290), 13, 13);
    p.drawEllipse(QPointF(74, 350), 13, 13);
    silk(p, QStringLiteral("C1"), QPointF(90, 350), Qt::AlignLeft | Qt::AlignVCenter, 8);
    silk(p, QStringLiteral("C9"), QPointF(452, 306), Qt::AlignHCenter | Qt::AlignTop, 8);
}

// ---------------------------------------------------------------------------------------------
// Parts

// At a higher resolution the texture takes its noise from a generator of its own, and the
// scene's generator moves on as far as at 1x, so everything drawn later keeps its place.
QImage CardScene::brushedMetal(const QRectF& area) {
    constexpr int kFoldedEdge = 2;
    // Rounded up so that the texture covers the whole area when its size is not a whole number.
    const int w = static_cast<int>(std::ceil(area.width()));
    const int h = static_cast<int>(std::ceil(area.height()));
    // At 1x the texture uses the scene's generator directly, so nothing has to be made up for
    // afterwards.
    if (m_scale == 1)
        return metalTexture(w, h, kFoldedEdge, m_rng);
    Rng fine(kFineMetalSeed + static_cast<std::uint64_t>(m_scale));
    QImage tex = metalTexture(w * m_scale, h * m_scale, kFoldedEdge * m_scale, fine);
    tex.setDevicePixelRatio(m_scale);
    // The number of gauss() calls metalTexture() makes at 1x. For the bracket's 56 by 440 units it
    // is 56 + 440 + 24640 = 25136. The values are drawn and thrown away, which leaves m_rng where
    // a 1x picture would have it.
    const long long drawsAt1x = static_cast<long long>(w) + h + static_cast<long long>(w) * h;
    for (long long i = 0; i < drawsAt1x; ++i)
        static_cast<void>(m_rng.gauss());
    return tex;
}

void CardScene::drawBracket(QPainter& p) {
    QPainterPath strip;
    QPolygonF shape;
    shape << QPointF(8, 16) << QPointF(36, 16) << QPointF(36, 414) << QPointF(30, 424)
          << QPointF(27, 436) << QPointF(17, 436) << QPointF(14, 424) << QPointF(8, 414);
    strip.addPolygon(shape);
    strip.closeSubpath();
    // Folded top tab with its screw slot.
    QPainterPath tab;
    tab.addRoundedRect(QRectF(1, 5, 40, 15), 2, 2);
    QPainterPath slot;
    // Starts at x = -4, left of the tab's edge at 1, so the slot is open towards the outside.
    slot.addRoundedRect(QRectF(-4, 9.8, 13, 5.4), 2.7, 2.7);
    tab = tab.subtracted(slot);

    const QRectF area(0, 0, 56, 440);
    const QImage metal = brushedMetal(area);
    // The same texture is drawn at the same place under two clips, so the streaks run on from the
    // tab into the strip. Saving and restoring keeps the first clip from cutting the second.
    p.save();
    p.setClipPath(strip);
    p.drawImage(area.topLeft(), metal);
    p.restore();
    p.save();
    p.setClipPath(tab);
    p.drawImage(area.topLeft(), metal);
    QLinearGradient tabLight(QPointF(0, 5), QPointF(0, 20));
    tabLight.setColorAt(0, QColor(255, 255, 255, 70));
    tabLight.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRectF(0, 0, 60, 22), tabLight);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 72, 76, 200), 0.9));
    p.drawPath(strip);
    p.drawPath(tab);
    p.setPen(QPen(QColor(90, 92, 96, 160), 1.2));
    p.drawLine(QPointF(8, 20.5), QPointF(36, 20.5));
}

// Pads go to `board` and everything raised to `tall`. `cy` is the middle of the connector, and all
// heights are symmetric about it.
void CardScene::drawConnector(QPainter& board, QPainter& tall, double cy) {
    // Solder tails of the right-angle connector, behind its plastic body.
    for (int i = 0; i < 5; ++i) {
        // Five pads in this row and four in the next, 9 units apart, with the second row shifted
        // by half a step. For cy = 150 they lie at 132 to 168 and at 136.5 to 163.5. The tails and
        // the front pins repeat these numbers.
        const QPointF c(82, cy - 18 + i * 9);
        pad(board, QRectF(c.x() - 3, c.y() - 3, 6, 6), true);
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF c(89, cy - 13.5 + i * 9);
        pad(board, QRectF(c.x() - 3, c.y() - 3, 6, 6), true);
    }
    for (int i = 0; i < 5; ++i) {
        const double y = cy - 18 + i * 9;
        tall.fillRect(QRectF(75, y - 0.9, 7, 1.8), QColor(196, 196, 190));
        tall.setPen(Qt::NoPen);
        tall.setBrush(QColor(230, 230, 224));
        tall.drawEllipse(QPointF(82, y), 1.4, 1.4);
    }
    for (int i = 0; i < 4; ++i) {
        const double y = cy - 13.5 + i * 9;
        // Twice as long as in the first row, since these pads lie 7 units further out.
        tall.fillRect(QRectF(75, y - 0.9, 14, 1.8), QColor(190, 190, 184));
        tall.setPen(Qt::NoPen);
        tall.setBrush(QColor(230, 230, 224));
        tall.drawEllipse(QPointF(89, y), 1.4, 1.4);
    }
    // Board locks.
    for (int s = -1; s <= 1; s += 2)
        pad(board, QRectF(44, cy + s * 40 - 4, 8, 8), true);

    // Plastic body.
    const QRectF body(41, cy - 31, 35, 62);
    // The body reaches from 41 to 76 and is painted after the tails, which start at 75, so their
    // inner ends vanish under it.
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0.0, QColor(58, 58, 62));
    g.setColorAt(0.5, QColor(40, 40, 44));
    g.setColorAt(1.0, QColor(26, 26, 29));
    tall.setPen(QPen(QColor(18, 18, 20), 0.8));
    tall.setBrush(g);
    tall.drawRoundedRect(body, 2, 2);
    tall.setPen(QPen(QColor(80, 80, 86), 0.8));
    tall.drawLine(body.topLeft() + QPointF(2, 1), body.topRight() + QPointF(-2, 1));
    for (int i = 0; i < 3; ++i) {
        const double x = body.left() + 10 + i * 8;
        // A dark line with a lighter one a unit beside it reads as a groove in the plastic.
        tall.setPen(QPen(QColor(22, 22, 25), 1.0));
        tall.drawLine(QPointF(x, body.top() + 5), QPointF(x, body.bottom() - 5));
        tall.setPen(QPen(QColor(66, 66, 72), 0.7));
        tall.drawLine(QPointF(x + 1, body.top() + 5), QPointF(x + 1, body.bottom() - 5));
    }

    // Front shell plate on the bracket, the D shell and the pins inside.
    const QRectF plate(12, cy - 51, 23, 102);
    QLinearGradient pg(plate.topLeft(), plate.topRight());
    pg.setColorAt(0.0, QColor(222, 224, 226));
    pg.setColorAt(0.6, QColor(188, 190, 194));
    pg.setColorAt(1.0, QColor(140, 142, 146));
    tall.setPen(QPen(QColor(100, 102, 106), 0.8));
    tall.setBrush(pg);
    tall.drawRoundedRect(plate, 2.5, 2.5);

    QPolygonF shell;
    // Taller on the left (30 either way) than on the right (26.5), which gives the D shape; the
    // insert below follows the same slant.
    shell << QPointF(14.5, cy - 30) << QPointF(31, cy - 26.5) << QPointF(31, cy + 26.5)
          << QPointF(14.5, cy + 30);
    QPainterPath shellPath;
    shellPath.addPolygon(shell);
    shellPath.closeSubpath();
    QPen shellPen(QColor(150, 152, 156), 3.0);
    shellPen.setJoinStyle(Qt::RoundJoin);
    QLinearGradient sg(QPointF(14, cy - 30), QPointF(31, cy + 30));
    sg.setColorAt(0.0, QColor(240, 242, 244));
    sg.setColorAt(1.0, QColor(130, 132, 136));
    tall.setPen(shellPen);
    tall.setBrush(sg);
    tall.drawPath(shellPath);
    QPolygonF insert;
    insert << QPointF(17, cy - 26) << QPointF(28.5, cy - 23.5) << QPointF(28.5, cy + 23.5)
           << QPointF(17, cy + 26);
    QPen insertPen(QColor(20, 20, 22), 1.5);
    insertPen.setJoinStyle(Qt::RoundJoin);
    tall.setPen(insertPen);
    tall.setBrush(QColor(34, 34, 37));
    tall.drawPolygon(insert);
    auto pin = [&tall](QPointF c) {
        // The gradient's centre is moved half a unit up and left, so the highlight agrees with the
        // light used elsewhere in the picture.
        QRadialGradient rg(c - QPointF(0.5, 0.5), 1.9);
        rg.setColorAt(0.0, QColor(255, 238, 170));
        rg.setColorAt(0.6, QColor(214, 170, 70));
        rg.setColorAt(1.0, QColor(120, 90, 30));
        tall.setPen(Qt::NoPen);
        tall.setBrush(rg);
        tall.drawEllipse(c, 1.7, 1.7);
    };
    for (int i = 0; i < 5; ++i)
        pin(QPointF(20, cy - 18 + i * 9));
    for (int i = 0; i < 4; ++i)
        pin(QPointF(25.5, cy - 13.5 + i * 9));

    // Hex screw posts.
    for (int s = -1; s <= 1; s += 2) {
        const QPointF c(23, cy + s * 41);
        QPolygonF hex;
        for (int k = 0; k < 6; ++k) {
            // Corners at 30 degrees and then every 60, which puts one straight up and one straight
            // down.
            const double a = kPi / 6 + k * kPi / 3;
            hex << c + QPointF(std::cos(a) * 6.6, std::sin(a) * 6.6);
        }
        QLinearGradient hg(c - QPointF(6, 6), c + QPointF(6, 6));
        hg.setColorAt(0.0, QColor(236, 236, 232));
        hg.setColorAt(0.5, QColor(186, 186, 182));
        hg.setColorAt(1.0, QColor(110, 110, 108));
        tall.setPen(QPen(QColor(90, 90, 90), 0.8));
        tall.setBrush(hg);
        tall.drawPolygon(hex);
        tall.setPen(QPen(QColor(70, 70, 70), 0.7));
        tall.setBrush(QColor(40, 40, 42));
        tall.drawEllipse(c, 2.5, 2.5);
        tall.setPen(QPen(QColor(150, 150, 150, 160), 0.6));
        tall.drawEllipse(c, 1.6, 1.6);
    }
}

void CardScene::drawHeader(QPainter& board, QPainter& tall, const JumperSpot& spot) {
    const QPointF c = spot.rect.center();
    // A unit vector along the row of pins. It lets the positions below be computed once for
    // upright and lying headers.
    const QPointF axis = spot.vertical ? QPointF(0, 1) : QPointF(1, 0);
    const double length = spot.pins * kHeaderPitch;
    const double across = 10.0;
    const QRectF base = spot.vertical
                            ? QRectF(c.x() - across / 2, c.y() - length / 2, across, length)
                            : QRectF(c.x() - length / 2, c.y() - across / 2, length, across);
    std::vector<QPointF> pins;
    // Centres the row: two pins lie at -5 and +5, three at -10, 0 and +10 from the middle of the
    // spot.
    for (int i = 0; i < spot.pins; ++i)
        pins.push_back(c + axis * ((i - (spot.pins - 1) / 2.0) * kHeaderPitch));
    for (const QPointF& pt : pins)
        pad(board, QRectF(pt.x() - 3.2, pt.y() - 3.2, 6.4, 6.4), true);

    // Black plastic base, one moulded block per pin.
    QLinearGradient bg(base.topLeft(), base.bottomRight());
    bg.setColorAt(0.0, QColor(52, 52, 56));
    bg.setColorAt(1.0, QColor(22, 22, 24));
    tall.setPen(QPen(QColor(12, 12, 14), 0.7));
    tall.setBrush(bg);
    tall.drawRect(base);
    tall.setPen(QPen(QColor(86, 86, 92), 0.8));
    tall.drawLine(base.topLeft() + QPointF(0.6, 0.6), base.topRight() + QPointF(-0.6, 0.6));
    tall.drawLine(base.topLeft() + QPointF(0.6, 0.6), base.bottomLeft() + QPointF(0.6, -0.6));
    for (int i = 1; i < spot.pins; ++i) {
        // The joints between the moulded blocks fall midway between pins: for three pins at -5 and
        // +5, for two pins at the centre.
        const QPointF m = c + axis * ((i - spot.pins / 2.0) * kHeaderPitch);
        const QPointF n = spot.vertical ? QPointF(across / 2, 0) : QPointF(0, across / 2);
        tall.setPen(QPen(QColor(14, 14, 16), 0.8));
        tall.drawLine(m - n, m + n);
    }
    // Square pins seen end-on.
    auto squarePin = [&tall](QPointF pt) {
        const QRectF r(pt.x() - 1.9, pt.y() - 1.9, 3.8, 3.8);
        QLinearGradient pg(r.topLeft(), r.bottomRight());
        pg.setColorAt(0.0, QColor(255, 236, 160));
        pg.setColorAt(0.5, QColor(214, 172, 72));
        pg.setColorAt(1.0, QColor(122, 90, 30));
        tall.setPen(QPen(QColor(80, 60, 20), 0.5));
        tall.setBrush(pg);
        tall.drawRect(r);
        tall.setPen(Qt::NoPen);
        tall.setBrush(QColor(255, 246, 200));
        tall.drawRect(QRectF(pt.x() - 0.8, pt.y() - 0.8, 1.4, 1.4));
    };
    for (int i = 0; i < spot.pins; ++i) {
        // A shunt covers shuntFrom and the pin after it, so shuntFrom may be at most pins - 2.
        // With -1 every pin is drawn open.
        const bool covered =
            spot.shuntFrom >= 0 && (i == spot.shuntFrom || i == spot.shuntFrom + 1);
        if (!covered)
            squarePin(pins[static_cast<size_t>(i)]);
    }
    // An open header is complete here. Everything below indexes `pins` with shuntFrom, which has
    // to be 0 or more.
    if (spot.shuntFrom < 0)
        return;

    // Shunt over two pins: a glossy black cap, slightly wider than the base.
    const QPointF sc = (pins[static_cast<size_t>(spot.shuntFrom)] +
                        pins[static_cast<size_t>(spot.shuntFrom + 1)]) /
                       2;
    // Half a unit short of the 20 that two pins take at each end, and 1.6 wider than the base in
    // all.
    const double sl = 19.0;
    const double sw = 11.6;
    const QRectF cap = spot.vertical ? QRectF(sc.x() - sw / 2, sc.y() - sl / 2, sw, sl)
                                     : QRectF(sc.x() - sl / 2, sc.y() - sw / 2, sl, sw);
    tall.setPen(Qt::NoPen);
    // compose() casts the shadow of a whole layer on what lies below it, so the cap's shadow on
    // its own header has to be painted here. A faint wide shape under a darker, smaller one gives
    // it a soft edge.
    tall.setBrush(QColor(0, 0, 0, 60));
    tall.drawRoundedRect(cap.translated(2.6, 3.4).adjusted(-1, -1, 1, 1), 3, 3);
    tall.setBrush(QColor(0, 0, 0, 120));
    tall.drawRoundedRect(cap.translated(1.8, 2.4), 2, 2);
    // Sides of the cap, then its lighter top face.
    tall.setPen(QPen(QColor(4, 4, 6), 0.8));
    tall.setBrush(QColor(16, 16, 19));
    tall.drawRoundedRect(cap, 2.0, 2.0);
    // The inset is larger at the right and bottom, so more of the dark side shows on the side away
    // from the light.
    const QRectF face = cap.adjusted(1.3, 1.1, -1.7, -1.9);
    QLinearGradient cg(face.topLeft(), face.bottomRight());
    cg.setColorAt(0.0, QColor(84, 84, 92));
    cg.setColorAt(0.4, QColor(46, 46, 52));
    cg.setColorAt(1.0, QColor(26, 26, 30));
    tall.setPen(Qt::NoPen);
    tall.setBrush(cg);
    tall.drawRoundedRect(face, 1.4, 1.4);
    tall.setPen(QPen(QColor(150, 150, 162, 190), 0.8));
    tall.drawLine(face.topLeft() + QPointF(1.2, 0.4), face.topRight() + QPointF(-1.2, 0.4));
    tall.drawLine(face.topLeft() + QPointF(0.4, 1.2), face.bottomLeft() + QPointF(0.4, -1.2));
    // Openings on top of the cap, the pin tips faintly visible inside.
    for (int k = 0; k < 2; ++k) {
        const QPointF pt = pins[static_cast<size_t>(spot.shuntFrom + k)];
        tall.setPen(QPen(QColor(70, 70, 76), 0.5));
        tall.setBrush(QColor(8, 8, 10));
        tall.drawRect(QRectF(pt.x() - 1.8, pt.y() - 1.8, 3.6, 3.6));
        tall.setPen(Qt::NoPen);
        tall.setBrush(QColor(150, 124, 60));
        tall.drawRect(QRectF(pt.x() - 0.7, pt.y() - 0.7, 1.4, 1.4));
    }
}

void CardScene::drawChipBody(QPainter& p, const QRectF& body, const QStringList& marking,
                             double markSize, bool bigDimple) {
    // Drawn in order from body and lit edges to sheen, dimple and marking. The leads have to be on
    // the layer already, because the body does not wait for them.
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0.0, QColor(54, 54, 58));
    g.setColorAt(0.5, QColor(34, 34, 37));
    g.setColorAt(1.0, QColor(22, 22, 24));
    p.setPen(QPen(QColor(14, 14, 16), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(body, 1.2, 1.2);
    p.setPen(QPen(QColor(88, 88, 94), 0.8));
    p.drawLine(body.topLeft() + QPointF(1.2, 0.8), body.topRight() + QPointF(-1.2, 0.8));
    p.drawLine(body.topLeft() + QPointF(0.8, 1.2), body.bottomLeft() + QPointF(0.8, -1.2));
    // Soft sheen of the moulding compound.
    QRadialGradient sheen(body.topLeft() + QPointF(body.width() * 0.3, body.height() * 0.25),
                          std::max(body.width(), body.height()) * 0.7);
    // White at an alpha of only 22, fading to nothing, so the body's own gradient stays visible.
    sheen.setColorAt(0.0, QColor(255, 255, 255, 22));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), 1, 1);
    // Pin-1 dimple (and the large ejector mark on big packages).
    const double dr = bigDimple ? 2.6 : 1.5;
    // The dimple's centre lies its radius plus 3 from both edges, so it keeps the same gap of 3 on
    // small and large packages.
    const QPointF d = body.topLeft() + QPointF(dr + 3, dr + 3);
    p.setBrush(QColor(18, 18, 20));
    p.setPen(QPen(QColor(70, 70, 76), 0.6));
    p.drawEllipse(d, dr, dr);
    if (bigDimple)
        p.drawEllipse(body.bottomRight() - QPointF(9, 9), 4.5, 4.5);

    const QFont font = makeFont(markSize, false);
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(QColor(156, 156, 150, 220));
    const double lineH = fm.height() * 0.95;
    // Centres the block of lines on the body and steps down by the ascent to the first baseline.
    // For two lines of height 10 with an ascent of 9 around y = 152, the baselines fall at 151 and
    // 161. An empty marking draws nothing.
    double y = body.center().y() - lineH * marking.size() / 2 + fm.ascent();
    for (const QString& line : marking) {
        const double w = fm.horizontalAdvance(line);
        p.drawText(QPointF(body.center().x() - w / 2, y), line);
        y += lineH;
    }
}

// Draws one row of leads centred on one edge of `body`, with the pads on `board` and the metal on
// `tall`. `length` is how far a lead stands out from the body, `pitch` the distance between lead
// centres.
void CardScene::drawLeads(QPainter& board, QPainter& tall, const QRectF& body, int count,
                          double pitch, Qt::Edge edge, double length, double leadWidth) {
    const bool horizontalEdge = edge == Qt::TopEdge || edge == Qt::BottomEdge;
    const QPointF c = body.center();
    for (int i = 0; i < count; ++i) {
        // The same centring as in uartPin(), so the UART traces meet their leads. Eight leads at
        // 6.35 run from -22.2 to +22.2.
        const double off = (i - (count - 1) / 2.0) * pitch;
        QRectF lead;
        QRectF padRect;
        // In each case the pad is 0.6 wider than the lead on both sides, reaches 1.2 past its tip
        // and stops 0.8 short of the body.
        switch (edge) {
        case Qt::TopEdge:
            lead = QRectF(c.x() + off - leadWidth / 2, body.top() - length, leadWidth, length);
            padRect = QRectF(lead.left() - 0.6, lead.top() - 1.2, leadWidth + 1.2, length + 0.4);
            break;
        case Qt::BottomEdge:
            lead = QRectF(c.x() + off - leadWidth / 2, body.bottom(), leadWidth, length);
            padRect = QRectF(lead.left() - 0.6, lead.top() + 0.8, leadWidth + 1.2, length + 0.4);
            break;
        case Qt::LeftEdge:
            lead = QRectF(body.left() - length, c.y() + off - leadWidth / 2, length, leadWidth);
            padRect = QRectF(lead.left() - 1.2, lead.top() - 0.6, length + 0.4, leadWidth + 1.2);
            break;
        case Qt::RightEdge:
            lead = QRectF(body.right(), c.y() + off - leadWidth / 2, length, leadWidth);
            padRect = QRectF(lead.left() + 0.8, lead.top() - 0.6, length + 0.4, leadWidth + 1.2);
            break;
        }
        pad(board, padRect);
        // Shaded across the width of the lead, so it looks rounded whichever way it points.
        QLinearGradient g = horizontalEdge ? QLinearGradient(lead.topLeft(), lead.topRight())
                                           : QLinearGradient(lead.topLeft(), lead.bottomLeft());
        g.setColorAt(0.0, QColor(235, 235, 230));
        g.setColorAt(0.5, QColor(196, 196, 190));
        g.setColorAt(1.0, QColor(120, 120, 116));
        tall.setPen(Qt::NoPen);
        tall.setBrush(g);
        tall.drawRect(lead);
        // The bend of the gull wing.
        const QRectF knee =
            horizontalEdge
                ? QRectF(lead.left(), edge == Qt::TopEdge ? lead.bottom() - 1.6 : lead.top() + 0.2,
                         lead.width(), 1.4)
                : QRectF(edge == Qt::LeftEdge ? lead.right() - 1.6 : lead.left() + 0.2, lead.top(),
                         1.4, lead.height());
        tall.setBrush(QColor(250, 250, 246, 150));
        tall.drawRect(knee);
    }
}

void CardScene::drawSoic(QPainter& board, QPainter& tall, const QRectF& body, int pinsPerSide,
                         double pitch, const QStringList& marking, double markSize) {
    // The lead width follows the pitch: at 6.35 a lead is 2.54 wide, which leaves 3.81 between
    // neighbours.
    drawLeads(board, tall, body, pinsPerSide, pitch, Qt::TopEdge, 4.6, pitch * 0.4);
    drawLeads(board, tall, body, pinsPerSide, pitch, Qt::BottomEdge, 4.6, pitch * 0.4);
    drawChipBody(tall, body, marking, markSize, false);
    // Widened by 5 at top and bottom only, where the 4.6-unit leads are.
    m_keepouts.push_back(body.adjusted(0, -5, 0, 5));
}

void CardScene::drawQfp(QPainter& board, QPainter& tall) {
    const QRectF body(kUartCentre.x() - kUartBody / 2, kUartCentre.y() - kUartBody / 2, kUartBody,
                      kUartBody);
    // The lead length of 5 goes with the 4.5 in uartPin(); a change to one needs the other, or the
    // traces stop beside the solder.
    for (Qt::Edge e : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge})
        drawLeads(board, tall, body, kUartPinsPerSide, kUartPitch, e, 5.0, 1.5);
    drawChipBody(tall, body,
                 {QStringLiteral("QUELSEMI"), QStringLiteral("QS2854-PQ"),
                  QStringLiteral("PCI 2CH UART"), QStringLiteral("2317 A3")},
                 8.5, true);
    // A small company mark above the text.
    tall.setPen(QPen(QColor(156, 156, 150, 200), 1.0));
    tall.setBrush(Qt::NoBrush);
    tall.drawEllipse(QPointF(body.center().x(), body.top() + 9), 3.2, 3.2);
    // Six units on every side, since this package has leads all round.
    m_keepouts.push_back(body.adjusted(-6, -6, 6, 6));
}

void CardScene::drawOscillator(QPainter& board, QPainter& tall) {
    const QRectF can = kOscillator;
    // The pads are centred 3 units outside the can. The one at the bottom left is where
    // planTraces() starts the clock route.
    for (const QPointF& corner :
         {can.topLeft() + QPointF(5, -3), can.topRight() + QPointF(-5, -3),
          can.bottomLeft() + QPointF(5, 3), can.bottomRight() + QPointF(-5, 3)})
        pad(board, QRectF(corner.x() - 3, corner.y() - 3, 6, 6), true);
    QLinearGradient g(can.topLeft(), can.bottomRight());
    g.setColorAt(0.0, QColor(246, 247, 248));
    g.setColorAt(0.35, QColor(200, 202, 206));
    g.setColorAt(0.55, QColor(226, 228, 230));
    g.setColorAt(1.0, QColor(132, 134, 138));
    tall.setPen(QPen(QColor(96, 98, 102), 0.9));
    tall.setBrush(g);
    tall.drawRoundedRect(can, 5, 5);
    // Pressed rim.
    tall.setBrush(Qt::NoBrush);
    tall.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    tall.drawRoundedRect(can.adjusted(2.5, 2.5, -2.5, -2.5), 3.5, 3.5);
    tall.setPen(QPen(QColor(100, 100, 104, 140), 0.8));
    tall.drawRoundedRect(can.adjusted(3.6, 3.6, -3.6, -3.6), 3, 3);
    tall.setPen(Qt::NoPen);
    tall.setBrush(QColor(30, 30, 32));
    tall.drawEllipse(can.bottomLeft() + QPointF(6.5, -6.5), 1.6, 1.6);
    const QFont font = makeFont(8, true);
    const QFontMetricsF fm(font);
    tall.setFont(font);
    tall.setPen(QColor(52, 54, 58));
    const QString lines[] = {QStringLiteral("QO-14"), QStringLiteral("14.7456M"),
                             QStringLiteral("Q2314")};
    // Baselines at 70, 79.2 and 88.4, all inside the can, which ends at 94.
    double y = can.top() + 12;
    for (const QString& line : lines) {
        tall.drawText(QPointF(can.center().x() - fm.horizontalAdvance(line) / 2, y), line);
        y += 9.2;
    }
    m_keepouts.push_back(can.adjusted(-6, -6, 6, 6));
}

void CardScene::drawElectrolytic(QPainter& board, QPainter& tall, QPointF c, double r) {
    // Nothing of this part goes on the board layer; the printed circle round the can comes from
    // drawSilkscreen().
    Q_UNUSED(board);
    QRadialGradient sleeve(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    sleeve.setColorAt(0.0, QColor(70, 84, 150));
    sleeve.setColorAt(1.0, QColor(14, 18, 52));
    tall.setPen(QPen(QColor(8, 10, 30), 0.8));
    tall.setBrush(sleeve);
    tall.drawEllipse(c, r, r);
    // Polarity stripe printed on the sleeve.
    tall.setPen(QPen(QColor(176, 182, 200), r * 0.16, Qt::SolidLine, Qt::FlatCap));
    // From 200 to 260 degrees, at the lower left. The pen is 0.16 r wide around 0.91 r, so the
    // stripe fills the ring from 0.83 r to 0.99 r and stays clear of the metal top at 0.8 r.
    tall.drawArc(QRectF(c.x() - r * 0.91, c.y() - r * 0.91, r * 1.82, r * 1.82), 200 * 16, 60 * 16);
    QRadialGradient top(c - QPointF(r * 0.25, r * 0.3), r * 0.9);
    top.setColorAt(0.0, QColor(244, 244, 246));
    top.setColorAt(0.6, QColor(184, 186, 190));
    top.setColorAt(1.0, QColor(120, 122, 128));
    tall.setPen(QPen(QColor(90, 92, 98), 0.8));
    tall.setBrush(top);
    tall.drawEllipse(c, r * 0.8, r * 0.8);
    tall.setPen(QPen(QColor(80, 82, 88), 1.0));
    for (int k = 0; k < 3; ++k) {
        const double a = -kPi / 2 + k * 2 * kPi / 3;
        tall.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * r * 0.55);
    }
    m_keepouts.push_back(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
}

void CardScene::drawPassive(QPainter& board, QPainter& flat, QPointF c, bool vertical,
                            double length, double width, QColor body, bool resistor) {
    // `length` always runs along the part, so `vertical` swaps the two sides and callers give the
    // same numbers for both positions.
    const QRectF r = vertical ? QRectF(c.x() - width / 2, c.y() - length / 2, width, length)
                              : QRectF(c.x() - length / 2, c.y() - width / 2, length, width);
    // Each metal end takes 22 percent of the length: 2.64 units on a part 12 long. The pads extend
    // 1.2 beyond the end and 0.8 inwards past the metal, so solder shows on all sides.
    const double endLen = length * 0.22;
    const QRectF padA = vertical ? QRectF(r.left() - 0.8, r.top() - 1.2, width + 1.6, endLen + 2)
                                 : QRectF(r.left() - 1.2, r.top() - 0.8, endLen + 2, width + 1.6);
    const QRectF padB =
        vertical ? QRectF(r.left() - 0.8, r.bottom() - endLen - 0.8, width + 1.6, endLen + 2)
                 : QRectF(r.right() - endLen - 0.8, r.top() - 0.8, endLen + 2, width + 1.6);
    pad(board, padA);
    pad(board, padB);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, scaled(body, 1.25));
    g.setColorAt(1.0, scaled(body, 0.8));
    flat.setPen(QPen(scaled(body, 0.55), 0.5));
    flat.setBrush(g);
    flat.drawRect(r);
    QLinearGradient e(r.topLeft(), r.bottomRight());
    e.setColorAt(0.0, QColor(236, 236, 232));
    e.setColorAt(1.0, QColor(150, 150, 146));
    flat.setPen(Qt::NoPen);
    flat.setBrush(e);
    if (vertical) {
        flat.drawRect(QRectF(r.left(), r.top(), width, endLen));
        flat.drawRect(QRectF(r.left(), r.bottom() - endLen, width, endLen));
    } else {
        flat.drawRect(QRectF(r.left(), r.top(), endLen, width));
        flat.drawRect(QRectF(r.right() - endLen, r.top(), endLen, width));
    }
    // On shorter parts the three strokes would run into the metal ends.
    if (resistor && length >= 8) {
        // Tiny printed value code.
        flat.setPen(QPen(QColor(200, 200, 196, 170), 0.6));
        const QPointF m = r.center();
        for (int k = -1; k <= 1; ++k) {
            const QPointF o = vertical ? QPointF(0, k * 1.8) : QPointF(k * 1.8, 0);
            const QPointF d = vertical ? QPointF(0.9, 0) : QPointF(0, 0.9);
            flat.drawLine(m + o - d, m + o + d);
        }
    }
    m_keepouts.push_back(r.adjusted(-1, -1, 1, 1));
}

void CardScene::drawTantalum(QPainter& board, QPainter& flat, QPointF c, bool vertical) {
    // Built on the ordinary passive, which also enters the footprint; only the polarity band is
    // added, next to the top or left end.
    drawPassive(board, flat, c, vertical, 13, 7.5, QColor(214, 160, 40), false);
    const QRectF band = vertical ? QRectF(c.x() - 3.75, c.y() - 3.8, 7.5, 1.8)
                                 : QRectF(c.x() - 3.8, c.y() - 3.75, 1.8, 7.5);
    flat.fillRect(band, QColor(120, 70, 20));
}

void CardScene::drawSot23(QPainter& board, QPainter& flat, QPointF c) {
    const QRectF body(c.x() - 4.5, c.y() - 2.7, 9, 5.4);
    // Two legs below the body and one above. The body is drawn after them.
    for (const QPointF& leg : {QPointF(c.x() - 3, body.bottom()), QPointF(c.x() + 3, body.bottom()),
                               QPointF(c.x(), body.top() - 2.6)}) {
        pad(board, QRectF(leg.x() - 1.6, leg.y() - 0.6, 3.2, 3.4));
        flat.fillRect(QRectF(leg.x() - 0.8, leg.y(), 1.6, 2.4), QColor(200, 200, 194));
    }
    // No marking: the font size has no visible effect here.
    drawChipBody(flat, body, {}, 6, false);
    m_keepouts.push_back(body.adjusted(-1, -3, 1, 3));
}

void CardScene::drawResistorArray(QPainter& board, QPainter& flat, QPointF c) {
    const QRectF body(c.x() - 6.5, c.y() - 3.5, 13, 7);
    for (int k = 0; k < 4; ++k) {
        const double x = body.left() + 1.6 + k * 3.2;
        pad(board, QRectF(x - 1, body.top() - 1.6, 2.2, 3));
        pad(board, QRectF(x - 1, body.bottom() - 1.4, 2.2, 3));
        flat.fillRect(QRectF(x - 0.8, body.top() - 0.6, 1.6, 1.6), QColor(220, 220, 214));
        flat.fillRect(QRectF(x - 0.8, body.bottom() - 1.0, 1.6, 1.6), QColor(220, 220, 214));
    }
    flat.fillRect(body.adjusted(0, 1.0, 0, -1.0), QColor(24, 24, 26));
    flat.setPen(QPen(QColor(190, 190, 186, 150), 0.6));
    flat.drawLine(body.center() - QPointF(3, 0), body.center() + QPointF(3, 0));
    m_keepouts.push_back(body.adjusted(-1, -2, 1, 2));
}

void CardScene::drawRegulator(QPainter& board, QPainter& tall) {
    const QRectF body = kRegulatorBody;
    // Reaches half a unit into the body, which is drawn later and covers the joint.
    const QRectF tabRect(body.left() + 3, body.top() - 8, body.width() - 6, 8.5);
    pad(board, tabRect.adjusted(-1.5, -1.5, 1.5, 0));
    QLinearGradient tg(tabRect.topLeft(), tabRect.bottomRight());
    tg.setColorAt(0.0, QColor(236, 236, 230));
    tg.setColorAt(1.0, QColor(150, 150, 144));
    tall.fillRect(tabRect, tg);
    drawLeads(board, tall, body, 3, 7.5, Qt::BottomEdge, 5.0, 2.6);
    drawChipBody(tall, body, {QStringLiteral("QR1117-33")}, 7, false);
    m_keepouts.push_back(body.adjusted(-1, -10, 1, 6));
}

void CardScene::drawLed(QPainter& board, QPainter& flat, QPointF c) {
    drawPassive(board, flat, c, false, 9, 5, QColor(228, 226, 210), false);
    QRadialGradient g(c, 2.4);
    g.setColorAt(0.0, QColor(200, 255, 150));
    g.setColorAt(1.0, QColor(80, 170, 40));
    flat.setPen(Qt::NoPen);
    flat.setBrush(g);
    flat.drawEllipse(c, 2.0, 2.0);
}

void CardScene::drawSticker(QPainter& flat) {
    flat.save();
    // Moves the origin to the sticker's centre, so the slight tilt turns it about its middle and
    // the coordinates below are relative to that point.
    flat.translate(512, 338);
    flat.rotate(-0.8);
    const QRectF r(-38, -13, 76, 26);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(248, 248, 242));
    g.setColorAt(1.0, QColor(222, 222, 214));
    flat.setPen(QPen(QColor(190, 190, 182), 0.6));
    flat.setBrush(g);
    flat.drawRoundedRect(r, 1.5, 1.5);
    double x = r.left() + 5;
    bool bar = true;
    // Bars and gaps alternate, each 0.8, 1.6 or 2.4 wide. The number of random draws depends on
    // the widths that come up, so a change to the range or the steps also alters the vias and the
    // grain that follow.
    while (x < r.right() - 5) {
        const double w = 0.8 + m_rng.below(3) * 0.8;
        if (bar)
            flat.fillRect(QRectF(x, r.top() + 3, w, 12), QColor(28, 28, 30));
        x += w;
        bar = !bar;
    }
    flat.fillRect(QRectF(r.right() - 6, r.top() + 3, 2, 12), QColor(248, 248, 242));
    const QFont font = makeFont(7, false);
    flat.setFont(font);
    flat.setPen(QColor(40, 40, 42));
    flat.drawText(QRectF(r.left(), r.top() + 15, r.width(), 9), Qt::AlignCenter,
                  QStringLiteral("S/N QX2-0048317"));
    flat.restore();
    // In picture units, as the painter's shift does not apply to the list. The sticker covers 474
    // to 550 by 325 to 351; the margin of 3 to 4 allows for its tilt.
    m_keepouts.push_back(QRectF(470, 322, 84, 32));
}

void CardScene::drawPassives(QPainter& board, QPainter& flat) {
    const QColor ceramic(168, 128, 80);
    const QColor resistor(30, 30, 32);
    // Termination resistors beside the jumpers.
    for (int port = 0; port < 2; ++port) {
        // The heights of the LDI headers, the same values as ldiY in planTraces(), whose traces
        // end at these resistors.
        const double y = port == 0 ? 142 : 239;
        drawPassive(board, flat, QPointF(170, y), false, 12, 6, resistor, true);
        drawPassive(board, flat, QPointF(119, y + 27), true, 12, 6, resistor, true);
        drawSot23(board, flat, QPointF(100, kPortY[port] + 40));
    }
    // Decoupling capacitors around the UART and drivers.
    const QPointF caps[] = {QPointF(275, 150), QPointF(385, 150), QPointF(385, 262),
                            QPointF(280, 262), QPointF(210, 186), QPointF(210, 284),
                            QPointF(250, 128), QPointF(470, 108), QPointF(470, 150),
                            QPointF(548, 244), QPointF(120, 345), QPointF(360, 58),
                            QPointF(440, 76)};
    // Stands the second capacitor upright and every third one after it, so the order of the list
    // decides how each one lies.
    int n = 0;
    for (const QPointF& c : caps)
        drawPassive(board, flat, c, (n++ % 3) == 1, 8, 5, ceramic, false);
    const QPointF resistors[] = {QPointF(258, 190), QPointF(258, 218), QPointF(405, 190),
                                 QPointF(405, 120), QPointF(150, 190), QPointF(440, 60)};
    for (const QPointF& c : resistors)
        drawPassive(board, flat, c, false, 8, 5, resistor, true);
    drawResistorArray(board, flat, QPointF(258, 168));
    drawResistorArray(board, flat, QPointF(258, 240));
    drawResistorArray(board, flat, QPointF(575, 160));
    drawTantalum(board, flat, QPointF(420, 245), true);
    drawTantalum(board, flat, QPointF(120, 375), false);
    drawLed(board, flat, QPointF(574, 232));
}

// ---------------------------------------------------------------------------------------------
// Photographic finish

// Uneven solder-mask thickness: a slow, faint variation of brightness over the board.
void CardScene::mottle(QImage& layer) {
    constexpr int kGridColumns = 16;
    constexpr int kGridRows = 12;
    // One more row and column than there are cells, because the last cell also needs a right and a
    // lower corner. The grid takes 13 * 17 = 221 random values at every scale, so the pattern and
    // the noise after it do not depend on the resolution.
    double grid[kGridRows + 1][kGridColumns + 1];
    for (auto& row : grid)
        for (double& v : row)
            v = 1.0 + m_rng.gauss() * 0.035;
    const int w = layer.width();
    const int h = layer.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        // Stays below kGridRows even in the last row, so y0 + 1 is a valid index.
        const double fy = static_cast<double>(y) * kGridRows / h;
        const int y0 = static_cast<int>(fy);
        const double ty = fy - y0;
        for (int x = 0; x < w; ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0)
                continue;
            const double fx = static_cast<double>(x) * kGridColumns / w;
            const int x0 = static_cast<int>(fx);
            const double tx = fx - x0;
            // Blends the four corners of the cell by the position within it, which leaves no
            // visible borders between cells.
            const double f = (grid[y0][x0] * (1 - tx) + grid[y0][x0 + 1] * tx) * (1 - ty) +
                             (grid[y0 + 1][x0] * (1 - tx) + grid[y0 + 1][x0 + 1] * tx) * ty;
            // In the premultiplied format no channel may exceed the alpha, so the brightened value
            // is limited to `a` instead of 255.
            auto ch = [f, a](int v) { return std::clamp(static_cast<int>(v * f), 0, a); };
            line[x] = qRgba(ch(qRed(line[x])), ch(qGreen(line[x])), ch(qBlue(line[x])), a);
        }
    }
}

QImage CardScene::compose() {
    // Changes m_board in place and takes random values, so it has to run once, before the board is
    // painted and before finish() uses the generator for the grain.
    mottle(m_board);
    QImage photo(kPhotoWidth * m_scale, kPhotoHeight * m_scale, QImage::Format_RGB32);
    photo.setDevicePixelRatio(m_scale);
    {
        // The inner block ends the painter before finish() reads and writes the pixels.
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        // Grey backdrop under the card, lit from the top left.
        QLinearGradient g(QPointF(0, 0), QPointF(kPhotoWidth, kPhotoHeight));
        g.setColorAt(0.0, QColor(214, 212, 206));
        g.setColorAt(1.0, QColor(168, 167, 163));
        p.fillRect(QRect(0, 0, kPhotoWidth, kPhotoHeight), g);

        // The copy shares its pixels until it is painted on, so m_board itself stays without the
        // tall parts. Board and parts together give one outline, including the bracket beyond the
        // board's edge.
        QImage card = m_board;
        {
            QPainter cp(&card);
            cp.drawImage(0, 0, m_tall);
        }
        // Each shadow is painted just before the layer that casts it and so falls on everything
        // below. The offsets grow with height: 1 by 1 for flat parts, 3 by 4 for tall ones, 7 by 9
        // for the card over the backdrop.
        p.drawImage(0, 0, shadowOf(card, 7, 9, 6, 0.55));
        p.drawImage(0, 0, m_board);
        p.drawImage(0, 0, shadowOf(m_flat, 1, 1, 1, 0.5));
        p.drawImage(0, 0, m_flat);
        p.drawImage(0, 0, shadowOf(m_tall, 3, 4, 2, 0.6));
        p.drawImage(0, 0, m_tall);
    }
    finish(photo);
    return photo;
}

void CardScene::finish(QImage& image) {
    const int w = image.width();
    const int h = image.height();
    // Kept as floating point so that blur, light and grain are rounded only once, at the end.
    std::vector<float> ch[3];
    for (auto& c : ch)
        c.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            ch[0][i] = static_cast<float>(qRed(line[x]));
            ch[1][i] = static_cast<float>(qGreen(line[x]));
            ch[2][i] = static_cast<float>(qBlue(line[x]));
        }
    }
    // Lens softness: a light 1-4-1 blur.
    for (auto& c : ch) {
        std::vector<float> tmp(c.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                // At the left and right borders the pixel stands in for its missing neighbour. The
                // weights add up to 6, so even areas keep their brightness: 0, 60, 0 becomes 10,
                // 40, 10.
                tmp[i] = (c[i - (x > 0)] + 4 * c[i] + c[i + (x < w - 1)]) / 6.0f;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                // The top and bottom rows likewise use themselves in place of the missing row.
                const size_t up = y > 0 ? i - w : i;
                const size_t down = y < h - 1 ? i + w : i;
                c[i] = (tmp[up] + 4 * tmp[i] + tmp[down]) / 6.0f;
            }
    }
    // Light falling from the top left, a soft reflection of the lamp, vignetting, then grain.
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double maxR = std::hypot(cx, cy);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            // Goes from 0 at the top left to almost 1 at the bottom right, so the light falls from
            // 1.10 to about 0.86.
            const double diag = (static_cast<double>(x) / w + static_cast<double>(y) / h) / 2.0;
            const double light = 1.10 - 0.24 * diag;
            // The distance from the centre, 1 at a corner. The cube keeps the middle almost
            // untouched: halfway out the loss is under 4 percent, at the corner 30.
            const double r = std::hypot(x - cx, y - cy) / maxR;
            const double vignette = 1.0 - 0.30 * r * r * r;
            // The lamp's reflection sits at a place of the picture, whatever its resolution.
            const double hx = (static_cast<double>(x) / m_scale - 210.0) / 170.0;
            const double hy = (static_cast<double>(y) / m_scale - 120.0) / 110.0;
            // Adds 14 levels at the centre (210, 120) and about 5 at a distance of 170 units
            // sideways.
            const double glare = 14.0 * std::exp(-(hx * hx + hy * hy));
            // Shared by the three channels, with a weaker noise for each below. The number of
            // draws grows with the resolution, which does no harm only because this is the
            // generator's last use.
            const double grain = m_rng.gauss() * 3.2;
            int out[3];
            for (int k = 0; k < 3; ++k) {
                const double tint = k == 0 ? 1.015 : (k == 2 ? 0.975 : 1.0); // warm lamp
                // The grain is added after the vignette, so it is as strong in the dark corners as
                // in the middle.
                const double v =
                    (ch[k][i] * light * tint + glare) * vignette + grain + m_rng.gauss() * 1.1;
                out[k] = std::clamp(static_cast<int>(std::lround(v)), 0, 255);
            }
            line[x] = qRgb(out[0], out[1], out[2]);
        }
    }
}

// Tests the positions recorded by silk() and silkBox() and must therefore run after
// drawSilkscreen(). Each fault adds a line to m_problems, and one label can cause several.
void CardScene::checkLayout() {
    for (const Label& l : m_labels) {
        for (const JumperSpot& j : kJumpers)
            if (l.rect.intersects(j.rect))
                m_problems << QStringLiteral("label %1 lies over %2").arg(l.text, j.name);
        // Widened by 0.5, half the width of a drawn outline, since the rectangle is only the
        // line's centre.
        for (const QRectF& box : m_silkBoxes)
            if (l.rect.intersects(box.adjusted(-0.5, -0.5, 0.5, 0.5)))
                m_problems << QStringLiteral("label %1 touches an outline").arg(l.text);
        if (!kBoardBody.contains(l.rect))
            m_problems << QStringLiteral("label %1 is off the board").arg(l.text);
    }
    // Visits every pair once. Growing one of the two by 1 unit demands a small gap and not just
    // freedom from overlap.
    for (size_t a = 0; a < m_labels.size(); ++a)
        for (size_t b = a + 1; b < m_labels.size(); ++b)
            if (m_labels[a].rect.adjusted(-1, -1, 1, 1).intersects(m_labels[b].rect))
                m_problems << QStringLiteral("labels %1 and %2 collide")
                                  .arg(m_labels[a].text, m_labels[b].text);
    for (const JumperSpot& j : kJumpers) {
        // Repeats the base size used in drawHeader(). The clock header needs 30 by 10 and has 32
        // by 14, so it passes; a fourth pin would not fit.
        const double length = j.pins * kHeaderPitch;
        const double across = 10.0;
        const double need = j.vertical ? j.rect.height() : j.rect.width();
        const double needAcross = j.vertical ? j.rect.width() : j.rect.height();
        if (length > need || across > needAcross)
            m_problems << QStringLiteral("header %1 does not fit its circle").arg(j.name);
    }
}

// Runs the steps in the order their shared lists require: routes, parts with their footprints,
// board with its vias, legends, layout check, finish.
RenderResult CardScene::render() {
    planTraces();
    {
        // The painters live in a block of their own, because the layers are copied and changed in
        // compose() once nothing paints on them any more.
        QPainter board(&m_board);
        QPainter flat(&m_flat);
        QPainter tall(&m_tall);
        for (QPainter* p : {&board, &flat, &tall})
            p->setRenderHint(QPainter::Antialiasing);

        // Parts first register their footprints so the stitching vias keep clear of them.
        QImage partsBoard = transparentLayer(m_scale);
        // The pads need a layer of their own: they are drawn now, to record the footprints, but
        // have to lie above the copper and legends that are painted later.
        QPainter pads(&partsBoard);
        pads.setRenderHint(QPainter::Antialiasing);
        // The first use of m_rng. The sticker, the stitching vias, the mottling and the grain
        // follow, and swapping any of them changes the picture.
        drawBracket(tall);
        for (double cy : kPortY)
            drawConnector(pads, tall, cy);
        for (const JumperSpot& spot : kJumpers) {
            drawHeader(pads, tall, spot);
            m_keepouts.push_back(spot.rect);
        }
        drawQfp(pads, tall);
        drawSoic(pads, tall, kDriverBody[0], 8, kDriverPitch,
                 {QStringLiteral("QD3491E"), QStringLiteral("2321")}, 7.5);
        drawSoic(pads, tall, kDriverBody[1], 8, kDriverPitch,
                 {QStringLiteral("QD3491E"), QStringLiteral("2321")}, 7.5);
        drawSoic(pads, tall, kEepromBody, 4, 5.2, {QStringLiteral("QE46")}, 7);
        drawSoic(pads, tall, kLogicBody, 7, kDriverPitch,
                 {QStringLiteral("QL125"), QStringLiteral("2309")}, 7);
        drawOscillator(pads, tall);
        drawElectrolytic(pads, tall, QPointF(452, 290), 11.5);
        drawElectrolytic(pads, tall, QPointF(74, 350), 11.5);
        drawRegulator(pads, tall);
        drawPassives(pads, flat);
        drawSticker(flat);
        // Ended here because partsBoard is read as an image below.
        pads.end();

        // Must follow the parts, whose entries in m_keepouts decide where vias may go.
        drawBoard(board);
        drawSilkscreen(board);
        // Laid over traces and legends, so solder covers both.
        board.drawImage(0, 0, partsBoard);
    }
    checkLayout();
    RenderResult result;
    result.image = compose();
    result.problems = m_problems;
    return result;
}

} // namespace

// `scale` is a whole number of pixels per picture unit, at least 1. Each call builds a new scene
// with the same seed, so calls do not affect each other.
RenderResult renderCardPhoto(int scale) {
    CardScene scene(scale);
    return scene.render();
}

} // namespace cardphoto
