/*
 * Checks the jumper drawings by building each expected picture from hand-worked boxes and
 * comparing it with what the drawing code paints. The sizes come first, then the two-pin and
 * three-pin pictures, then turning, and last empty sizes and device ratios. Pictures are drawn
 * upright into an image that SizeBitmap has sized beforehand, and TurnPicture moves the finished
 * pixels to another orientation. The boxes of the picture tests follow from the numbers in the
 * geometry test, so the two have to be changed together.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <vector>

#include "setupctrls/panels/jumperpainting.h"
#include "tests/unit/testsupport.h"
#include "toolkit/canvas.h"

using testsupport::ExpectSameImage;
using tk::TCanvas;
using tk::TPenStyle;

namespace {

constexpr tk::TColor kBack = 0x00C0C0C0;

// Holds four edges, not a corner with a width and height: {8, 6, 14, 12} is 6 wide and 6 high.
struct Box {
    int l, t, r, b;
};

TJumperLook Look(TBorderStyle border = bsSingle) {
    TJumperLook look;
    look.Background = kBack;
    look.BorderStyle = border;
    return look;
}

// The expected picture from the stated boxes: background, then the base (a rounded box with
// corners `corner` by `corner`) unless `base` is empty, then a shunt box outlined in
// `shuntPen`, then the pins without outline.
QImage Expected(int w, int h, const TJumperLook& look, Box base, int corner, Box shunt,
                tk::TColor shuntPen, const std::vector<Box>& pins) {
    QImage image(w, h, QImage::Format_RGB32);
    TCanvas c(&image);
    // Pen and brush share the background colour, so the rectangle fills the picture without a
    // visible outline.
    c.Pen = {look.Background, TPenStyle::psSolid};
    c.Brush = {look.Background};
    c.Rectangle(0, 0, w, h);
    // Without a border the pen takes the base colour, so the outline merges into the fill and the
    // base keeps its full size.
    c.Pen = {look.BorderStyle == bsSingle ? tk::clBlack : look.BaseColor, TPenStyle::psSolid};
    c.Brush = {look.BaseColor};
    c.RoundRect(base.l, base.t, base.r, base.b, corner, corner);
    c.Pen = {shuntPen, TPenStyle::psSolid};
    c.Brush = {look.JumperColor};
    c.Rectangle(shunt.l, shunt.t, shunt.r, shunt.b);
    // The pins come last so that they lie on top of the shunt. Only the pen's style changes, which
    // is enough to drop their outline.
    c.Pen.Style = TPenStyle::psClear;
    c.Brush = {look.PinColor};
    for (const Box& p : pins)
        c.Ellipse(p.l, p.t, p.r, p.b);
    return image;
}

// The drawing call receives no size of its own and works from the image, so SizeBitmap has to run
// first.
QImage TwoPin(int w, int h, bool closed, const TJumperLook& look) {
    QImage image;
    SizeBitmap(image, QSize(w, h));
    DrawTwoPinUpright(image, closed, look);
    return image;
}

QImage ThreePin(int w, int h, TJumperState state, const TJumperLook& look) {
    QImage image;
    SizeBitmap(image, QSize(w, h));
    DrawThreePinUpright(image, state, look);
    return image;
}

// Looks for an exact pixel value, so a blend that is merely close to the colour does not count.
bool Contains(const QImage& image, tk::TColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == tk::ToPixel(colour))
                return true;
    return false;
}

// Stands for a part that is not drawn. The corner size or pen colour passed along with it has no
// effect.
constexpr Box kNone{0, 0, 0, 0};

} // namespace

TEST(JumperGeometry, FollowsTheWorkedSizes) {
    struct Two {
        int w, h, xr, x, d, cy;
    };
    // The pin boxes used further down come from these values. At 34x18 the left pin is centred on
    // x = 11, cy = 9 with d = 3, which gives {8, 6, 14, 12}; the right one mirrors it at 34 - 11 =
    // 23 and gives {20, 6, 26, 12}.
    for (const Two& c :
         {Two{34, 18, 10, 11, 3, 9}, Two{52, 18, 15, 16, 4, 9}, Two{7, 7, 2, 3, 0, 3}}) {
        const TTwoPinGeometry g = TwoPinGeometry(c.w, c.h);
        EXPECT_EQ((std::vector<int>{g.xr, g.x, g.d, g.cy}),
                  (std::vector<int>{c.xr, c.x, c.d, c.cy}))
            << c.w << "x" << c.h;
    }
    struct Three {
        int w, h, xr, x, d, cy, cx, half;
    };
    // The shunt ends `half` beyond the middle pin. At 43x18 with cx = 21 and half = 6, the left
    // shunt runs from 0 to 27 and the right one from 15 to 43.
    for (const Three& c :
         {Three{43, 18, 9, 10, 3, 9, 21, 6}, Three{70, 20, 15, 16, 4, 10, 35, 10}}) {
        const TThreePinGeometry g = ThreePinGeometry(c.w, c.h);
        EXPECT_EQ((std::vector<int>{g.xr, g.x, g.d, g.cy, g.cx, g.half}),
                  (std::vector<int>{c.xr, c.x, c.d, c.cy, c.cx, c.half}))
            << c.w << "x" << c.h;
    }
}

TEST(TwoPinPicture, MatchesTheWorkedPictures) {
    const TJumperLook single = Look(bsSingle);
    const TJumperLook none = Look(bsNone);
    struct Case {
        const char* name;
        int w, h;
        bool closed;
        TJumperLook look;
        QImage expected;
    };
    // An open jumper shows the base, inset by one pixel, and no shunt; a closed one shows a shunt
    // over the whole picture and no base. The borderless closed look is outlined in maroon instead
    // of black, unlike the three-pin shunt, which stays black.
    const std::vector<Case> cases{
        {"two-34x18-open", 34, 18, false, single,
         Expected(34, 18, single, {1, 1, 33, 17}, 9, kNone, 0, {{8, 6, 14, 12}, {20, 6, 26, 12}})},
        {"two-34x18-closed", 34, 18, true, single,
         Expected(34, 18, single, kNone, 0, {0, 0, 34, 18}, tk::clBlack,
                  {{8, 6, 14, 12}, {20, 6, 26, 12}})},
        {"two-34x18-open-noneborder", 34, 18, false, none,
         Expected(34, 18, none, {1, 1, 33, 17}, 9, kNone, 0, {{8, 6, 14, 12}, {20, 6, 26, 12}})},
        {"two-34x18-closed-noneborder", 34, 18, true, none,
         Expected(34, 18, none, kNone, 0, {0, 0, 34, 18}, tk::clMaroon,
                  {{8, 6, 14, 12}, {20, 6, 26, 12}})},
        {"two-52x18-open", 52, 18, false, single,
         Expected(52, 18, single, {1, 1, 51, 17}, 9, kNone, 0, {{12, 5, 20, 13}, {32, 5, 40, 13}})},
        {"two-52x18-closed", 52, 18, true, single,
         Expected(52, 18, single, kNone, 0, {0, 0, 52, 18}, tk::clBlack,
                  {{12, 5, 20, 13}, {32, 5, 40, 13}})},
        // d = 0: the pins vanish.
        {"two-7x7-open", 7, 7, false, single,
         Expected(7, 7, single, {1, 1, 6, 6}, 3, kNone, 0, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameImage(TwoPin(c.w, c.h, c.closed, c.look), c.expected, c.name);
    }
}

TEST(TwoPinPicture, ClosedShowsNoBaseAndBorderlessShowsNoBlack) {
    // Grey stands for the base here, so its absence shows that nothing of the base is left around
    // a closed shunt.
    EXPECT_FALSE(Contains(TwoPin(34, 18, true, Look()), tk::clGray));
    EXPECT_TRUE(Contains(TwoPin(34, 18, true, Look()), tk::clBlack));
    EXPECT_FALSE(Contains(TwoPin(34, 18, false, Look(bsNone)), tk::clBlack));
    EXPECT_FALSE(Contains(TwoPin(34, 18, true, Look(bsNone)), tk::clBlack));
    // The background shows at the corners of the open look only.
    EXPECT_EQ(TwoPin(34, 18, false, Look()).pixel(0, 0), tk::ToPixel(kBack));
    // The shunt reaches into the corner with its black outline, where the rounded base of the open
    // look leaves the background bare.
    EXPECT_EQ(TwoPin(34, 18, true, Look()).pixel(0, 0), tk::ToPixel(tk::clBlack));
}

TEST(ThreePinPicture, MatchesTheWorkedPictures) {
    const TJumperLook single = Look(bsSingle);
    const TJumperLook none = Look(bsNone);
    // One list per size serves all three states, because moving the shunt does not move the pins.
    // The base also stays visible beside the shunt.
    const std::vector<Box> pins43{{7, 6, 13, 12}, {18, 6, 24, 12}, {30, 6, 36, 12}};
    const std::vector<Box> pins70{{12, 6, 20, 14}, {31, 6, 39, 14}, {50, 6, 58, 14}};
    struct Case {
        const char* name;
        int w, h;
        TJumperState state;
        TJumperLook look;
        QImage expected;
    };
    const std::vector<Case> cases{
        {"three-43x18-open", 43, 18, jsOpen, single,
         Expected(43, 18, single, {1, 1, 42, 17}, 9, kNone, 0, pins43)},
        {"three-43x18-left", 43, 18, jsLeft, single,
         Expected(43, 18, single, {1, 1, 42, 17}, 9, {0, 0, 27, 18}, tk::clBlack, pins43)},
        {"three-43x18-right", 43, 18, jsRight, single,
         Expected(43, 18, single, {1, 1, 42, 17}, 9, {15, 0, 43, 18}, tk::clBlack, pins43)},
        // The shunt keeps its black outline without a border; the base loses it.
        {"three-43x18-left-noneborder", 43, 18, jsLeft, none,
         Expected(43, 18, none, {1, 1, 42, 17}, 9, {0, 0, 27, 18}, tk::clBlack, pins43)},
        {"three-70x20-open", 70, 20, jsOpen, single,
         Expected(70, 20, single, {1, 1, 69, 19}, 10, kNone, 0, pins70)},
        {"three-70x20-left", 70, 20, jsLeft, single,
         Expected(70, 20, single, {1, 1, 69, 19}, 10, {0, 0, 45, 20}, tk::clBlack, pins70)},
        {"three-70x20-right", 70, 20, jsRight, single,
         Expected(70, 20, single, {1, 1, 69, 19}, 10, {25, 0, 70, 20}, tk::clBlack, pins70)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameImage(ThreePin(c.w, c.h, c.state, c.look), c.expected, c.name);
    }
}

TEST(JumperTurn, MovesEveryUprightPixelWhereItsOrientationSays) {
    // The unequal sides and a different colour for each of the 15 pixels make a wrong turn or a
    // mirrored picture show up.
    constexpr int kUprightWidth = 5;
    constexpr int kUprightHeight = 3;
    QImage upright(kUprightWidth, kUprightHeight, QImage::Format_RGB32);
    for (int j = 0; j < kUprightHeight; ++j)
        for (int i = 0; i < kUprightWidth; ++i)
            upright.setPixel(i, j, qRgb(i * 40, j * 80, 7));

    struct Case {
        TOrientationType orientation;
        QSize size;
        // Maps a position in the upright picture to its place in the turned one. The lambdas below
        // can be plain function pointers because they capture nothing; the sizes they use are
        // compile-time constants.
        QPoint (*target)(int i, int j);
    };
    const Case cases[] = {
        {otUp, QSize(kUprightWidth, kUprightHeight), [](int i, int j) { return QPoint(i, j); }},
        {otDown, QSize(kUprightWidth, kUprightHeight),
         [](int i, int j) { return QPoint(kUprightWidth - 1 - i, kUprightHeight - 1 - j); }},
        {otLeft, QSize(kUprightHeight, kUprightWidth),
         [](int i, int j) { return QPoint(j, kUprightWidth - 1 - i); }},
        {otRight, QSize(kUprightHeight, kUprightWidth),
         [](int i, int j) { return QPoint(kUprightHeight - 1 - j, i); }},
    };
    for (const Case& c : cases) {
        QImage expected(c.size, QImage::Format_RGB32);
        // Each mapping is one to one, so the 15 writes cover the whole expected image, which
        // starts out uninitialised.
        for (int i = 0; i < kUprightWidth; ++i)
            for (int j = 0; j < kUprightHeight; ++j)
                expected.setPixel(c.target(i, j), upright.pixel(i, j));
        // Starts as a null image, so TurnPicture has to give it the size as well as the pixels,
        // including the swapped 3x5 for the sideways turns.
        QImage turned;
        TurnPicture(upright, turned, c.orientation);
        ExpectSameImage(turned, expected,
                        QStringLiteral("turn-%1").arg(static_cast<int>(c.orientation)));
    }
    // otLeft puts the upright top-left corner at the bottom left; otRight at the top right.
    QImage turned;
    TurnPicture(upright, turned, otLeft);
    EXPECT_EQ(turned.pixel(0, kUprightWidth - 1), upright.pixel(0, 0));
    TurnPicture(upright, turned, otRight);
    EXPECT_EQ(turned.pixel(kUprightHeight - 1, 0), upright.pixel(0, 0));
}

TEST(JumperPicture, EmptyAndNegativeSizesDrawNothing) {
    for (const QSize size :
         {QSize(0, 0), QSize(0, 18), QSize(34, 0), QSize(-5, 18), QSize(-3, -3)}) {
        QImage image;
        // One side of zero or less is enough to leave the image null, and the drawing calls after
        // it have to accept such an image.
        SizeBitmap(image, size);
        EXPECT_TRUE(image.isNull());
        DrawTwoPinUpright(image, true, Look());
        DrawThreePinUpright(image, jsLeft, Look());
        // Starts with a real 4x4 image to show that turning an empty picture clears the target
        // instead of leaving the old content in it.
        QImage turned(4, 4, QImage::Format_RGB32);
        TurnPicture(image, turned, otLeft);
        EXPECT_TRUE(turned.isNull());
    }
    // Tiny but real sizes still draw a whole picture.
    for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(3, 1)}) {
        QImage image;
        SizeBitmap(image, size);
        DrawThreePinUpright(image, jsRight, Look());
        DrawTwoPinUpright(image, false, Look());
        EXPECT_EQ(image.size(), size);
    }
}

TEST(JumperPicture, UprightSizeSwapsForTheVerticalPair) {
    // Takes the size of the turned picture and returns the one to draw before turning. The two
    // sideways orientations occupy 18x34 but are drawn as 34x18.
    EXPECT_EQ(UprightSize(QSize(34, 18), otUp), QSize(34, 18));
    EXPECT_EQ(UprightSize(QSize(34, 18), otDown), QSize(34, 18));
    EXPECT_EQ(UprightSize(QSize(18, 34), otLeft), QSize(34, 18));
    EXPECT_EQ(UprightSize(QSize(18, 34), otRight), QSize(34, 18));
}

// At device pixel ratios above 1 the pictures have the device size and every pixel is one of
// the drawing's colours: no edge of a pin, shunt or base is a blend, at 1.5 as at 2 and 3.
TEST(JumperPicture, AtADeviceRatioEveryPixelIsADrawingColour) {
    const TJumperLook look = Look();
    const QList<QRgb> colours = {tk::ToPixel(kBack), tk::ToPixel(tk::clBlack),
                                 tk::ToPixel(look.BaseColor), tk::ToPixel(look.PinColor),
                                 tk::ToPixel(look.JumperColor)};
    for (const double ratio : {1.5, 2.0, 3.0}) {
        // Kinds 0 and 1 are the two-pin jumper open and closed; 2 and 3 are the three-pin one open
        // and with its shunt on the left.
        for (int kind = 0; kind < 4; ++kind) {
            const bool three = kind >= 2;
            const QSize size = DeviceSize(QSize(three ? 43 : 34, 18), ratio);
            QImage image;
            SizeBitmap(image, size);
            if (three)
                DrawThreePinUpright(image, kind == 2 ? jsOpen : jsLeft, look, ratio);
            else
                DrawTwoPinUpright(image, kind == 1, look, ratio);
            // Counts the strays first, so a blended edge gives one failure with a total and not
            // one for each pixel.
            int foreign = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    foreign += colours.contains(image.pixel(x, y)) ? 0 : 1;
            EXPECT_EQ(foreign, 0) << "ratio " << ratio << ", picture " << kind;
            // The pins lie on the middle row at their mapped places: the left pin's centre.
            const int pinX = three ? 10 : 11;
            EXPECT_EQ(image.pixel(static_cast<int>(pinX * ratio), static_cast<int>(9 * ratio)),
                      tk::ToPixel(look.PinColor))
                << "ratio " << ratio << ", picture " << kind;
        }
    }
    EXPECT_EQ(DeviceSize(QSize(34, 18), 1.5), QSize(51, 27));
    EXPECT_EQ(DeviceSize(QSize(34, 18), 1.0), QSize(34, 18));
}
