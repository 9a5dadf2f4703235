/*
 * Drives a radio panel as a plain widget and as the parent of jumpers, reading results back
 * through its own accessors. The early tests cover the state after construction, the painted
 * colour, the anchors held back until the panel is in a popup, and the copied lines. The later
 * ones put jumpers on a panel and send real mouse clicks, so each first shows the panel and waits
 * until it is exposed. Handlers append to a log or a counter, which makes the order of events as
 * checkable as the final states.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "setupctrls/panels/radiopanel.h"
#include "setupctrls/panels/threejumper.h"
#include "setupctrls/panels/twojumper.h"
#include "tests/unit/testsupport.h"
#include "toolkit/combobox.h"

using testsupport::ExpectSameImage;

namespace {

// A jumper of a derived class: the radio rule recognises two-pin jumpers by exact class.
class TDerivedJumper : public TTwoJumper {
    Q_OBJECT
public:
    using TTwoJumper::TTwoJumper;
};

} // namespace

TEST(RadioPanel, CreateSetsTheDocumentedDefaults) {
    QWidget window;
    auto* panel = new TRadioPanel(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Showing a parent also shows its children, except those hidden explicitly, so this holds only
    // if the panel has hidden itself.
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(panel->size(), QSize(194, 100));
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    EXPECT_TRUE(panel->Lines().isEmpty());
    EXPECT_EQ(panel->MemoHeight(), 58);
    EXPECT_EQ(panel->FinalAnchors(), tk::TAnchors(tk::akLeft | tk::akTop));
    EXPECT_EQ(panel->Anchors(), tk::TAnchors(tk::akLeft | tk::akTop));
    EXPECT_FALSE(panel->RadioEnabled());
    EXPECT_EQ(panel->Color(), tk::clBtnFace);
    EXPECT_FALSE(panel->InPopup());
    EXPECT_EQ(panel->PopupMemo(), nullptr);
    EXPECT_FALSE(static_cast<bool>(panel->OnRadioChange()));
    EXPECT_FALSE(static_cast<bool>(panel->OnActivate()));
    EXPECT_FALSE(static_cast<bool>(panel->OnDeactivate()));
}

TEST(RadioPanel, PaintsItsBackgroundInItsColour) {
    TRadioPanel panel;
    panel.resize(20, 10);
    panel.SetColor(0x00336699);
    QImage expected(20, 10, QImage::Format_RGB32);
    // The colour holds red in its lowest byte: 0x00336699 is red 0x99, green 0x66, blue 0x33, the
    // reverse of qRgb's order.
    expected.fill(qRgb(0x99, 0x66, 0x33));
    ExpectSameImage(panel.grab().toImage(), expected, "radiopanel-colour");
}

TEST(RadioPanel, FinalAnchorsApplyAtOnceOnlyInThePopup) {
    const tk::TAnchors all = tk::akLeft | tk::akTop | tk::akRight | tk::akBottom;
    QWidget popup;
    popup.resize(300, 200);
    auto* panel = new TRadioPanel(&popup);
    panel->SetFinalAnchors(all);
    // Outside a popup the final anchors are only remembered; the ones in force stay left and top.
    EXPECT_EQ(panel->Anchors(), tk::TAnchors(tk::akLeft | tk::akTop));
    EXPECT_EQ(panel->FinalAnchors(), all);

    // What the popup does when it takes the panel; from then on the panel follows.
    panel->MoveIntoPopup(&popup);
    EXPECT_TRUE(panel->InPopup());
    panel->SetFinalAnchors(tk::akLeft | tk::akTop | tk::akRight);
    EXPECT_EQ(panel->Anchors(), tk::TAnchors(tk::akLeft | tk::akTop | tk::akRight));
    popup.resize(350, 260); // while hidden: followed when the popup shows
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    // The panel is 194 wide in a popup of 300, so its right edge keeps a distance of 106. At 350
    // that gives 244, and at 320 below it gives 214. Without the bottom anchor the height stays
    // 100.
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 244, 100));
    popup.resize(320, 260);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 214, 100));
}

TEST(RadioPanel, LinesAreThePanelsOwnCopy) {
    TRadioPanel panel;
    QStringList source{"first", "second"};
    panel.SetLines(source);
    source[0] = "changed";
    source.append("third");
    EXPECT_EQ(panel.Lines(), (QStringList{"first", "second"}));
    // setProperty returns true only for a declared property, so this also proves that Lines is
    // one; an undeclared name would become a dynamic property and return false.
    EXPECT_TRUE(panel.setProperty("Lines", QStringList{"x"}));
    EXPECT_EQ(panel.Lines(), QStringList{"x"});
}

// Two two-pin jumpers A and B, a three-pin jumper and a jumper of a derived class on one
// panel; one of A and B is clicked.
TEST(RadioPanel, RadioRuleSettlesTheTwoPinJumpersBeforeTheirOnClick) {
    struct Case {
        const char* name;
        bool radio;
        bool aClosed, bClosed;
        char clicked;
        bool aAfter, bAfter;
        std::vector<std::string> log;
    };
    // With the radio on, the clicked jumper ends closed and the other open, even if the clicked
    // one was closed already. The radio event is expected just where this differs from a plain
    // toggle: with all open, clicking A closes A and nothing else needs settling, so only the
    // click is logged.
    const std::vector<Case> cases{
        {"open one clicked", true, true, false, 'B', false, true, {"radio B", "click B"}},
        {"closed one clicked", true, true, false, 'A', true, false, {"radio A", "click A"}},
        {"all open", true, false, false, 'A', true, false, {"click A"}},
        {"both closed", true, true, true, 'A', true, false, {"radio A", "click A"}},
        {"radio off", false, true, false, 'B', true, true, {"click B"}},
        {"radio off, closed clicked", false, true, false, 'A', false, false, {"click A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRadioPanel panel;
        panel.resize(200, 60);
        auto* a = new TTwoJumper(&panel);
        auto* b = new TTwoJumper(&panel);
        auto* three = new TThreeJumper(&panel);
        auto* derived = new TDerivedJumper(&panel);
        b->move(40, 0);
        three->move(80, 0);
        derived->move(130, 0);
        panel.SetRadioEnabled(c.radio);
        a->SetClosed(c.aClosed);
        b->SetClosed(c.bClosed);
        three->SetJumperState(jsLeft);
        derived->SetClosed(true);
        std::vector<std::string> log;
        const auto name = [&](QObject* o) { return o == a ? "A" : o == b ? "B" : "?"; };
        // The handlers go in after the starting states are set, so that the setup cannot add
        // entries to the log.
        panel.SetOnRadioChange([&](QObject* s) { log.push_back(std::string("radio ") + name(s)); });
        a->SetOnClick([&](QObject* s) { log.push_back(std::string("click ") + name(s)); });
        b->SetOnClick([&](QObject* s) { log.push_back(std::string("click ") + name(s)); });
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

        QTest::mouseClick(c.clicked == 'A' ? a : b, Qt::LeftButton);
        EXPECT_EQ(a->Closed(), c.aAfter);
        EXPECT_EQ(b->Closed(), c.bAfter);
        EXPECT_EQ(log, c.log);
        // Both bystanders must come through every case unchanged; the derived jumper starts
        // closed, so a rule that included it would open it.
        EXPECT_EQ(three->JumperState(), jsLeft);
        EXPECT_TRUE(derived->Closed());
    }
}

TEST(RadioPanel, ThreePinJumperClickChangesOnlyItself) {
    TRadioPanel panel;
    panel.SetRadioEnabled(true);
    auto* a = new TTwoJumper(&panel);
    auto* three = new TThreeJumper(&panel);
    three->move(50, 0);
    // A is closed and the radio is on, so a rule that reacted to the three-pin jumper would show
    // in A's state or in the counter.
    a->SetClosed(true);
    int radioChanges = 0;
    panel.SetOnRadioChange([&](QObject*) { ++radioChanges; });
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseClick(three, Qt::LeftButton);
    EXPECT_EQ(three->JumperState(), jsLeft);
    EXPECT_TRUE(a->Closed());
    EXPECT_EQ(radioChanges, 0);
}

// The jumpers on a panel are drawn on its Color, also when it changes; a jumper taken off the
// panel goes back to the button face.
TEST(RadioPanel, ItsJumpersTakeItsColourAsTheirBackground) {
    TRadioPanel panel;
    // Set before the jumpers exist, so they must pick the colour up on joining the panel; the
    // second SetColor covers those already there.
    panel.SetColor(0x00336699);
    auto* two = new TTwoJumper(&panel);
    auto* three = new TThreeJumper(&panel);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_EQ(two->BackgroundColor(), tk::TColor(0x00336699));
    EXPECT_EQ(three->BackgroundColor(), tk::TColor(0x00336699));

    panel.SetColor(0x00112233);
    EXPECT_EQ(two->BackgroundColor(), tk::TColor(0x00112233));
    EXPECT_EQ(three->BackgroundColor(), tk::TColor(0x00112233));

    QWidget elsewhere;
    three->setParent(&elsewhere);
    EXPECT_EQ(three->BackgroundColor(), tk::clBtnFace);
    // Back on the panel it must take the present colour, not the one it first had. It also belongs
    // to the panel again before `elsewhere` is destroyed.
    three->setParent(&panel);
    EXPECT_EQ(three->BackgroundColor(), tk::TColor(0x00112233));
}

#include "radiopanel_test.moc"
