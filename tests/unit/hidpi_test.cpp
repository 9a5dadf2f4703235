// The board, its circles and the drawn jumpers on a screen with a device pixel ratio above 1.
// The build runs this binary with QT_SCALE_FACTOR 2, 3 and 1.5; every test takes the ratio from
// the screen and checks the pixels that ratio must give.

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/boardimage.h"
#include "setupctrls/board/devicepicture.h"
#include "setupctrls/board/focusoutline.h"
#include "setupctrls/board/shadering.h"
#include "setupctrls/panels/jumperpainting.h"
#include "setupctrls/panels/twojumper.h"
#include "tests/unit/testsupport.h"
#include "toolkit/canvas.h"
#include "toolkit/jpegdecoder.h"

using testsupport::ExpectSameImage;

namespace {

const QString kPhoto = QStringLiteral(":/card-photo.jpg");

double ScreenRatio() {
    return qApp->devicePixelRatio();
}

// The pixels of a widget as the screen shows them: device pixels, ratio dropped.
QImage DevicePixels(QWidget* widget) {
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage Plain(QImage image) {
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage SourcePicture(const QString& name) {
    return tk::DecodeJpeg(testsupport::ReadSourceFile(QStringLiteral("assets/") + name)).image;
}

// The page's board: the photograph read from the program's resources, as the layout reads it.
struct Board : ::testing::Test {
    QWidget window;
    TBoardImage* board = new TBoardImage(&window);

    void SetUp() override {
        QFile file(kPhoto);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        tk::TPicture picture;
        ASSERT_TRUE(picture.LoadJpeg(file.readAll()).isEmpty());
        picture.SetSource(kPhoto);
        board->SetAutoSize(false);
        board->SetCenterOnForm(false);
        board->SetBounds(0, 0, 600, 440);
        board->SetPicture(picture);
        board->SetStretch(true);
        window.resize(620, 460);
    }

    void ShowAndPaint() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        testsupport::FlushPaints();
    }

    // What the board must show at the screen's ratio: the picture drawn for the next whole
    // scale, drawn down smoothly for a fractional ratio.
    static QImage Expected(double ratio) {
        const int scale = PictureScaleFor(ratio);
        const QImage sharper = SourcePicture(QStringLiteral("card-photo@%1x.jpg").arg(scale));
        const QSize device(static_cast<int>(std::lround(600 * ratio)),
                           static_cast<int>(std::lround(440 * ratio)));
        if (sharper.size() == device)
            return sharper;
        return sharper.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
};

} // namespace

// The photograph's pixels are those of the sharper picture, not an upscale of the 600 x 440
// one (which differs from it clearly, so the comparison tells the two apart).
TEST_F(Board, ShowsThePictureDrawnForTheScreensRatio) {
    const double ratio = ScreenRatio();
    ASSERT_GT(ratio, 1.0) << "run with QT_SCALE_FACTOR above 1";
    ShowAndPaint();
    const QImage expected = Plain(Expected(ratio));
    const QImage shown = DevicePixels(board);
    ExpectSameImage(shown, expected, QStringLiteral("hidpi-board"));

    const QImage upscaled =
        Plain(SourcePicture(QStringLiteral("card-photo.jpg"))
                  .scaled(expected.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    qint64 difference = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            difference += std::abs(qGreen(expected.pixel(x, y)) - qGreen(upscaled.pixel(x, y)));
    const double mean = static_cast<double>(difference) / (expected.width() * expected.height());
    EXPECT_GT(mean, 2.0) << "the sharper picture must differ from an upscale of the 1x one";
    // The board keeps its place and size in the window's coordinates.
    EXPECT_EQ(board->geometry(), QRect(0, 0, 600, 440));
}

// A circle's looks have the circle's device pixels: the picture under it at the screen's
// ratio, shaded over every device pixel, and the paint copies the look one to one.
TEST_F(Board, CircleLooksAreShadedAtDevicePixels) {
    const double ratio = ScreenRatio();
    auto* circle = new TBoardHighlight(board);
    circle->setGeometry(120, 205, 23, 14);
    circle->SetTitle(QStringLiteral("Protocol"));
    ShowAndPaint();
    ASSERT_TRUE(circle->BitmapsBuilt());

    const QRect device = DeviceRect(circle->geometry(), ratio);
    const QImage under = Plain(Expected(ratio)).copy(device);
    struct Look {
        const QImage& bitmap;
        float alpha;
        bool glint;
        const char* name;
    };
    const Look looks[] = {{circle->DimBitmap(), 0.5f, false, "dim"},
                          {circle->BrightBitmap(), 0.75f, false, "bright"},
                          {circle->GlintBitmap(), 1.0f, true, "glint"}};
    for (const Look& look : looks) {
        QImage expected = under;
        ShadeRing(expected, expected.width() - 1, expected.height() - 1, look.alpha,
                  tk::RGB(255, 255, 0), look.glint);
        EXPECT_EQ(look.bitmap.size(), device.size()) << look.name;
        EXPECT_DOUBLE_EQ(look.bitmap.devicePixelRatio(), ratio) << look.name;
        ExpectSameImage(Plain(look.bitmap), expected,
                        QStringLiteral("hidpi-circle-%1").arg(QLatin1String(look.name)));
    }
    // The paint copies the look one to one; the focused circle (the window's first) shows the
    // focus outline over it, as thick as the ratio asks.
    QImage painted = Plain(circle->DimBitmap());
    if (circle->hasFocus())
        DrawFocusOutline(painted, tk::PenWidthAt(ratio));
    ExpectSameImage(DevicePixels(circle), painted, QStringLiteral("hidpi-circle-painted"));
}

// A 3 x 3 circle over black at ratio 2 is a 6 x 6 picture. Its columns and rows map to
// u = -1, -0.6, -0.2, 0.2, 0.6, 1: the outer rows and columns lie outside the ellipse, the
// pixels at (+-0.6, +-0.6) (d = 0.72, r = 0.8485) are in the ring with weight
// 1 - |0.8485 - 0.875| * 8 = 0.788, and the rest of the inner 4 x 4 is the inner disc (0.16).
// Dim yellow (alpha 0.5): the ring turns 0.394 of 255 = 100, the disc 0.08 of 255 = 20. At
// ratio 1 the same circle is one tinted pixel with no ring at all.
TEST(CircleAtRatioTwo, SmallCircleFollowsTheWorkedRing) {
    ASSERT_DOUBLE_EQ(ScreenRatio(), 2.0) << "the worked picture is the one for ratio 2";
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.resize(40, 40);
    auto* circle = new TBoardHighlight(&window);
    circle->setGeometry(10, 10, 3, 3);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testsupport::FlushPaints();
    ASSERT_TRUE(circle->BitmapsBuilt());

    const QRgb o = qRgb(0, 0, 0);
    const QRgb d = qRgb(20, 20, 0);
    const QRgb r = qRgb(100, 100, 0);
    const QRgb worked[6][6] = {{o, o, o, o, o, o}, {o, r, d, d, r, o}, {o, d, d, d, d, o},
                               {o, d, d, d, d, o}, {o, r, d, d, r, o}, {o, o, o, o, o, o}};
    QImage expected(6, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            expected.setPixel(x, y, worked[y][x]);
    ExpectSameImage(Plain(circle->DimBitmap()), expected, QStringLiteral("hidpi-worked-ring"));
}

// A jumper shows its picture at device pixels: at 1.5 a 34 x 18 jumper is 51 x 27 pixels,
// every one of them a colour of the drawing (no blend at the pins' or the base's edges), also
// where the window puts it at a position that falls between device pixels; its pins are the
// device discs of the worked boxes (8, 6, 14, 12) and (20, 6, 26, 12).
TEST(JumperAtRatio, PinsAndBordersHaveSharpEdges) {
    const double ratio = ScreenRatio();
    QWidget window;
    window.resize(80, 60);
    auto* jumper = new TTwoJumper(&window);
    jumper->move(3, 5); // 4.5, 7.5 device pixels at ratio 1.5
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testsupport::FlushPaints();

    const QImage own = DevicePixels(jumper);
    ASSERT_EQ(own.size(), DeviceSize(QSize(34, 18), ratio));
    const QList<QRgb> palette = {tk::ToPixel(tk::clBtnFace), tk::ToPixel(tk::clBlack),
                                 tk::ToPixel(tk::clGray), tk::ToPixel(tk::clYellow)};
    const QImage placed = DevicePixels(&window);
    const QRect inWindow = DeviceRect(jumper->geometry(), ratio).adjusted(1, 1, -1, -1);
    int blends = 0;
    for (const QImage* image : {&own, &placed}) {
        const QRect area = image == &own ? own.rect() : inWindow;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                blends += palette.contains(image->pixel(x, y)) ? 0 : 1;
    }
    EXPECT_EQ(blends, 0);
    if (blends != 0) {
        testsupport::SaveArtifact(own, QStringLiteral("hidpi-jumper.png"));
        testsupport::SaveArtifact(placed, QStringLiteral("hidpi-jumper-window.png"));
    }

    const QRgb yellow = tk::ToPixel(tk::clYellow);
    tk::TCanvas mapping(nullptr, ratio);
    for (const QRect& box :
         {QRect(QPoint(8, 6), QPoint(13, 11)), QRect(QPoint(20, 6), QPoint(25, 11))}) {
        const int left = mapping.ToDevice(box.left());
        const int top = mapping.ToDevice(box.top());
        const int right = mapping.ToDevice(box.right() + 1);
        const int bottom = mapping.ToDevice(box.bottom() + 1);
        for (int y = top - 1; y <= bottom; ++y)
            for (int x = left - 1; x <= right; ++x)
                EXPECT_EQ(own.pixel(x, y) == yellow,
                          tk::InInscribedEllipse(left, top, right, bottom, x, y))
                    << "pixel " << x << "," << y;
    }
}

// Moving the window to a screen with another ratio picks the picture for that ratio and
// builds the circles' looks again at the new device pixels; moving it back returns to the
// 1x pixels. Runs on two offscreen screens side by side, of ratio 1 and 2.
TEST_F(Board, ScreenChangeRepicksThePictureAndRebuildsTheLooks) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "run on the two-screen offscreen configuration";
    auto* circle = new TBoardHighlight(board);
    circle->setGeometry(510, 130, 32, 14);
    circle->SetTitle(QStringLiteral("Clock"));
    QScreen* plain = screens.at(0)->devicePixelRatio() == 1.0 ? screens.at(0) : screens.at(1);
    QScreen* dense = plain == screens.at(0) ? screens.at(1) : screens.at(0);
    ASSERT_DOUBLE_EQ(dense->devicePixelRatio(), 2.0);
    window.move(plain->geometry().topLeft() + QPoint(10, 10));
    ShowAndPaint();
    ASSERT_DOUBLE_EQ(board->devicePixelRatioF(), 1.0);
    const QImage dimAtOne = Plain(circle->DimBitmap());
    EXPECT_EQ(dimAtOne.size(), QSize(32, 14));

    for (int pass = 0; pass < 2; ++pass) {
        QScreen* target = pass == 0 ? dense : plain;
        window.move(target->geometry().topLeft() + QPoint(10, 10));
        ASSERT_TRUE(testsupport::WaitFor([&] {
            return window.windowHandle()->screen() == target &&
                   board->devicePixelRatioF() == target->devicePixelRatio();
        }));
        window.update();
        testsupport::FlushPaints();
        const double ratio = board->devicePixelRatioF();
        // The board around the circle is the picture for the ratio; the circle shows its look
        // at the new device pixels (with the focus outline, as the window's first control).
        const QImage shown = DevicePixels(board);
        const QRect place = DeviceRect(circle->geometry(), ratio);
        QImage expected =
            Plain(ratio == 1.0 ? SourcePicture(QStringLiteral("card-photo.jpg")) : Expected(ratio));
        QPainter(&expected).drawImage(place.topLeft(), shown.copy(place));
        ExpectSameImage(shown, expected, QStringLiteral("hidpi-moved-board-%1").arg(pass));
        EXPECT_EQ(circle->DimBitmap().size(), place.size());
        QImage look = Plain(circle->DimBitmap());
        if (circle->hasFocus())
            DrawFocusOutline(look, tk::PenWidthAt(ratio));
        ExpectSameImage(DevicePixels(circle), look,
                        QStringLiteral("hidpi-moved-circle-%1").arg(pass));
        if (ratio == 1.0)
            ExpectSameImage(Plain(circle->DimBitmap()), dimAtOne,
                            QStringLiteral("hidpi-moved-back-circle"));
    }
}
