#include <gtest/gtest.h>

#include <QTest>

#include "setupctrls/board/boardimage.h"
#include "tests/unit/testsupport.h"
#include "toolkit/form.h"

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
