/*
 * Drives the circle highlights through the menu bar they fill and checks captions, entry names,
 * check marks and popups. A circle gets its entry by painting, so the tests add circles first and
 * then call ShowAndPaint, or show a later circle and flush its paint, before they look at the bar.
 * Menus and entries are then found again by caption and triggered, or the circle and the popup's
 * buttons are clicked directly. The order in which circles are created matters throughout, because
 * it decides the order of the entries and which circle answers for a shared one.
 */
#include <QAction>

#include "tests/unit/highlightfixture.h"

using highlighttest::AllPopups;
using highlighttest::Page;

namespace {

// The ampersand is part of the caption, and lookups compare the full text. Four circles carry this
// same title, which is what makes them one group with one entry.
const QString kProtocol = QStringLiteral("&Communication Protocol");
const QString kSettings = QStringLiteral("&Settings");

// Matches the exact caption and returns the first hit. The result is null when no caption fits,
// and also when the matching action carries no menu.
QMenu* TopLevel(QMenuBar* bar, const QString& caption) {
    for (QAction* action : bar->actions())
        if (action->text() == caption)
            return action->menu();
    return nullptr;
}

// A null menu yields an empty list, just as a menu without entries does. Tests that must tell the
// two apart check the pointer from TopLevel as well.
QStringList Entries(const QMenu* menu, bool names = false) {
    QStringList result;
    if (menu != nullptr)
        for (const QAction* action : menu->actions())
            result.append(names ? action->objectName() : action->text());
    return result;
}

// The nine circles of the card page in their stored order.
struct CardPage : Page {
    // Members are initialised in the order they are declared, after the base Page has built the
    // form and board. The panels have to stay above the circles, since the circles below pass
    // these pointers on.
    TRadioPanel* clockPanel = AddPanel("ClockPanel", QRect(397, 102, 228, 68));
    TRadioPanel* inPanel = AddPanel("TerminateInPanel", QRect(8, 440, 227, 66));
    TRadioPanel* outPanel = AddPanel("TermoutPanel", QRect(8, 248, 225, 65));
    TRadioPanel* protocolPanel = AddPanel("ProtocolPanel", QRect(488, 384, 241, 89));
    // This circle comes first although its name ends in 3. That position makes it the first of the
    // protocol group, so the group's menu entry opens its popup; moving the declaration would
    // break the tests that expect p3.
    TBoardHighlight* p3 =
        AddCircle("ProtocolHighlight3", {120, 205, 23, 14}, kProtocol, protocolPanel);
    TBoardHighlight* p1 =
        AddCircle("ProtocolHighlight1", {552, 177, 14, 22}, kProtocol, protocolPanel);
    TBoardHighlight* out1 = AddCircle("TermoutHighlight1", {112, 232, 14, 22},
                                      QStringLiteral("&Output Termination"), outPanel);
    TBoardHighlight* in1 = AddCircle("TerminHighlight1", {131, 232, 22, 14},
                                     QStringLiteral("&Input Termination"), inPanel);
    TBoardHighlight* clock =
        AddCircle("ClockHighlight", {510, 130, 32, 14}, QStringLiteral("Clock &Rate"), clockPanel);
    TBoardHighlight* out0 = AddCircle("TermoutHighlight0", {112, 135, 14, 22},
                                      QStringLiteral("&Output Termination"), outPanel);
    TBoardHighlight* in0 = AddCircle("TerminHighlight0", {131, 135, 22, 14},
                                     QStringLiteral("&Input Termination"), inPanel);
    TBoardHighlight* p0 =
        AddCircle("ProtocolHighlight0", {567, 177, 14, 22}, kProtocol, protocolPanel);
    TBoardHighlight* p2 =
        AddCircle("ProtocolHighlight2", {119, 299, 23, 14}, kProtocol, protocolPanel);

    // Searches the bar afresh on each call, so it gives null until a paint has made the Settings
    // menu. Several tests use the result without a check, which holds only after ShowAndPaint.
    QAction* Entry(const QString& title) const {
        if (QMenu* settings = TopLevel(bar, kSettings))
            for (QAction* action : settings->actions())
                if (action->text() == title)
                    return action;
        return nullptr;
    }
};

} // namespace

TEST_F(CardPage, TheSettingsMenuListsEachGroupOnceInPaintOrder) {
    ShowAndPaint();
    // The new item lands between the two existing ones, not at the end of the bar.
    EXPECT_EQ(BarCaptions(), QStringList({"&File", "&Settings", "&Help"}));
    QMenu* settings = TopLevel(bar, kSettings);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->objectName(), QStringLiteral("Settings1"));
    EXPECT_EQ(settings->menuAction()->objectName(), QStringLiteral("Settings1"));
    // Nine circles shrink to four entries, placed where each title first occurs: p3, out1, in1,
    // clock. The remaining five circles repeat one of these titles and add nothing.
    EXPECT_EQ(Entries(settings), QStringList({"&Communication Protocol", "&Output Termination",
                                              "&Input Termination", "Clock &Rate"}));
    // The object name is the caption without its ampersand and spaces, followed by a number.
    // "Clock &Rate" becomes "ClockRate1" because nothing in the window holds that name yet.
    EXPECT_EQ(Entries(settings, true), QStringList({"CommunicationProtocol1", "OutputTermination1",
                                                    "InputTermination1", "ClockRate1"}));
    // The items belong to the main window.
    EXPECT_EQ(settings->parent(), &form);
    EXPECT_EQ(Entry(kProtocol)->parent(), &form);
    for (TBoardHighlight* circle : {p3, p1, p0, p2, clock})
        EXPECT_EQ(circle->MainMenu(), bar);

    // The shared entry belongs to the first protocol circle among the board's children.
    Entry(kProtocol)->trigger();
    // Four circles share the entry, yet triggering it builds one popup, and p3 is the circle that
    // holds it.
    EXPECT_NE(p3->Popup(), nullptr);
    EXPECT_EQ(AllPopups().size(), 1);
}

TEST_F(CardPage, ChoosingAnEntryPinsThePopupAndChoosingItAgainClosesIt) {
    ShowAndPaint();
    QAction* entry = Entry(QStringLiteral("Clock &Rate"));
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isChecked());
    entry->trigger();
    ASSERT_NE(clock->Popup(), nullptr);
    EXPECT_TRUE(clock->Popup()->isVisible());
    EXPECT_TRUE(clock->Pinned());
    EXPECT_TRUE(clock->Lit());
    EXPECT_TRUE(entry->isChecked());

    entry->trigger();
    // Closing only hides the popup. The circle still returns the object, so it can be asked for
    // its visibility here.
    EXPECT_FALSE(clock->Popup()->isVisible());
    EXPECT_FALSE(clock->Lit());
    EXPECT_FALSE(entry->isChecked());

    // Clicking a circle pins and checks; "Done" clears the check.
    Enter(out0);
    // Hovering alone must leave the entry unchecked; it is the click below that pins the popup and
    // sets the mark.
    EXPECT_FALSE(Entry(QStringLiteral("&Output Termination"))->isChecked());
    out0->Click();
    EXPECT_TRUE(Entry(QStringLiteral("&Output Termination"))->isChecked());
    out0->Popup()->DoneButton()->click();
    EXPECT_FALSE(Entry(QStringLiteral("&Output Termination"))->isChecked());
    // out1 is the first circle of this group and was never touched, so it has to be dark once the
    // popup of out0 is done.
    EXPECT_FALSE(out1->Lit());
}

// A checked entry whose popup belongs to another group member closes that member's popup.
TEST_F(CardPage, ACheckedEntryClosesThePopupOfTheMemberThatOwnsIt) {
    ShowAndPaint();
    Enter(p2); // p2 builds the group's popup; the entry's handler belongs to p3
    p2->Click();
    QAction* entry = Entry(kProtocol);
    ASSERT_TRUE(entry->isChecked());
    ASSERT_NE(p2->Popup(), nullptr);
    // p3's handler runs while the entry is already checked. It has to find the popup held by p2
    // and close that one, rather than open a popup of its own; the dark p3 below confirms this.
    entry->trigger();
    EXPECT_FALSE(p2->Popup()->isVisible());
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(p3->Lit());
}

// "Next" and "Previous" close this popup and open the neighbouring entry's pinned, circularly.
TEST_F(CardPage, NextAndPreviousStepCircularlyThroughTheKindsMenu) {
    ShowAndPaint();
    struct Step {
        TBoardHighlight* from;
        bool next;
        TBoardHighlight* owner; // the circle whose popup opens
        const char* entry;
    };
    // Opens the popup of p3, which the first step below starts from.
    Entry(kProtocol)->trigger();
    // The rows form a chain: each `from` is the `owner` of the row before, because its popup is
    // the one left open. The entries stand in the order protocol, output, input, clock, so going
    // back from p3 wraps round to clock, and going on from clock returns to p3.
    const Step steps[] = {
        {p3, false, clock, "Clock &Rate"},            // first -> last
        {clock, true, p3, "&Communication Protocol"}, // last -> first
        {p3, true, out1, "&Output Termination"},
        {out1, true, in1, "&Input Termination"},
        {in1, false, out1, "&Output Termination"},
    };
    for (const Step& s : steps) {
        // Fetched before the click, so the checks afterwards look at the popup that was left and
        // not at the one that opened.
        TPopupForm* current = s.from->Popup();
        ASSERT_NE(current, nullptr);
        ASSERT_TRUE(current->isVisible());
        if (s.next)
            QTest::mouseClick(current->NextButton(), Qt::LeftButton);
        else
            QTest::mouseClick(current->PreviousButton(), Qt::LeftButton);
        EXPECT_FALSE(current->isVisible()) << s.entry;
        EXPECT_FALSE(s.from->Lit()) << s.entry;
        ASSERT_NE(s.owner->Popup(), nullptr) << s.entry;
        EXPECT_TRUE(s.owner->Popup()->isVisible()) << s.entry;
        EXPECT_TRUE(s.owner->Pinned()) << s.entry;
        // Compares each entry with the expected caption, so the test fails both when the new entry
        // lacks its mark and when the old one keeps it.
        for (QAction* action : TopLevel(bar, kSettings)->actions())
            EXPECT_EQ(action->isChecked(), action->text() == QString::fromLatin1(s.entry))
                << action->text().toStdString();
    }
}

TEST_F(Page, WithASingleEntryNextClosesAndReopensThePopupPinned) {
    TBoardHighlight* only = AddCircle("Only", {10, 10, 20, 20}, QStringLiteral("&Only"));
    ShowAndPaint();
    // Calls the handler directly instead of triggering the entry, with the circle itself as
    // sender.
    only->MenuItemClick(only);
    TPopupForm* popup = only->Popup();
    ASSERT_NE(popup, nullptr);
    for (QPushButton* button : {popup->NextButton(), popup->PreviousButton()}) {
        int closes = 0;
        // The wrapper counts and then passes the call on to the handler that was installed before,
        // so the normal closing work still happens. The count is needed because a popup that
        // closed and reopened looks the same afterwards as one that never moved.
        const auto counter = popup->OnClose();
        popup->SetOnClose([&, counter](QObject* sender, TCloseAction& action) {
            ++closes;
            counter(sender, action);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_TRUE(only->Pinned());
        EXPECT_TRUE(only->Lit());
        EXPECT_TRUE(TopLevel(bar, kSettings)->actions().front()->isChecked());
        // Puts the first handler back before `closes` goes out of scope, since the lambda holds a
        // reference to it. It also keeps the second round from wrapping the first round's counter.
        popup->SetOnClose(counter);
    }
}

// Without a menu, or without an entry for the title, "Next" leaves the popup open.
TEST_F(Page, StepsWithoutAnEntryDoNothing) {
    // Must come before the first paint, because the fixture has already given the board its menu
    // and painting would add an entry there.
    board->SetMenu(nullptr);
    TBoardHighlight* loose = AddCircle("Loose", {10, 10, 20, 20}, QStringLiteral("Loose"));
    ShowAndPaint();
    EXPECT_EQ(BarCaptions(), QStringList({"&File", "&Help"}));
    loose->MenuItemClick(loose);
    ASSERT_NE(loose->Popup(), nullptr);
    loose->NextButtonClick(loose);
    EXPECT_TRUE(loose->Popup()->isVisible());
}

TEST_F(Page, KindsAreInsertedBeforeTheFollowingKindsAndHelp) {
    AddCircle("S", {10, 10, 10, 10}, QStringLiteral("S"));
    ShowAndPaint();
    TBoardHighlight* options =
        AddCircle("O", {30, 10, 10, 10}, QStringLiteral("O"), nullptr, htOptions);
    // Qt keeps a child hidden when it is added to a window that is already visible, so it needs
    // its own show(). The flush then delivers the paint that creates the menu item.
    options->show();
    testsupport::FlushPaints();
    EXPECT_EQ(BarCaptions(), QStringList({"&File", "&Settings", "&Options", "&Help"}));
    TBoardHighlight* calibration =
        AddCircle("C", {50, 10, 10, 10}, QStringLiteral("C"), nullptr, htCalibration);
    calibration->show();
    testsupport::FlushPaints();
    // Calibration is painted last and still goes in front of Options. The place in the bar follows
    // the kind, not the time of arrival.
    EXPECT_EQ(BarCaptions(),
              QStringList({"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
    // A second circle of a kind adds to the existing item.
    TBoardHighlight* more =
        AddCircle("O2", {70, 10, 10, 10}, QStringLiteral("O2"), nullptr, htOptions);
    more->show();
    testsupport::FlushPaints();
    EXPECT_EQ(BarCaptions().count(QStringLiteral("&Options")), 1);
    EXPECT_EQ(Entries(TopLevel(bar, QStringLiteral("&Options"))), QStringList({"O", "O2"}));
}

// Names take the smallest number that no object of the main window bears yet; a title with no
// identifier character names its entry from the stem "Item".
TEST_F(Page, NamesAreTheFirstFreeNumberAfterTheStem) {
    // These name holders live on the stack with the form as parent. They are destroyed before the
    // fixture's form and leave its child list by themselves, so nothing is deleted twice.
    QObject taken(&form);
    taken.setObjectName(QStringLiteral("Settings1"));
    QObject takenEntry(&form);
    takenEntry.setObjectName(QStringLiteral("ClockRate1"));
    AddCircle("A", {10, 10, 10, 10}, QStringLiteral("Clock &Rate"));
    AddCircle("B", {30, 10, 10, 10}, QStringLiteral("&1 2"));
    AddCircle("C", {50, 10, 10, 10}, QStringLiteral("&&"));
    ShowAndPaint();
    QMenu* settings = TopLevel(bar, kSettings);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->objectName(), QStringLiteral("Settings2"));
    EXPECT_EQ(Entries(settings), QStringList({"Clock &Rate", "&1 2", "&&"}));
    // ClockRate1 is taken, so the entry gets 2. The other two titles share the stem "Item" and
    // count on from each other, which gives Item1 and Item2.
    EXPECT_EQ(Entries(settings, true), QStringList({"ClockRate2", "Item1", "Item2"}));
}

// Any object of the window takes its number, however deep it sits; names that only look like
// the stem and a number take none.
TEST_F(Page, NamesSkipTheNumbersTakenAnywhereInTheWindowAndOnlyThose) {
    // Sits under the board and not directly under the form, so a search of the form's direct
    // children alone would miss it.
    QObject deep(board);
    deep.setObjectName(QStringLiteral("Item1"));
    QObject third(&form);
    third.setObjectName(QStringLiteral("Item3"));
    QObject padded(&form);
    // A leading zero makes this a different name, so number 2 stays free. The same goes for the
    // trailing letter and the missing number below.
    padded.setObjectName(QStringLiteral("Item02"));
    QObject suffixed(&form);
    suffixed.setObjectName(QStringLiteral("Item2x"));
    QObject bare(&form);
    bare.setObjectName(QStringLiteral("Item"));
    AddCircle("A", {10, 10, 10, 10}, QStringLiteral("&&"));
    AddCircle("B", {30, 10, 10, 10}, QStringLiteral("&1 2"));
    ShowAndPaint();
    QMenu* settings = TopLevel(bar, kSettings);
    ASSERT_NE(settings, nullptr);
    // Numbers 1 and 3 are taken. The first entry gets 2; the second finds 1, 2 and 3 in use and
    // gets 4.
    EXPECT_EQ(Entries(settings, true), QStringList({"Item2", "Item4"}));
}

TEST_F(Page, AnEmptyTitleMakesOnlyTheTopLevelItemAndHiddenCirclesAreNotListed) {
    AddCircle("Empty", {10, 10, 10, 10}, QString(), nullptr, htCalibration);
    TBoardHighlight* hidden = AddCircle("Hidden", {30, 10, 10, 10}, QStringLiteral("H"));
    TBoardHighlight* shown = AddCircle("Shown", {50, 10, 10, 10}, QStringLiteral("H"));
    // Both are hidden before the form is shown, so neither takes part in the first paint and no
    // Settings menu appears.
    hidden->hide();
    shown->hide();
    ShowAndPaint();
    EXPECT_EQ(BarCaptions(), QStringList({"&File", "&Calibration", "&Help"}));
    EXPECT_TRUE(Entries(TopLevel(bar, QStringLiteral("&Calibration"))).isEmpty());
    EXPECT_EQ(TopLevel(bar, kSettings), nullptr);

    // The group is listed as soon as any member has painted.
    shown->show();
    testsupport::FlushPaints();
    EXPECT_EQ(Entries(TopLevel(bar, kSettings)), QStringList({"H"}));
    // The hidden circle was created first but has still not painted; the shared title got into the
    // menu through the other member alone.
    EXPECT_FALSE(hidden->BitmapsBuilt());
}

// The check mark moves only through SetMenuChecked: triggering an entry whose group cannot
// show a popup leaves it unchecked.
TEST_F(Page, ChecksChangeOnlyThroughSetMenuChecked) {
    TBoardHighlight* circle = AddCircle("NoPopup", {10, 10, 10, 10}, QStringLiteral("N"));
    circle->SetCreatePopup(false);
    ShowAndPaint();
    QAction* entry = TopLevel(bar, kSettings)->actions().front();
    // Qt flips a checkable action when it is triggered. The check below would fail if such a flip
    // were left standing without a popup to match it.
    entry->trigger();
    EXPECT_FALSE(entry->isChecked());
    circle->SetMenuChecked(true);
    EXPECT_TRUE(entry->isChecked());
    circle->SetMenuChecked(false);
    EXPECT_FALSE(entry->isChecked());
}
