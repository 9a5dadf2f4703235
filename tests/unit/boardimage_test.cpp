#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "setupctrls/board/boardimage.h"
#include "setupctrls/board/devicepicture.h"
#include "tests/unit/testsupport.h"
#include "toolkit/form.h"
#include "toolkit/jpegdecoder.h"

using testsupport::PaintCounter;

namespace {

// A picture whose every pixel tells its own coordinates.
QImage coordinatePicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return image;
}

// Paints at once, then delivers what the paint queued for right after it.
void repaintAndSettle(TBoardImage* board) {
    board->repaint();
    QCoreApplication::sendPostedEvents(board, QEvent::MetaCall);
}

struct BoardFixture : ::testing::Test {
    QWidget parent;
    TBoardImage* board = new TBoardImage(&parent);

    void showAndPaint() {
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        repaintAndSettle(board);
    }
};

} // namespace

TEST_F(BoardFixture, CreateSetsTheDocumentedDefaults) {
    EXPECT_EQ(board->size(), QSize(105, 105));
    EXPECT_TRUE(board->AutoSize());
    EXPECT_TRUE(board->Scale());
    EXPECT_TRUE(board->CenterOnForm());
    EXPECT_FALSE(board->Stretch());
    EXPECT_FALSE(board->Center());
    EXPECT_FALSE(board->Transparent());
    EXPECT_EQ(board->Menu(), nullptr);
    EXPECT_EQ(board->First(), nullptr);
    EXPECT_EQ(board->SavedLeft(), 0);
    EXPECT_EQ(board->SavedTop(), 0);
    EXPECT_DOUBLE_EQ(board->ScaleFactor(), 1.0);
    EXPECT_EQ(board->DestRect(), QRect(0, 0, 0, 0));
}

TEST_F(BoardFixture, CentresAtPaintWithTruncatingDivisionAndKeepsTheFirstPosition) {
    board->SetAutoSize(false);
    board->SetBounds(142, 106, 600, 440);
    parent.resize(501, 300);
    showAndPaint();
    EXPECT_EQ(board->pos(), QPoint(-49, -70));
    EXPECT_EQ(board->SavedLeft(), 142);
    EXPECT_EQ(board->SavedTop(), 106);

    // Re-centres only at its next paint; the saved position never changes again.
    parent.resize(800, 500);
    EXPECT_EQ(board->pos(), QPoint(-49, -70));
    repaintAndSettle(board);
    EXPECT_EQ(board->pos(), QPoint(100, 30));
    EXPECT_EQ(board->SavedLeft(), 142);
    EXPECT_EQ(board->SavedTop(), 106);
}

TEST_F(BoardFixture, CentringStaysOffWhenCenterOnFormIsCleared) {
    board->SetAutoSize(false);
    board->SetCenterOnForm(false);
    board->SetBounds(10, 20, 50, 50);
    parent.resize(400, 400);
    showAndPaint();
    EXPECT_EQ(board->pos(), QPoint(10, 20));
}

TEST_F(BoardFixture, CentredPictureLargerThanThePanelStartsAtNegativeOffsets) {
    board->SetAutoSize(false);
    board->SetCenterOnForm(false);
    board->SetBounds(0, 0, 500, 400);
    board->SetCenter(true);
    const QImage picture = coordinatePicture(600, 440);
    board->Picture()->SetGraphic(picture);
    EXPECT_EQ(board->DestRect(), QRect(-50, -20, 600, 440));

    const QImage shown = board->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), picture.pixel(50, 20));
    EXPECT_EQ(shown.pixel(499, 399), picture.pixel(549, 419));
    // Covering the panel and not transparent: nothing needs erasing beneath it.
    EXPECT_TRUE(board->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(BoardFixture, SmallUnstretchedPictureLeavesThePanelBackgroundAndNoOpaqueMark) {
    board->SetAutoSize(false);
    board->SetCenterOnForm(false);
    board->SetBounds(0, 0, 100, 80);
    board->Picture()->SetGraphic(coordinatePicture(40, 30));
    EXPECT_FALSE(board->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage shown = board->grab().toImage();
    const QColor face = board->palette().color(QPalette::Window);
    EXPECT_EQ(QColor(shown.pixel(39, 29)), QColor(coordinatePicture(40, 30).pixel(39, 29)));
    EXPECT_EQ(QColor(shown.pixel(40, 30)), face);
    EXPECT_EQ(QColor(shown.pixel(99, 79)), face);

    board->SetStretch(true);
    EXPECT_TRUE(board->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(board->DestRect(), QRect(0, 0, 100, 80));
}

TEST_F(BoardFixture, WritingAnEqualValueCausesNoRepaint) {
    board->SetAutoSize(false);
    board->SetCenterOnForm(false);
    board->Picture()->SetGraphic(coordinatePicture(30, 30));
    showAndPaint();
    PaintCounter counter(board);
    board->SetStretch(false);
    board->SetCenter(false);
    board->SetScale(true);
    board->SetTransparent(false);
    testsupport::FlushPaints();
    EXPECT_EQ(counter.count, 0);

    board->SetCenter(true);
    testsupport::FlushPaints();
    EXPECT_EQ(counter.count, 1);
}

TEST_F(BoardFixture, PictureChangeSetsTheScaleFactorAndAutoSizesOnceCreated) {
    showAndPaint();
    board->Picture()->SetGraphic(coordinatePicture(600, 440));
    EXPECT_NEAR(board->ScaleFactor(), 440.0 / 600.0, 1e-12);
    EXPECT_EQ(board->size(), QSize(600, 440));

    // An empty picture leaves the factor alone and never resizes the panel.
    board->Picture()->Clear();
    EXPECT_NEAR(board->ScaleFactor(), 440.0 / 600.0, 1e-12);
    EXPECT_EQ(board->size(), QSize(600, 440));
    EXPECT_FALSE(board->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(BoardImageLoading, StoredSizeSurvivesWhileTheLayoutIsApplied) {
    tk::TForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Stored order: Left, Top, Width, Height (AutoSize still on), then AutoSize, Picture.
    form.SetLoading(true);
    auto* board = new TBoardImage(form.ClientArea());
    board->winId(); // the panel's window exists, so only the loading state holds sizing off
    board->SetBounds(142, 106, 600, 440);
    EXPECT_EQ(board->size(), QSize(600, 440));
    board->SetAutoSize(false);
    board->Picture()->SetGraphic(coordinatePicture(20, 10));
    form.SetLoading(false);
    EXPECT_EQ(board->geometry(), QRect(142, 106, 600, 440));

    // Outside loading, automatic sizing takes the picture's size.
    board->SetAutoSize(true);
    EXPECT_EQ(board->size(), QSize(20, 10));
}

TEST(BoardImageParent, FormClientAreaCentresOnTheOuterFrameSize) {
    tk::TForm form;
    form.menuBar()->addMenu(QStringLiteral("&File"));
    form.resize(700, 500);
    auto* board = new TBoardImage(form.ClientArea());
    board->SetAutoSize(false);
    board->SetBounds(0, 0, 600, 440);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    repaintAndSettle(board);
    const QSize outer = form.frameGeometry().size();
    EXPECT_GT(outer.height(), form.ClientArea()->height()); // the menu bar counts
    EXPECT_EQ(board->pos(), QPoint((outer.width() - 600) / 2, (outer.height() - 440) / 2));
}

// Which picture a device pixel ratio takes: the next whole scale at or above it, 3 at most.
TEST(DevicePicture, PicksTheNextLargerPictureForARatio) {
    const struct {
        double ratio;
        int scale;
    } cases[] = {{0.5, 1},       {1.0, 1},  {1.0000001, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2},
                 {2.0000001, 2}, {2.25, 3}, {2.5, 3},       {3.0, 3},  {4.0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(PictureScaleFor(c.ratio), c.scale) << c.ratio;
    EXPECT_EQ(ScaledPicturePath(QStringLiteral(":/card-photo.jpg"), 2),
              QStringLiteral(":/card-photo@2x.jpg"));
    EXPECT_EQ(ScaledPicturePath(QStringLiteral(":/card-photo.jpg"), 1),
              QStringLiteral(":/card-photo.jpg"));
    EXPECT_EQ(ScaledPicturePath(QStringLiteral("/tmp/a.b/photo"), 3),
              QStringLiteral("/tmp/a.b/photo@3x"));
}

// The sharper pictures come with the program and are taken only when they fit the picture
// exactly; a missing one or one of another size is not used.
TEST(DevicePicture, LoadsOnlyASharperPictureOfTheRightSize) {
    const QString photo = QStringLiteral(":/card-photo.jpg");
    EXPECT_EQ(LoadScaledPicture(photo, 2, QSize(600, 440)).size(), QSize(1200, 880));
    EXPECT_EQ(LoadScaledPicture(photo, 3, QSize(600, 440)).size(), QSize(1800, 1320));
    EXPECT_TRUE(LoadScaledPicture(photo, 2, QSize(601, 440)).isNull());
    EXPECT_TRUE(LoadScaledPicture(photo, 1, QSize(600, 440)).isNull());
    EXPECT_TRUE(LoadScaledPicture(QStringLiteral(":/no-such.jpg"), 2, QSize(600, 440)).isNull());
    EXPECT_TRUE(LoadScaledPicture(QString(), 2, QSize(600, 440)).isNull());

    // A sharper picture of the device size is shown as it is; any other is drawn to that size.
    const QImage picture = coordinatePicture(60, 44);
    const QImage sharper = coordinatePicture(120, 88);
    const QImage exact = DevicePicture(picture, sharper, QSize(60, 44), 2.0);
    EXPECT_EQ(exact.size(), QSize(120, 88));
    EXPECT_DOUBLE_EQ(exact.devicePixelRatio(), 2.0);
    EXPECT_EQ(exact.pixel(77, 33), sharper.pixel(77, 33));
    EXPECT_EQ(DevicePicture(picture, sharper, QSize(60, 44), 1.5).size(), QSize(90, 66));
    EXPECT_EQ(DevicePicture(picture, QImage(), QSize(60, 44), 1.25).size(), QSize(75, 55));
    EXPECT_TRUE(DevicePicture(QImage(), QImage(), QSize(60, 44), 2.0).isNull());
    EXPECT_EQ(DeviceRect(QRect(3, 5, 10, 7), 1.5), QRect(5, 8, 15, 10)); // 4.5 and 7.5 round up
}

// The board keeps the picture for the ratio it last drew at and picks again for another ratio
// or another photograph; a picture set without a source is drawn up from itself.
TEST_F(BoardFixture, PicksThePictureAgainForAnotherRatio) {
    QFile file(QStringLiteral(":/card-photo.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    tk::TPicture photo;
    ASSERT_TRUE(photo.LoadJpeg(file.readAll()).isEmpty());
    photo.SetSource(QStringLiteral(":/card-photo.jpg"));
    board->SetAutoSize(false);
    board->SetBounds(0, 0, 600, 440);
    board->SetStretch(true);
    board->SetPicture(photo);
    EXPECT_EQ(board->Picture()->Source(), QStringLiteral(":/card-photo.jpg"));

    const QImage sharper =
        tk::DecodeJpeg(testsupport::ReadSourceFile(QStringLiteral("assets/card-photo@2x.jpg")))
            .image;
    const QImage atTwo = board->DevicePicture(2.0);
    EXPECT_EQ(atTwo.convertToFormat(QImage::Format_RGB32).pixel(601, 301), sharper.pixel(601, 301));
    EXPECT_EQ(board->DevicePicture(3.0).size(), QSize(1800, 1320));
    EXPECT_EQ(board->DevicePicture(1.5).size(), QSize(900, 660));
    const QImage under = board->PictureUnder(QRect(300, 150, 20, 10), 2.0);
    EXPECT_EQ(under.size(), QSize(40, 20));
    EXPECT_EQ(under.pixel(1, 1), sharper.pixel(601, 301));

    tk::TPicture plain;
    plain.SetGraphic(coordinatePicture(600, 440));
    EXPECT_TRUE(plain.Source().isEmpty());
    board->SetPicture(plain);
    EXPECT_EQ(board->DevicePicture(2.0).size(), QSize(1200, 880));
}
