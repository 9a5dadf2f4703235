/*
 * Tests the three-pin jumper: its defaults, its picture, how clicks step its state and how
 * AllowOpen limits that state. The fixture puts one jumper on a window, and showAndPaint must run
 * before a test counts paints. Expected pictures come from the drawing functions themselves,
 * upright first and then turned, and are compared with a grab of the widget. So the picture tests
 * check when and how the control uses the drawing, not what the drawing looks like.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "setupctrls/panels/jumperpainting.h"
#include "setupctrls/panels/threejumper.h"
#include "tests/unit/testsupport.h"

using testsupport::ExpectSameImage;
using testsupport::PaintCounter;

namespace {

// The counter is empty until showAndPaint, so paintsAfterFlush may be called only after it.
struct ThreeJumperFixture : testsupport::WindowFixture {
    TThreeJumper* jumper = new TThreeJumper(&window);
    std::unique_ptr<PaintCounter> counter;

    // Counts the jumper's paints from here on.
    void showAndPaint() {
        WindowFixture::showAndPaint();
        counter = std::make_unique<PaintCounter>(jumper);
    }
    // Delivers pending paints first. The result is the total since showAndPaint, not since the
    // last call.
    int paintsAfterFlush() {
        testsupport::FlushPaints();
        return counter->count;
    }
};

} // namespace

TEST_F(ThreeJumperFixture, CreateSetsTheDocumentedDefaults) {
    EXPECT_EQ(jumper->size(), QSize(43, 18));
    EXPECT_EQ(jumper->JumperState(), jsOpen);
    EXPECT_TRUE(jumper->AllowOpen());
    EXPECT_EQ(jumper->Orientation(), otUp);
    EXPECT_EQ(jumper->BaseColor(), tk::clGray);
    EXPECT_EQ(jumper->PinColor(), tk::clYellow);
    EXPECT_EQ(jumper->JumperColor(), tk::clMaroon);
    EXPECT_EQ(jumper->BorderStyle(), bsSingle);
}

TEST_F(ThreeJumperFixture, ShowsItsPictureTurnedAsStored) {
    jumper->resize(18, 43);
    jumper->SetJumperState(jsLeft);
    jumper->SetOrientation(otRight);
    showAndPaint();
    TJumperLook look;
    QImage upright;
    // Drawn at 43 by 18 and then turned, the picture gets the 18 by 43 given to the jumper. An
    // orientation set before the first paint does not swap the sides.
    SizeBitmap(upright, QSize(43, 18));
    DrawThreePinUpright(upright, jsLeft, look);
    QImage expected;
    TurnPicture(upright, expected, otRight);
    EXPECT_EQ(jumper->size(), QSize(18, 43));
    ExpectSameImage(jumper->grab().toImage(), expected, "threejumper-right-left");

    // After the first paint a change to the other pair swaps the sides.
    jumper->SetOrientation(otUp);
    testsupport::FlushPaints();
    EXPECT_EQ(jumper->size(), QSize(43, 18));
    ExpectSameImage(jumper->grab().toImage(), upright, "threejumper-up-left");
}

// The kept picture goes with the shunt's state: every state shows its own drawing.
TEST_F(ThreeJumperFixture, KeptPictureFollowsTheState) {
    showAndPaint();
    // jsRight returns at the end, after two other states have replaced its picture.
    for (const TJumperState state : {jsRight, jsOpen, jsLeft, jsRight}) {
        SCOPED_TRACE(static_cast<int>(state));
        jumper->SetJumperState(state);
        testsupport::FlushPaints();
        QImage expected;
        SizeBitmap(expected, jumper->size());
        DrawThreePinUpright(expected, state, TJumperLook());
        ExpectSameImage(jumper->grab().toImage(), expected, "threejumper-kept");
    }
}

TEST_F(ThreeJumperFixture, ClicksStepTheShuntAndOnClickReadsTheNewState) {
    struct Case {
        const char* name;
        bool allowOpen;
        TJumperState start;
        std::vector<TJumperState> seen;
    };
    // With open allowed, clicks go left, right, open; without it, left and right alternate. The
    // fourth click shows the cycle starting over.
    const std::vector<Case> cases{
        {"with open", true, jsOpen, {jsLeft, jsRight, jsOpen, jsLeft}},
        {"without open", false, jsLeft, {jsRight, jsLeft, jsRight, jsLeft}},
    };
    showAndPaint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TThreeJumper three(&window);
        three.show();
        // In the second case this call already moves the new jumper from open to left.
        three.SetAllowOpen(c.allowOpen);
        three.SetJumperState(c.start);
        ASSERT_EQ(three.JumperState(), c.start);
        std::vector<TJumperState> seen;
        three.SetOnClick([&](QObject* sender) {
            EXPECT_EQ(sender, &three);
            seen.push_back(three.JumperState());
        });
        for (size_t i = 0; i < c.seen.size(); ++i)
            QTest::mouseClick(&three, Qt::LeftButton);
        EXPECT_EQ(seen, c.seen);
        // The second half of a double click steps nothing.
        QTest::mouseDClick(&three, Qt::LeftButton);
        QTest::mouseRelease(&three, Qt::LeftButton);
        EXPECT_EQ(seen.size(), c.seen.size());
    }
}

TEST_F(ThreeJumperFixture, AllowOpenKeepsTheStateOutOfOpen) {
    showAndPaint();
    jumper->SetAllowOpen(false); // open becomes left, with a repaint
    EXPECT_EQ(jumper->JumperState(), jsLeft);
    EXPECT_EQ(paintsAfterFlush(), 1);

    jumper->SetJumperState(jsOpen); // refused, no repaint
    EXPECT_EQ(jumper->JumperState(), jsLeft);
    // The total stays at 1, so the refused write added no paint.
    EXPECT_EQ(paintsAfterFlush(), 1);

    jumper->SetJumperState(jsRight);
    jumper->SetAllowOpen(true); // never changes the state
    jumper->SetAllowOpen(false);
    EXPECT_EQ(jumper->JumperState(), jsRight);

    jumper->SetJumperState(jsRight); // equal: no repaint
    jumper->SetJumperState(static_cast<TJumperState>(3));
    // Flushes the repaint for the change to right, so that the total is a baseline for the two
    // writes that follow.
    const int before = paintsAfterFlush();
    jumper->SetJumperState(jsRight);
    jumper->SetJumperState(static_cast<TJumperState>(3));
    EXPECT_EQ(paintsAfterFlush(), before);
    EXPECT_EQ(jumper->JumperState(), jsRight);
}

TEST(ThreeJumperLoading, StateAndAllowOpenGiveTheSameResultInEitherOrder) {
    struct Case {
        TJumperState stored;
        TJumperState result;
    };
    // Stored open ends at left both ways: one jumper is open and then forced to left, the other
    // leaves its default open state first and then refuses open.
    for (const Case& c : {Case{jsOpen, jsLeft}, Case{jsLeft, jsLeft}, Case{jsRight, jsRight}}) {
        TThreeJumper stateFirst;
        stateFirst.SetJumperState(c.stored);
        stateFirst.SetAllowOpen(false);
        TThreeJumper allowFirst;
        allowFirst.SetAllowOpen(false);
        allowFirst.SetJumperState(c.stored);
        EXPECT_EQ(stateFirst.JumperState(), c.result) << int(c.stored);
        EXPECT_EQ(allowFirst.JumperState(), c.result) << int(c.stored);
    }
}
