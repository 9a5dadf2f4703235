/*
 * Tests the two-pin jumper: its defaults, picture, turning, repaints, access by property name and
 * clicks. Pictures are checked in two ways: against one drawn directly by the painting functions,
 * or against a newly made jumper with the same properties. The order of calls matters in the
 * orientation tests, because a turn to the other pair swaps the sides only once the jumper has
 * painted, and then only after the next paint. Tests that count paints therefore let the first
 * paint pass before they start counting.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QVariant>
#include <functional>
#include <vector>

#include "setupctrls/panels/jumperpainting.h"
#include "setupctrls/panels/radiopanel.h"
#include "setupctrls/panels/twojumper.h"
#include "tests/unit/testsupport.h"

using testsupport::ExpectSameImage;
using testsupport::PaintCounter;

namespace {

// The picture a jumper must show: upright at `upright`, turned to `orientation`.
QImage Picture(QSize upright, bool closed, TOrientationType orientation,
               tk::TColor background = tk::clBtnFace) {
    // Only the background can differ from the default look, so this fits jumpers with unchanged
    // colours and border. For otLeft and otRight the result has its sides swapped: 34 by 18
    // becomes 18 by 34.
    TJumperLook look;
    look.Background = background;
    QImage image;
    SizeBitmap(image, upright);
    DrawTwoPinUpright(image, closed, look);
    QImage turned;
    TurnPicture(image, turned, orientation);
    return turned;
}

struct TwoJumperFixture : testsupport::WindowFixture {
    TTwoJumper* jumper = new TTwoJumper(&window);
};

} // namespace

TEST_F(TwoJumperFixture, CreateSetsTheDocumentedDefaults) {
    EXPECT_EQ(jumper->size(), QSize(34, 18));
    EXPECT_FALSE(jumper->Closed());
    EXPECT_EQ(jumper->Orientation(), otUp);
    // The colours are pinned as plain numbers here; the repaint cases below use clGray, clYellow
    // and clMaroon as the equal values.
    EXPECT_EQ(jumper->BaseColor(), tk::TColor(8421504));
    EXPECT_EQ(jumper->PinColor(), tk::TColor(65535));
    EXPECT_EQ(jumper->JumperColor(), tk::TColor(128));
    EXPECT_EQ(jumper->BorderStyle(), bsSingle);
    EXPECT_FALSE(static_cast<bool>(jumper->OnClick()));
    EXPECT_STREQ(jumper->metaObject()->className(), "TTwoJumper");
}

TEST_F(TwoJumperFixture, ShowsItsPictureOnTheButtonFaceOrOnItsPanelsColour) {
    showAndPaint();
    ExpectSameImage(jumper->grab().toImage(), Picture(QSize(34, 18), false, otUp),
                    "twojumper-default");
    jumper->SetClosed(true);
    // grab renders the widget at once, so the change needs no flush before it.
    ExpectSameImage(jumper->grab().toImage(), Picture(QSize(34, 18), true, otUp),
                    "twojumper-closed");

    TRadioPanel panel;
    panel.SetColor(0x0000FF00);
    // No background is set on the jumper itself: it must take the colour from its parent. Made
    // before panel.show(), it is shown along with the panel.
    auto* onPanel = new TTwoJumper(&panel);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ExpectSameImage(onPanel->grab().toImage(), Picture(QSize(34, 18), false, otUp, 0x0000FF00),
                    "twojumper-on-panel");
}

TEST_F(TwoJumperFixture, OrientationBetweenPairsSwapsTheSizeOnlyAfterTheFirstPaint) {
    showAndPaint();
    jumper->SetOrientation(otLeft);
    EXPECT_EQ(jumper->size(), QSize(34, 18)); // nothing until the next paint
    jumper->repaint();
    // Delivers the queued call for this jumper, which carries out the swap; until then the size is
    // still 34 by 18.
    QCoreApplication::sendPostedEvents(jumper, QEvent::MetaCall); // the swap follows the paint
    EXPECT_EQ(jumper->size(), QSize(18, 34));
    testsupport::FlushPaints();
    ExpectSameImage(jumper->grab().toImage(), Picture(QSize(34, 18), false, otLeft),
                    "twojumper-left");

    jumper->SetOrientation(otRight); // within the pair: no swap
    testsupport::FlushPaints();
    EXPECT_EQ(jumper->size(), QSize(18, 34));
    ExpectSameImage(jumper->grab().toImage(), Picture(QSize(34, 18), false, otRight),
                    "twojumper-right");

    // Right to up crosses to the other pair, so the sides swap back; up to down then keeps them.
    jumper->SetOrientation(otUp);
    testsupport::FlushPaints();
    EXPECT_EQ(jumper->size(), QSize(34, 18));
    jumper->SetOrientation(otDown);
    testsupport::FlushPaints();
    EXPECT_EQ(jumper->size(), QSize(34, 18));
    ExpectSameImage(jumper->grab().toImage(), Picture(QSize(34, 18), false, otDown),
                    "twojumper-down");
}

TEST_F(TwoJumperFixture, OrientationSetBeforeTheFirstPaintKeepsTheGivenSize) {
    // A size given before the first paint counts as already turned: 18 by 34 is the upright 34 by
    // 18 with otLeft applied, so no swap may follow.
    jumper->resize(18, 34);
    jumper->SetClosed(true);
    jumper->SetOrientation(otLeft);
    showAndPaint();
    jumper->repaint();
    EXPECT_EQ(jumper->size(), QSize(18, 34));
    ExpectSameImage(jumper->grab().toImage(), Picture(QSize(34, 18), true, otLeft),
                    "twojumper-stored-left");
}

// The picture is kept from paint to paint and drawn anew after a change: after each change (on
// top of the ones before) the jumper shows what a jumper made with the same properties shows at
// its first paint.
TEST_F(TwoJumperFixture, KeptPictureFollowsEveryChange) {
    struct Change {
        const char* name;
        std::function<void(TTwoJumper*)> apply;
    };
    // The orientation step stays in the default's pair. A turn to otLeft would swap the sides of
    // the painted jumper but not of the fresh one, which gets its changes before its first paint.
    const std::vector<Change> changes{
        {"nothing", [](TTwoJumper*) {}},
        {"Closed", [](TTwoJumper* j) { j->SetClosed(true); }},
        {"BaseColor", [](TTwoJumper* j) { j->SetBaseColor(tk::clWhite); }},
        {"PinColor", [](TTwoJumper* j) { j->SetPinColor(0x00FF0000); }},
        {"JumperColor", [](TTwoJumper* j) { j->SetJumperColor(0x00008000); }},
        {"BorderStyle", [](TTwoJumper* j) { j->SetBorderStyle(bsNone); }},
        {"BackgroundColor", [](TTwoJumper* j) { j->SetBackgroundColor(0x0000FF00); }},
        {"Orientation", [](TTwoJumper* j) { j->SetOrientation(otDown); }},
        {"size", [](TTwoJumper* j) { j->resize(40, 22); }},
        {"Closed again", [](TTwoJumper* j) { j->SetClosed(false); }},
    };
    showAndPaint();
    std::vector<const Change*> applied;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(jumper);
        testsupport::FlushPaints();
        applied.push_back(&change);
        TTwoJumper fresh(&window);
        // Replays the changes so far, in order, on a jumper that has no kept picture yet.
        for (const Change* c : applied)
            c->apply(&fresh);
        fresh.show();
        ExpectSameImage(jumper->grab().toImage(), fresh.grab().toImage(),
                        QStringLiteral("twojumper-kept"));
    }
}

TEST_F(TwoJumperFixture, WritersRepaintOnceOnAChangeAndNeverOnAnEqualValue) {
    struct Case {
        const char* name;
        std::function<void(TTwoJumper*)> write;
        int paints;
    };
    // Each case gets a new jumper, so "equal" means equal to the default. The out-of-range values
    // 7 and 2 must be refused without a repaint.
    const std::vector<Case> cases{
        {"Closed equal", [](TTwoJumper* j) { j->SetClosed(false); }, 0},
        {"Closed changed", [](TTwoJumper* j) { j->SetClosed(true); }, 1},
        {"BaseColor equal", [](TTwoJumper* j) { j->SetBaseColor(tk::clGray); }, 0},
        {"BaseColor changed", [](TTwoJumper* j) { j->SetBaseColor(tk::clWhite); }, 1},
        {"PinColor equal", [](TTwoJumper* j) { j->SetPinColor(tk::clYellow); }, 0},
        {"PinColor changed", [](TTwoJumper* j) { j->SetPinColor(tk::clWhite); }, 1},
        {"JumperColor equal", [](TTwoJumper* j) { j->SetJumperColor(tk::clMaroon); }, 0},
        {"JumperColor changed", [](TTwoJumper* j) { j->SetJumperColor(tk::clWhite); }, 1},
        {"BorderStyle equal", [](TTwoJumper* j) { j->SetBorderStyle(bsSingle); }, 0},
        {"BorderStyle changed", [](TTwoJumper* j) { j->SetBorderStyle(bsNone); }, 1},
        {"Orientation equal", [](TTwoJumper* j) { j->SetOrientation(otUp); }, 0},
        {"Orientation within the pair", [](TTwoJumper* j) { j->SetOrientation(otDown); }, 1},
        {"Orientation out of range",
         [](TTwoJumper* j) { j->SetOrientation(static_cast<TOrientationType>(7)); }, 0},
        {"BorderStyle out of range",
         [](TTwoJumper* j) { j->SetBorderStyle(static_cast<TBorderStyle>(2)); }, 0},
    };
    showAndPaint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoJumper fresh(&window);
        fresh.show();
        // Lets the first paint pass; otherwise it would be added to the case's count.
        testsupport::FlushPaints();
        PaintCounter counter(&fresh);
        bool clicked = false;
        fresh.SetOnClick([&clicked](QObject*) { clicked = true; });
        c.write(&fresh);
        testsupport::FlushPaints();
        EXPECT_EQ(counter.count, c.paints);
        // A write from code is not a click and must not call the handler.
        EXPECT_FALSE(clicked);
        EXPECT_EQ(fresh.size(), QSize(34, 18));
    }
}

TEST_F(TwoJumperFixture, PropertiesAreReachableByNameAndRefuseUnknownValues) {
    // setProperty returns true only for a declared property, so this also checks that the name
    // exists.
    EXPECT_TRUE(jumper->setProperty("Orientation", QVariant::fromValue(otRight)));
    EXPECT_EQ(jumper->Orientation(), otRight);
    // For a refused value the getter is what counts: it must still give the old one.
    jumper->setProperty("Orientation", 9);
    EXPECT_EQ(jumper->Orientation(), otRight);
    EXPECT_TRUE(jumper->setProperty("Closed", true));
    EXPECT_TRUE(jumper->Closed());
    EXPECT_TRUE(jumper->setProperty("PinColor", 0x00FF0000u));
    EXPECT_EQ(jumper->PinColor(), tk::TColor(0x00FF0000));
    jumper->setProperty("BorderStyle", 5);
    EXPECT_EQ(jumper->BorderStyle(), bsSingle);
}

TEST_F(TwoJumperFixture, LeftClickTogglesFirstAndFiresOnClickLast) {
    showAndPaint();
    std::vector<bool> seen;
    // The handler reads Closed(), so it records the state after the toggle: from open, three
    // clicks give true, false, true.
    jumper->SetOnClick([&](QObject* sender) {
        EXPECT_EQ(sender, jumper);
        seen.push_back(jumper->Closed());
    });
    QTest::mouseClick(jumper, Qt::LeftButton);
    QTest::mouseClick(jumper, Qt::LeftButton);
    QTest::mouseClick(jumper, Qt::LeftButton);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));

    // Other buttons, and a release outside the control, are no click.
    QTest::mouseClick(jumper, Qt::RightButton);
    // Pressed inside, released at x 60, beyond the width of 34.
    QTest::mousePress(jumper, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(jumper, Qt::LeftButton, {}, QPoint(60, 5));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(jumper->Closed());

    // A double click is one click: the toolkit sends press, release, double click, release.
    QTest::mousePress(jumper, Qt::LeftButton);
    QTest::mouseRelease(jumper, Qt::LeftButton);
    QTest::mouseDClick(jumper, Qt::LeftButton);
    QTest::mouseRelease(jumper, Qt::LeftButton);
    // The first release opens the jumper and adds the one new entry; the release after the double
    // click adds none.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

TEST_F(TwoJumperFixture, ClickOnAPanelWithoutRadioOnlyTogglesItself) {
    TRadioPanel panel;
    auto* a = new TTwoJumper(&panel);
    auto* b = new TTwoJumper(&panel);
    // At x 40 the second jumper clears the first, which is 34 wide.
    b->move(40, 0);
    a->SetClosed(true);
    int radioChanges = 0;
    int clicks = 0;
    panel.SetOnRadioChange([&](QObject*) { ++radioChanges; });
    b->SetOnClick([&](QObject*) { ++clicks; });
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseClick(b, Qt::LeftButton);
    // Both end up closed: closing the second does not open the first, and the panel reports no
    // radio change.
    EXPECT_TRUE(a->Closed());
    EXPECT_TRUE(b->Closed());
    EXPECT_EQ(radioChanges, 0);
    EXPECT_EQ(clicks, 1);
}
