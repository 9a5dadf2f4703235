/*
 * Draws shapes and single pixels on small in-memory images through TCanvas and compares the
 * results with pictures typed as rows of characters, with a second drawing, or with pixel values.
 * Draw supplies the actual image from a lambda that makes the drawing calls, and FromArt supplies
 * the expected one; both start from Blank, so untouched pixels agree. Tests that read pixels back,
 * pass a device pixel ratio or use a missing image build their canvas directly.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "tests/unit/testsupport.h"
#include "toolkit/canvas.h"

using testsupport::ExpectSameImage;
using tk::TCanvas;
using tk::TColor;
using tk::TPenStyle;

namespace {

// TColor keeps red in its low byte, so the ink is pure red and the paper is red 0x30, green 0x20,
// blue 0x10. Paper that isn't black keeps an untouched pixel distinct from the black returned for
// reads outside the image.
constexpr TColor kPaper = 0x102030;
constexpr TColor kInk = 0x0000FF;
constexpr TColor kFill = 0x00FF00;

QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // QImage's constructor leaves the pixels uninitialised, so without this fill the comparisons
    // would depend on leftover memory.
    image.fill(tk::ToPixel(kPaper));
    return image;
}

// '.' paper, 'o' pen, '#' brush.
QImage FromArt(const QStringList& rows) {
    // at() throws on a character that isn't in the map, so a mistyped picture stops the test
    // instead of passing as paper. The width comes from the first row, so there must be at least
    // one row and the others should be as long.
    const std::map<QChar, TColor> colours{{'.', kPaper}, {'o', kInk}, {'#', kFill}};
    QImage image = Blank(int(rows.first().size()), int(rows.size()));
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            image.setPixel(x, y, tk::ToPixel(colours.at(rows[y][x])));
    return image;
}

// The canvas draws into the local image through its pointer, so the image is declared first and
// returned only after the lambda has run. Pen colour and brush are fixed; a test chooses just the
// pen style.
QImage Draw(int width, int height, TPenStyle pen, const std::function<void(TCanvas&)>& draw) {
    QImage image = Blank(width, height);
    TCanvas canvas(&image);
    canvas.Pen = {kInk, pen};
    canvas.Brush = {kFill};
    draw(canvas);
    return image;
}

} // namespace

TEST(Canvas, RectangleFillsTheBoxWithoutItsRightColumnAndBottomRow) {
    // Right and bottom are exclusive: (1, 1, 6, 4) covers columns 1 to 5 and rows 1 to 3. The
    // outline takes the outer ring, which leaves the brush columns 2 to 4 of row 2.
    ExpectSameImage(Draw(7, 5, TPenStyle::psSolid, [](TCanvas& c) { c.Rectangle(1, 1, 6, 4); }),
                    FromArt({".......", //
                             ".ooooo.", //
                             ".o###o.", //
                             ".ooooo.", //
                             "......."}),
                    "canvas-rectangle");
    // With a clear pen the brush also covers the ring the outline would have taken, so the box
    // keeps its full size.
    ExpectSameImage(Draw(4, 3, TPenStyle::psClear, [](TCanvas& c) { c.Rectangle(1, 0, 3, 2); }),
                    FromArt({".##.", //
                             ".##.", //
                             "...."}),
                    "canvas-rectangle-clear");
}

TEST(Canvas, EllipseIsTheInscribedDiscByPixelCentres) {
    // The centre is (4, 4) and the radius 3, and a pixel belongs when its centre lies inside. In
    // row 1, pixel 2 has its centre 1.5 across and 2.5 up: 2.25 + 6.25 = 8.5, below 9, so it is
    // in. Pixel 1 gives 6.25 + 6.25 = 12.5 and is out.
    const QStringList disc{"........", //
                           "..####..", //
                           ".######.", //
                           ".######.", //
                           ".######.", //
                           ".######.", //
                           "..####..", //
                           "........"};
    ExpectSameImage(Draw(8, 8, TPenStyle::psClear, [](TCanvas& c) { c.Ellipse(1, 1, 7, 7); }),
                    FromArt(disc), "canvas-ellipse");
    // The outline lies within the same disc. Pixel (2, 2) touches the outside only diagonally, at
    // (1, 1), and so keeps the brush; ink goes where a side neighbour is outside.
    ExpectSameImage(Draw(8, 8, TPenStyle::psSolid, [](TCanvas& c) { c.Ellipse(1, 1, 7, 7); }),
                    FromArt({"........", //
                             "..oooo..", //
                             ".o####o.", //
                             ".o####o.", //
                             ".o####o.", //
                             ".o####o.", //
                             "..oooo..", //
                             "........"}),
                    "canvas-ellipse-outlined");
}

// The last two arguments are the full width and height of the corner ellipse, so 9 means a radius
// of 4.5 and a limit of 20.25. In row 0, pixel 2 gives 2² + 4² = 20 and is drawn, while pixel 1
// gives 3² + 4² = 25 and is cut.
TEST(Canvas, RoundRectCutsItsCornersWithTheCornerEllipse) {
    ExpectSameImage(
        Draw(12, 10, TPenStyle::psSolid, [](TCanvas& c) { c.RoundRect(0, 0, 12, 10, 9, 9); }),
        FromArt({"..oooooooo..", //
                 ".o########o.", //
                 "o##########o", //
                 "o##########o", //
                 "o##########o", //
                 "o##########o", //
                 "o##########o", //
                 "o##########o", //
                 ".o########o.", //
                 "..oooooooo.."}),
        "canvas-roundrect");
    // Corner ellipses larger than the box are clamped to it: the shape becomes an ellipse.
    ExpectSameImage(
        Draw(8, 8, TPenStyle::psClear, [](TCanvas& c) { c.RoundRect(1, 1, 7, 7, 40, 40); }),
        Draw(8, 8, TPenStyle::psClear, [](TCanvas& c) { c.Ellipse(1, 1, 7, 7); }),
        "canvas-roundrect-clamped");
}

// For every box: the shape stays inside it, is mirror-symmetric, and reaches each edge row
// and column of the box.
TEST(Canvas, ShapesStayInTheirBoxTouchItsEdgesAndAreSymmetric) {
    struct Shape {
        const char* name;
        int l, t, r, b;
        std::function<void(TCanvas&, int, int, int, int)> draw;
    };
    // Both wrappers share one signature, so the table can hold either shape and the loop need not
    // know which it draws.
    const auto ellipse = [](TCanvas& c, int l, int t, int r, int b) { c.Ellipse(l, t, r, b); };
    const auto round9 = [](TCanvas& c, int l, int t, int r, int b) {
        c.RoundRect(l, t, r, b, 9, 9);
    };
    // Even and odd sides are mixed because the centre falls between pixels for an even side and on
    // a pixel for an odd one, where rounding mistakes differ.
    std::vector<Shape> shapes{
        {"pin 6", 8, 6, 14, 12, ellipse},         {"pin 8", 12, 5, 20, 13, ellipse},
        {"odd disc", 3, 4, 10, 11, ellipse},      {"flat ellipse", 2, 6, 30, 14, ellipse},
        {"tall ellipse", 10, 1, 17, 19, ellipse}, {"base 34x18", 1, 1, 33, 17, round9},
        {"base 43x18", 1, 1, 42, 17, round9}};
    // Side 1 is the extreme case: its single pixel must count as top, bottom, left and right edge
    // at once.
    for (int side = 1; side <= 24; ++side)
        shapes.push_back({"circle", 2, 1, 2 + side, 1 + side, ellipse});

    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message()
                     << s.name << " (" << s.l << ", " << s.t << ", " << s.r << ", " << s.b << ")");
        // Each box leaves a margin of at least one pixel on all sides of this image, so a spill
        // shows up as a filled pixel instead of being clipped away.
        QImage image = Blank(48, 30);
        TCanvas canvas(&image);
        // Without an outline the whole shape has one colour, and comparing with kFill is enough to
        // tell whether a pixel belongs to it.
        canvas.Pen.Style = TPenStyle::psClear;
        canvas.Brush = {kFill};
        s.draw(canvas, s.l, s.t, s.r, s.b);
        const auto on = [&](int x, int y) { return canvas.Pixel(x, y) == kFill; };
        bool top = false, bottom = false, left = false, right = false, outside = false,
             asymmetric = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!on(x, y))
                    continue;
                outside |= x < s.l || x >= s.r || y < s.t || y >= s.b;
                top |= y == s.t;
                bottom |= y == s.b - 1;
                left |= x == s.l;
                right |= x == s.r - 1;
                // The mirror of column x is l + r - 1 - x because r is exclusive: in a box from 3
                // to 10, column 3 pairs with 9. Testing filled pixels is enough, since an
                // unmatched one is found from its own side.
                asymmetric |= !on(s.l + s.r - 1 - x, y) || !on(x, s.t + s.b - 1 - y);
            }
        }
        EXPECT_FALSE(outside);
        EXPECT_FALSE(asymmetric);
        // This also rules out an empty drawing, which would pass the two checks above.
        EXPECT_TRUE(top && bottom && left && right);
    }
}

TEST(Canvas, EmptyInvertedAndOutOfImageBoxesAreSafe) {
    const QImage untouched = Blank(6, 6);
    ExpectSameImage(Draw(6, 6, TPenStyle::psSolid,
                         [](TCanvas& c) {
                             // The five calls share one image: an inverted box, one of zero width,
                             // one empty both ways, and two wholly outside. A single stray pixel
                             // from any of them fails the comparison.
                             c.Rectangle(4, 4, 2, 2);
                             c.Ellipse(3, 3, 3, 9);
                             c.RoundRect(1, 1, 1, 1, 9, 9);
                             c.Rectangle(-20, -20, -10, -10);
                             c.Ellipse(50, 50, 60, 60);
                         }),
                    untouched, "canvas-empty-boxes");
    // A box partly off the image is clipped, not wrapped.
    ExpectSameImage(Draw(4, 3, TPenStyle::psClear, [](TCanvas& c) { c.Rectangle(-5, 1, 2, 100); }),
                    FromArt({"....", //
                             "##..", //
                             "##.."}),
                    "canvas-clipped");

    // A null QImage behind a valid pointer is a different case from a canvas with no image at all,
    // which follows below. Drawing must leave it null rather than allocate pixels.
    QImage null;
    TCanvas onNull(&null);
    onNull.Rectangle(0, 0, 10, 10);
    onNull.Ellipse(0, 0, 10, 10);
    onNull.SetPixel(0, 0, kInk);
    EXPECT_EQ(onNull.Pixel(0, 0), tk::clBlack);
    EXPECT_TRUE(null.isNull());

    TCanvas detached(nullptr);
    detached.RoundRect(0, 0, 5, 5, 2, 2);
    EXPECT_EQ(detached.Width(), 0);
}

TEST(Canvas, PixelsReadAndWriteThroughTheImageRows) {
    QImage image = Blank(3, 2);
    TCanvas canvas(&image);
    // Three different bytes make a swap of red and blue visible.
    canvas.SetPixel(2, 1, 0x00332211);
    EXPECT_EQ(image.pixel(2, 1), qRgb(0x11, 0x22, 0x33)); // red in the low byte
    EXPECT_EQ(canvas.Pixel(2, 1), TColor(0x00332211));
    EXPECT_EQ(canvas.Pixel(0, 0), kPaper);
    // Out of the image: reads give black, writes are dropped.
    canvas.SetPixel(3, 0, kInk);
    canvas.SetPixel(-1, 0, kInk);
    EXPECT_EQ(canvas.Pixel(3, 0), tk::clBlack);
    EXPECT_EQ(canvas.Pixel(0, -1), tk::clBlack);
    // Rows of three 32-bit pixels lie back to back, so an unchecked write to (3, 0) would land on
    // (0, 1). Comparing the whole image catches that.
    ExpectSameImage(
        image,
        [] {
            QImage e = Blank(3, 2);
            e.setPixel(2, 1, qRgb(0x11, 0x22, 0x33));
            return e;
        }(),
        "canvas-pixels");
    // System colours are resolved when written.
    canvas.SetPixel(0, 0, tk::clBtnFace);
    // The image stores only the resolved RGB value, so the read is compared with ColorToRGB and
    // not with the system colour itself.
    EXPECT_EQ(canvas.Pixel(0, 0), tk::ColorToRGB(tk::clBtnFace));
}

// At a device pixel ratio the coordinates map to whole device pixels and the pen is the ratio,
// rounded, pixels thick: at 1.5 the box (2, 2, 6, 4) is the device box (3, 3, 9, 6) with a
// two-pixel outline, and an ellipse is the one inscribed in the mapped box.
TEST(Canvas, AtARatioMapsToDevicePixelsWithAThickerPen) {
    // Mapping depends on the ratio alone, so no image is needed.
    const TCanvas mapping(nullptr, 1.5);
    EXPECT_EQ(mapping.ToDevice(3), 4); // 4.5 rounds to the even neighbour
    EXPECT_EQ(mapping.ToDevice(5), 8); // 7.5 too
    EXPECT_EQ(tk::PenWidthAt(1.0), 1);
    EXPECT_EQ(tk::PenWidthAt(1.5), 2);
    EXPECT_EQ(tk::PenWidthAt(3.0), 3);
    QImage scaled = Blank(11, 8);
    TCanvas canvas(&scaled, 1.5);
    canvas.Pen = {kInk, TPenStyle::psSolid};
    canvas.Brush = {kFill};
    // The device box is 6 by 3, and two pixels of pen from top and bottom meet in the middle, so
    // no brush is left.
    canvas.Rectangle(2, 2, 6, 4);
    ExpectSameImage(scaled,
                    FromArt({"...........", "...........", "...........", "...oooooo..",
                             "...oooooo..", "...oooooo..", "...........", "..........."}),
                    "canvas-ratio-rectangle");
    QImage wide = Blank(12, 8);
    TCanvas big(&wide, 1.5);
    big.Pen = {kInk, TPenStyle::psSolid};
    big.Brush = {kFill};
    // Here the device box is 12 by 6, large enough for an 8 by 2 area of brush inside the
    // two-pixel outline.
    big.Rectangle(0, 0, 8, 4);
    ExpectSameImage(wide,
                    FromArt({"oooooooooooo", "oooooooooooo", "oo########oo", "oo########oo",
                             "oooooooooooo", "oooooooooooo", "............", "............"}),
                    "canvas-ratio-pen");
    QImage disc = Blank(12, 12);
    TCanvas round(&disc, 1.5);
    round.Pen.Style = TPenStyle::psClear;
    round.Brush = {kFill};
    round.Ellipse(2, 2, 6, 6);
    // The expected disc is drawn at ratio 1 in the mapped box, so a small disc merely enlarged
    // would not do.
    ExpectSameImage(disc,
                    Draw(12, 12, TPenStyle::psClear, [](TCanvas& c) { c.Ellipse(3, 3, 9, 9); }),
                    "canvas-ratio-ellipse");
}
