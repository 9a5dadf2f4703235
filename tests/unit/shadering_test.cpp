#include <gtest/gtest.h>

#include <QImage>
#include <cfenv>
#include <cmath>

#include "app/mainform.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/shadering.h"
#include "tests/unit/testsupport.h"
#include "toolkit/arith.h"
#include "toolkit/colors.h"

namespace {

constexpr tk::TColor kYellow = tk::RGB(255, 255, 0);
constexpr tk::TColor kBlue = tk::RGB(0, 0, 255);

QImage filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Compares whole images; on a mismatch the actual picture is saved for a person to look at.
void expectSameImage(const QImage& actual, const QImage& expected, const QString& name) {
    ASSERT_EQ(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                const QString path = testsupport::SaveArtifact(actual, name);
                FAIL() << "first difference at " << x << "," << y << "; actual saved to "
                       << path.toStdString();
            }
        }
    }
}

void expectRow(const QImage& image, int y, const std::vector<QRgb>& expected) {
    ASSERT_EQ(image.width(), static_cast<int>(expected.size()));
    for (int x = 0; x < image.width(); ++x)
        EXPECT_EQ(image.pixel(x, y), expected[x]) << "pixel " << x << "," << y;
}

} // namespace

// On a 5 x 5 bitmap only the middle 3 x 3 pixels lie inside the ellipse, all of them in the
// inner disc: 0.16 * 0.5 of 255 is 20.4, so black turns into red 20, green 20, blue 0.
TEST(ShadeRing, DimYellowOverBlackTintsTheInnerDiscOnly) {
    QImage image = filled(5, 5, qRgb(0, 0, 0));
    ShadeRing(image, 4, 4, 0.5f, kYellow, false);

    QImage expected = filled(5, 5, qRgb(0, 0, 0));
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            expected.setPixel(x, y, qRgb(20, 20, 0));
    expectSameImage(image, expected, QStringLiteral("shadering-dim-yellow.png"));
}

// Along the middle row of a 17 x 17 bitmap, u runs from -1 to 1 in steps of 1/8: the ends lie
// outside, |u| = 0.875 is the middle of the ring (weight 1) and everything between is the
// inner disc (weight 0.16).
TEST(ShadeRing, MiddleRowMeetsTheRingAtItsPeak) {
    const QRgb black = qRgb(0, 0, 0);
    struct Case {
        bool glint;
        float alpha;
        tk::TColor color;
        QRgb peak;
        QRgb inner;
    };
    const Case cases[] = {
        // The glint turns the peak of the ring white whatever the colour.
        {true, 1.0f, kYellow, qRgb(255, 255, 255), qRgb(41, 41, 0)},
        {false, 1.0f, kYellow, qRgb(255, 255, 0), qRgb(41, 41, 0)},
        // 0.75 of 255 is 191.25; 0.12 of 255 is 30.6.
        {false, 0.75f, kYellow, qRgb(191, 191, 0), qRgb(31, 31, 0)},
        {false, 0.5f, kBlue, qRgb(0, 0, 128), qRgb(0, 0, 20)},
    };
    for (const Case& c : cases) {
        QImage image = filled(17, 17, black);
        ShadeRing(image, 16, 16, c.alpha, c.color, c.glint);
        std::vector<QRgb> row(17, c.inner);
        row[0] = row[16] = black;
        row[1] = row[15] = c.peak;
        SCOPED_TRACE(testing::Message() << "glint " << c.glint << " alpha " << c.alpha);
        expectRow(image, 8, row);
        // The ellipse is symmetric: the middle column reads the same.
        for (int y = 0; y < 17; ++y)
            EXPECT_EQ(image.pixel(8, y), row[y]) << "column pixel " << y;
    }
}

// 1 * 0.5 + 0 * 0.5 is exactly 0.5, which rounds to the even 0; 255 * 0.5 + 1 * 0.5 is 128.
TEST(ShadeRing, HalvesRoundToEven) {
    QImage image = filled(17, 17, qRgb(1, 1, 1));
    ShadeRing(image, 16, 16, 0.5f, kYellow, false);
    EXPECT_EQ(image.pixel(1, 8), qRgb(128, 128, 0));
}

// Corners and the middles of the outermost rows and columns lie on or outside the ellipse
// (d >= 1) and keep their colour, for odd and even sides alike (the protocol circles are
// 23 x 14 and 14 x 22).
TEST(ShadeRing, CornersAndEdgeMiddlesAreUntouched) {
    const QSize sizes[] = {{23, 14}, {14, 22}, {65, 65}};
    for (const QSize size : sizes) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x * 3, y * 3, 77));
        const QImage original = image;
        ShadeRing(image, size.width() - 1, size.height() - 1, 1.0f, kYellow, true);
        const int w = size.width() - 1;
        const int h = size.height() - 1;
        const QPoint untouched[] = {{0, 0},     {w, 0},     {0, h},     {w, h},
                                    {w / 2, 0}, {w / 2, h}, {0, h / 2}, {w, h / 2}};
        for (const QPoint p : untouched)
            EXPECT_EQ(image.pixel(p), original.pixel(p))
                << size.width() << "x" << size.height() << " at " << p.x() << "," << p.y();
        // The centre is tinted.
        EXPECT_NE(image.pixel(w / 2, h / 2), original.pixel(w / 2, h / 2));
    }
}

TEST(ShadeRing, FourthByteIsNeverWritten) {
    QImage image(9, 9, QImage::Format_RGB32);
    for (int y = 0; y < 9; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < 9; ++x) {
            row[x * 4 + 0] = 10;
            row[x * 4 + 1] = 20;
            row[x * 4 + 2] = 30;
            row[x * 4 + 3] = static_cast<uchar>(x + 16 * y);
        }
    }
    ShadeRing(image, 8, 8, 1.0f, kYellow, true);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(image.constScanLine(y)[x * 4 + 3], x + 16 * y) << x << "," << y;
    // The shading did act on the colour bytes.
    EXPECT_NE(image.constScanLine(4)[4 * 4 + 2], 30);
}

// A bitmap under two pixels on either side is left as it is instead of dividing by zero, and
// a maxX or maxY beyond the bitmap never writes outside it.
TEST(ShadeRing, DegenerateSizesAreLeftAloneAndBoundsAreKept) {
    for (const QSize size : {QSize(1, 1), QSize(1, 10), QSize(10, 1)}) {
        QImage image = filled(size.width(), size.height(), qRgb(5, 6, 7));
        const QImage original = image;
        ShadeRing(image, size.width() - 1, size.height() - 1, 1.0f, kYellow, false);
        EXPECT_EQ(image, original);
    }
    QImage image = filled(5, 5, qRgb(0, 0, 0));
    ShadeRing(image, 40, 40, 0.5f, kYellow, false); // the ellipse of a 41 x 41 bitmap
    EXPECT_EQ(image.size(), QSize(5, 5));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0)); // still outside: u = v = -1
}

namespace {

// The shading written plainly, with the toolkit's own rounding (halves to even, whatever the
// floating-point rounding mode).
QImage ReferenceShading(QImage image, float alpha, tk::TColor color, bool glint) {
    const int maxX = image.width() - 1;
    const int maxY = image.height() - 1;
    const float tint[] = {static_cast<float>(tk::GetRValue(color)),
                          static_cast<float>(tk::GetGValue(color)),
                          static_cast<float>(tk::GetBValue(color))};
    for (int y = 0; y <= maxY; ++y) {
        for (int x = 0; x <= maxX; ++x) {
            const float u = static_cast<float>(x) * (2.0f / static_cast<float>(maxX)) - 1.0f;
            const float v = static_cast<float>(y) * (2.0f / static_cast<float>(maxY)) - 1.0f;
            const float d = u * u + v * v;
            if (d >= 1.0f)
                continue;
            const QRgb old = image.pixel(x, y);
            float base[] = {static_cast<float>(qRed(old)), static_cast<float>(qGreen(old)),
                            static_cast<float>(qBlue(old))};
            float w = 0.16f;
            if (d >= 0.5929f) {
                w = 1.0f - std::fabs(std::sqrt(d) - 0.875f) * 8.0f;
                if (glint) {
                    w = 2.0f * w;
                    if (w > 1.0f) {
                        base[0] = base[1] = base[2] = 255.0f;
                        w = 2.0f - w;
                    }
                }
            }
            w = w * alpha;
            int out[3];
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<int>(
                    std::clamp<int64_t>(tk::Round(base[c] * (1.0f - w) + tint[c] * w), 0, 255));
            image.setPixel(x, y, qRgb(out[0], out[1], out[2]));
        }
    }
    return image;
}

// Every channel value from 0 to 255 in every position of the ring.
QImage AllValues(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int n = y * size.width() + x;
            image.setPixel(x, y, qRgb(n % 256, (n * 7 + 3) % 256, (n * 13 + 101) % 256));
        }
    return image;
}

} // namespace

// The fast rounding gives the pixels of the plain formula: for every channel value, the
// three looks of both tints, and the sizes of the card's circles and a large one.
TEST(ShadeRing, EqualsThePlainFormulaForEveryValueAndLook) {
    const QSize sizes[] = {{23, 14}, {14, 22}, {32, 14}, {65, 65}, {160, 96}};
    struct Look {
        float alpha;
        bool glint;
    };
    const Look looks[] = {{0.5f, false}, {0.75f, false}, {1.0f, true}, {0.6f, true}};
    for (const QSize& size : sizes) {
        const QImage under = AllValues(size);
        for (const Look& look : looks) {
            for (const tk::TColor color : {kYellow, kBlue, tk::RGB(255, 0, 0)}) {
                QImage image = under;
                ShadeRing(image, size.width() - 1, size.height() - 1, look.alpha, color,
                          look.glint);
                expectSameImage(
                    image, ReferenceShading(under, look.alpha, color, look.glint),
                    QStringLiteral("shaded-%1x%2.png").arg(size.width()).arg(size.height()));
            }
        }
    }
}

// The shading relies on the default rounding mode: it holds where the program starts and
// still after the card page has built every circle's looks.
TEST(ShadeRing, RoundingModeIsToNearestAtStartAndAfterTheLooksAreBuilt) {
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    TMainForm page;
    page.show();
    ASSERT_TRUE(testsupport::WaitFor([&] {
        const QList<TBoardHighlight*> circles = page.findChildren<TBoardHighlight*>();
        return !circles.isEmpty() &&
               std::all_of(circles.begin(), circles.end(),
                           [](const TBoardHighlight* c) { return c->BitmapsBuilt(); });
    }));
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}
