/*
 * Checks the card page of the main form: that its layout loads as stored, that faults in a layout
 * are reported, and that lists, jumper drawings and popups agree. Each test builds its own form,
 * so no state passes from one to the next. The CardPage tests mostly compare the loaded components
 * with literal values, while the OptionBindings tests change one side, a list or a drawing, and
 * read the other. In both termination lists and the other two, entry 0 matches the drawing as
 * stored and entry 1 the other setting, which is why the indexes 0 and 1 recur throughout.
 */
#include <gtest/gtest.h>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTest>

#include "app/mainform.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/boardimage.h"
#include "setupctrls/kitlayout.h"
#include "setupctrls/panels/radiopanel.h"
#include "setupctrls/panels/threejumper.h"
#include "setupctrls/panels/twojumper.h"
#include "tests/unit/testsupport.h"
#include "toolkit/application.h"
#include "toolkit/layoutclasses.h"
#include "toolkit/messagebox.h"

namespace {

// One expected circle, kept as plain literals so that the table needs neither a form nor a running
// application. The title carries the ampersand of its mnemonic, while the spoken name has none and
// adds the jumper and, except for the clock, the port.
struct CircleRow {
    const char* name;
    QRect geometry;
    const char* panel;
    const char* title;
    const char* spoken; // what a screen reader names it
};

// The order is part of the expectation: row i is compared with the i-th circle on the board, so
// the numbers in the names do not run in sequence. A circle added here also needs the literal 9
// changed in the tests that count or walk the circles.
const CircleRow kCircles[] = {
    {"ProtocolHighlight3",
     {120, 205, 23, 14},
     "ProtocolPanel",
     "&Communication Protocol",
     "Communication Protocol: RS-422 jumper, port 1"},
    {"ProtocolHighlight1",
     {552, 177, 14, 22},
     "ProtocolPanel",
     "&Communication Protocol",
     "Communication Protocol: RS485-A jumper near the right edge, port 1"},
    {"TermoutHighlight1",
     {112, 232, 14, 22},
     "TermoutPanel",
     "&Output Termination",
     "Output Termination: LDO jumper, port 2"},
    {"TerminHighlight1",
     {131, 232, 22, 14},
     "TerminateInPanel",
     "&Input Termination",
     "Input Termination: LDI jumper, port 2"},
    {"ClockHighlight",
     {510, 130, 32, 14},
     "ClockPanel",
     "Clock &Rate",
     "Clock Rate: clock jumper (X1 / X4) near the top right"},
    {"TermoutHighlight0",
     {112, 135, 14, 22},
     "TermoutPanel",
     "&Output Termination",
     "Output Termination: LDO jumper, port 1"},
    {"TerminHighlight0",
     {131, 135, 22, 14},
     "TerminateInPanel",
     "&Input Termination",
     "Input Termination: LDI jumper, port 1"},
    {"ProtocolHighlight0",
     {567, 177, 14, 22},
     "ProtocolPanel",
     "&Communication Protocol",
     "Communication Protocol: RS485-B jumper near the right edge, port 2"},
    {"ProtocolHighlight2",
     {119, 299, 23, 14},
     "ProtocolPanel",
     "&Communication Protocol",
     "Communication Protocol: RS-422 jumper, port 2"},
};

// Looks only at direct children of the board image and keeps the order of children(), which is the
// order they were added in as long as none is raised or lowered. The tests take that for the
// stored order. The form still owns the circles, so the list must not be used after the form is
// gone.
QList<TBoardHighlight*> CirclesOf(const TMainForm& form) {
    QList<TBoardHighlight*> circles;
    for (QObject* child : form.BoardImage1()->children())
        if (auto* circle = qobject_cast<TBoardHighlight*>(child))
            circles << circle;
    return circles;
}

} // namespace

// The load error is asserted first and printed, because the checks after it mean little on a page
// that is only partly built.
TEST(CardPage, LoadsWithoutErrorAndKeepsThePanelsOffTheMainWindow) {
    TMainForm form;
    ASSERT_TRUE(form.LayoutError().isEmpty()) << form.LayoutError().toStdString();
    EXPECT_EQ(form.BoardImage1()->First(), form.ProtocolHighlight3());
    // isHidden() asks whether the panel itself is hidden. The form is not shown in this test, so
    // isVisible() would be false for a wrongly shown panel too and would prove nothing.
    for (TRadioPanel* panel :
         {form.ClockPanel(), form.TerminateInPanel(), form.TermoutPanel(), form.ProtocolPanel()}) {
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
        EXPECT_EQ(panel->parentWidget(), form.ClientArea());
        EXPECT_EQ(panel->BevelOuter(), bvNone);
        EXPECT_FALSE(panel->RadioEnabled());
    }
    // QRect takes x, y, width and height, so the clock panel starts at 397, 102 in the client area
    // and is 228 wide and 68 high.
    EXPECT_EQ(form.ClockPanel()->geometry(), QRect(397, 102, 228, 68));
    EXPECT_EQ(form.TerminateInPanel()->geometry(), QRect(8, 440, 227, 66));
    EXPECT_EQ(form.TermoutPanel()->geometry(), QRect(8, 248, 225, 65));
    EXPECT_EQ(form.ProtocolPanel()->geometry(), QRect(488, 384, 241, 89));
}

TEST(CardPage, CirclesInStoredOrderWithTheirPlacesTitlesAndPanels) {
    TMainForm form;
    const QList<TBoardHighlight*> circles = CirclesOf(form);
    // Stops the test on a wrong count, since the loop below indexes both the list and the table
    // from 0 to 8.
    ASSERT_EQ(circles.size(), 9);
    for (int i = 0; i < 9; ++i) {
        const CircleRow& row = kCircles[i];
        TBoardHighlight* circle = circles[i];
        EXPECT_EQ(circle->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(circle->geometry(), row.geometry) << row.name;
        EXPECT_EQ(circle->Title(), QString::fromLatin1(row.title)) << row.name;
        // Asserted because the next check calls through the pointer. Several circles share one
        // panel, for example four of them the ProtocolPanel, so the panel is told by its name and
        // not by the row.
        ASSERT_NE(circle->RadioPanel(), nullptr) << row.name;
        EXPECT_EQ(circle->RadioPanel()->objectName(), QString::fromLatin1(row.panel));
        EXPECT_EQ(circle->HighlightType(), htSettings);
        EXPECT_TRUE(circle->CreatePopup());
        EXPECT_EQ(circle->accessibleName(), QString::fromLatin1(row.spoken));
    }
}

// Each label names the drawing beside it (its buddy), and the drawing is named after it.
TEST(CardPage, LabelsNameTheirDrawings) {
    TMainForm form;
    // Label13, Label14 and Label1 share the clock drawing, so several labels may have one buddy.
    // This is why the accessible name of that drawing, checked further down, joins three captions
    // in "X1/X4/COM jumper".
    const std::pair<const char*, QWidget*> buddies[] = {
        {"Label13", form.ClockJumper()},   {"Label14", form.ClockJumper()},
        {"Label1", form.ClockJumper()},    {"Label22", form.TerminateInJumper()},
        {"Label21", form.TermoutJumper()}, {"Label19", form._422Jumper()},
        {"Label20", form._485Jumper()}};
    for (const auto& [name, drawing] : buddies) {
        const auto* label = form.findChild<tk::TLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->buddy(), drawing) << name;
    }
    const std::pair<QWidget*, const char*> names[] = {{form.ClockJumper(), "X1/X4/COM jumper"},
                                                      {form.TerminateInJumper(), "LDI jumper"},
                                                      {form.TermoutJumper(), "LDO jumper"},
                                                      {form._422Jumper(), "RS422 jumper"},
                                                      {form._485Jumper(), "RS485-A jumper"}};
    // The name is asked for through the accessibility interface, the way a screen reader gets it,
    // so a name that is set but not passed on would fail here.
    for (const auto& [drawing, name] : names)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(drawing)->text(QAccessible::Name),
                  QString::fromLatin1(name));
    // The drawing is untouched since loading, so this is the wording of its stored state, jsLeft:
    // the shunt joins X1 to the middle pin.
    EXPECT_EQ(form.ClockJumper()->StateText(), QStringLiteral("shunt on X1 and middle pin"));
}

// Shown and active, the page has no circle focused; Tab walks the nine circles in stored
// order and Shift+Tab walks back.
TEST(CardPage, NoCircleHasTheFocusAtStartAndTabWalksThemInStoredOrder) {
    TMainForm form;
    tk::TApplication::Instance().SetOnIdle(nullptr); // no help window to take the activation
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The cast gives null both when nothing has the focus and when another kind of widget has it,
    // so the check fails only if a circle is focused.
    EXPECT_EQ(qobject_cast<TBoardHighlight*>(QApplication::focusWidget()), nullptr);

    const QList<TBoardHighlight*> circles = CirclesOf(form);
    ASSERT_EQ(circles.size(), 9);
    for (TBoardHighlight* circle : circles) {
        // The key goes to whatever has the focus at that moment, so each step depends on the one
        // before. The first Tab leaves the starting widget for circles[0], the second leaves
        // circles[0] for circles[1], and so on. The circle reached this way must not be lit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), circle) << circle->objectName().toStdString();
        EXPECT_FALSE(circle->Lit());
    }
    // Nine Tabs have left the focus on circles[8], so one step back must land on circles[7].
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), circles[7]);
}

TEST(CardPage, TextsItemsAndStoredStatesAsStored) {
    TMainForm form;
    EXPECT_EQ(form.ProtocolPanel()->Lines().size(), 3);
    // The blank line between the two paragraphs is an entry of its own, which is why three lines
    // are expected and the RS-485 text is at index 2.
    EXPECT_EQ(form.ProtocolPanel()->Lines()[1], QString());
    EXPECT_TRUE(form.ProtocolPanel()->Lines()[2].startsWith(QStringLiteral("The RS-485 jumpers")));
    EXPECT_EQ(form.TermoutPanel()->Lines(),
              QStringList{
                  QStringLiteral("Set these jumpers to select port termination in RS-485 mode.")});
    EXPECT_EQ(form.ClockBox()->Items(), (QStringList{QStringLiteral("X1"), QStringLiteral("X4")}));
    EXPECT_EQ(form.ProtocolBox()->Items(),
              (QStringList{QStringLiteral("RS-485"), QStringLiteral("RS-422")}));
    // Both termination lists hold the same entries in the same order, so index 0 means a closed
    // jumper and index 1 an open one in the binding tests below.
    const QStringList onOff{QStringLiteral("Termination on"), QStringLiteral("Termination off")};
    EXPECT_EQ(form.TermoutBox()->Items(), onOff);
    EXPECT_EQ(form.TerminateInBox()->Items(), onOff);
    for (tk::TComboBox* box :
         {form.ClockBox(), form.ProtocolBox(), form.TermoutBox(), form.TerminateInBox()}) {
        // After loading no entry is selected, although the drawings already show the first one.
        // The lists catch up only when a panel is entered, its popup is shown, a drawing is
        // clicked or an entry is chosen.
        EXPECT_EQ(box->ItemIndex(), -1) << box->objectName().toStdString();
        EXPECT_EQ(box->Style(), tk::csDropDownList);
    }
    EXPECT_EQ(form.Label14()->Caption(), QStringLiteral("X4"));
    EXPECT_EQ(form.Label14()->Alignment(), tk::taRightJustify);
    EXPECT_EQ(form.Label20()->Caption(), QStringLiteral("RS485-A"));

    // The stored drawings are those of item 0.
    EXPECT_EQ(form.ClockJumper()->JumperState(), jsLeft);
    EXPECT_TRUE(form.ClockJumper()->AllowOpen());
    // Exactly one of the two protocol jumpers is closed. RS-485 closed with RS-422 open is entry 0
    // of the protocol list.
    EXPECT_TRUE(form._485Jumper()->Closed());
    EXPECT_FALSE(form._422Jumper()->Closed());
    EXPECT_TRUE(form.TermoutJumper()->Closed());
    EXPECT_TRUE(form.TerminateInJumper()->Closed());
    EXPECT_EQ(form.TermoutJumper()->Orientation(), otLeft);
    EXPECT_EQ(form.TermoutJumper()->size(), QSize(18, 34)); // the turned size, kept
}

// Spoils one place of the real page text per case and loads the result into a plain form,
// expecting the error to name the wrong property, component or handler.
TEST(CardPage, ABrokenLayoutNamesWhatIsWrong) {
    QFile file(QStringLiteral(":/cardpage.layout"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"Closed = true", "Shut = true", "unknown property Shut of TerminateInJumper"},
        {"First = ProtocolHighlight3", "First = ProtocolHighlight9",
         "unknown component ProtocolHighlight9"},
        {"OnChange = ClockBoxChange", "OnChange = ClockBoxChanged",
         "unknown handler ClockBoxChanged"},
    };
    // Each case builds a new root, registry and handler table, so nothing registered or created
    // for one case can hide the fault of the next.
    for (const auto& c : cases) {
        QString broken = page;
        broken.replace(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        // If the page text no longer held the words to be replaced, the case would load an intact
        // page. This reports the outdated case itself rather than a missing error message.
        ASSERT_NE(broken, page) << c.from;
        const tk::LayoutParseResult parsed = tk::ParseLayout(broken);
        // The spoiled text must still parse, which shows that the fault is one of meaning, found
        // while loading, and not one of syntax.
        ASSERT_TRUE(parsed.ok());
        tk::TForm root;
        tk::LayoutRegistry registry;
        tk::RegisterToolkitClasses(registry);
        RegisterKitClasses(registry);
        // The root here is a plain TForm, so OnCreate has to be registered for that class. The
        // setter ignores the handler it is given, so the event is accepted but has no effect.
        registry.AddEvent(QStringLiteral("TForm"), QStringLiteral("OnCreate"),
                          [](QObject*, tk::TNotifyEvent) {});
        tk::LayoutHandlers handlers;
        // A handler name missing from this list would itself be reported as unknown and could hide
        // the expected fault. ClockBoxChange is present and ClockBoxChanged is not, and the third
        // case rests on that difference.
        for (const char* name : {"FormCreate",
                                 "Exit2Click",
                                 "Howtousethisprogram1Click",
                                 "TechnicalSupport1Click",
                                 "ClockBoxChange",
                                 "ClockJumperClick",
                                 "ClockPanelEnter",
                                 "ProtocolBoxChange",
                                 "_422JumperClick",
                                 "_485JumperClick",
                                 "ProtocolPanelEnter",
                                 "TermoutBoxChange",
                                 "TerminateInBoxChange",
                                 "TermoutJumperClick",
                                 "TerminateInJumperClick",
                                 "TerminateInPanelEnter",
                                 "TermoutPanelEnter",
                                 "ClockPanelPopupShow",
                                 "ProtocolPanelPopupShow",
                                 "TerminateInPanelPopupShow",
                                 "TermoutPanelPopupShow"})
            handlers.insert(QString::fromLatin1(name), [](QObject*) {});
        // The declared class of the root is changed to match the plain form being filled. This
        // comes after the parse above, so the text has to be parsed a second time for loading.
        broken.replace(QStringLiteral("MainForm: TMainForm"), QStringLiteral("MainForm: TForm"));
        const QString error =
            tk::LoadLayout(tk::ParseLayout(broken).root, &root, registry, handlers);
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.message)))
            << c.to << " gave: " << error.toStdString();
    }
}

// The user's choice in a list is Qt's `activated`; a click on a drawing is the jumper's Click.
namespace {

// Setting the index from code does not emit activated, which Qt keeps for the user's own choice,
// so it is emitted by hand. The index is set first because a handler that reads the box must find
// the new entry.
void choose(tk::TComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

// Tests both directions: a choice in the list must move the shunt, and a click on the drawing must
// select the matching entry.
TEST(OptionBindings, ClockListAndDrawingFollowEachOther) {
    TMainForm form;
    choose(form.ClockBox(), 1);
    EXPECT_EQ(form.ClockJumper()->JumperState(), jsRight);
    choose(form.ClockBox(), 0);
    EXPECT_EQ(form.ClockJumper()->JumperState(), jsLeft);

    // Clicks alternate X1 and X4; the open state never stays.
    const struct {
        TJumperState state;
        int item;
    } clicks[] = {{jsRight, 1}, {jsLeft, 0}, {jsRight, 1}, {jsLeft, 0}};
    // The choice of entry 0 just above left the shunt at jsLeft, so the first click must give
    // jsRight and entry 1. The drawing is stored with AllowOpen true, so it could also stop at the
    // open state, and four clicks in a row show that it does not.
    for (const auto& c : clicks) {
        form.ClockJumper()->Click();
        EXPECT_EQ(form.ClockJumper()->JumperState(), c.state);
        EXPECT_EQ(form.ClockBox()->ItemIndex(), c.item);
    }
}

TEST(OptionBindings, ProtocolJumpersStayComplementary) {
    TMainForm form;
    TTwoJumper* j422 = form._422Jumper();
    TTwoJumper* j485 = form._485Jumper();
    choose(form.ProtocolBox(), 1);
    EXPECT_TRUE(j422->Closed());
    EXPECT_FALSE(j485->Closed());
    choose(form.ProtocolBox(), 0);
    EXPECT_FALSE(j422->Closed());
    EXPECT_TRUE(j485->Closed());

    // Clicking either jumper switches the pair. From RS-422 open, a click on j422 closes it and
    // selects entry 1, and a second click goes back to 0. Then j485 is closed, so a click opens
    // it, which closes j422 and selects entry 1 again.
    const struct {
        TTwoJumper* clicked;
        bool closed422;
        int item;
    } clicks[] = {{j422, true, 1}, {j422, false, 0}, {j485, true, 1}, {j485, false, 0}};
    for (const auto& c : clicks) {
        c.clicked->Click();
        EXPECT_EQ(j422->Closed(), c.closed422);
        // The expected state of j485 is not listed in the rows, because it has to be the opposite
        // of j422 after each click.
        EXPECT_NE(j485->Closed(), j422->Closed());
        EXPECT_EQ(form.ProtocolBox()->ItemIndex(), c.item);
    }
}

TEST(OptionBindings, TerminationListsAndDrawingsFollowEachOther) {
    TMainForm form;
    const struct {
        tk::TComboBox* box;
        TTwoJumper* jumper;
    } pairs[] = {{form.TermoutBox(), form.TermoutJumper()},
                 {form.TerminateInBox(), form.TerminateInJumper()}};
    // Each pair goes through a full circle: list to open, click to closed, click to open, list to
    // closed. A binding that works in one direction only fails at one of these steps.
    for (const auto& p : pairs) {
        choose(p.box, 1);
        EXPECT_FALSE(p.jumper->Closed());
        p.jumper->Click(); // closing the open jumper selects "Termination on"
        EXPECT_TRUE(p.jumper->Closed());
        EXPECT_EQ(p.box->ItemIndex(), 0);
        p.jumper->Click();
        EXPECT_EQ(p.box->ItemIndex(), 1);
        choose(p.box, 0);
        EXPECT_TRUE(p.jumper->Closed());
    }
}

// Entering a panel selects the entry its drawing shows, never contradicting it, and leaves
// the drawing alone.
TEST(OptionBindings, EnteringAPanelShowsTheEntryOfTheDrawing) {
    TMainForm form;
    const struct {
        TRadioPanel* panel;
        tk::TComboBox* box;
        // Puts the drawing at its second entry through its setters rather than by a click. For the
        // protocol both jumpers must be set, or the pair would show no valid choice. The functions
        // hold the form by reference and are called only while it exists.
        std::function<void()> setSecond;
    } panels[] = {
        {form.ClockPanel(), form.ClockBox(), [&] { form.ClockJumper()->SetJumperState(jsRight); }},
        {form.ProtocolPanel(), form.ProtocolBox(),
         [&] {
             form._422Jumper()->SetClosed(true);
             form._485Jumper()->SetClosed(false);
         }},
        {form.TermoutPanel(), form.TermoutBox(), [&] { form.TermoutJumper()->SetClosed(false); }},
        {form.TerminateInPanel(), form.TerminateInBox(),
         [&] { form.TerminateInJumper()->SetClosed(false); }},
    };
    for (const auto& p : panels) {
        // An empty handler would throw when called on the next line, so its presence is asserted
        // first.
        ASSERT_TRUE(p.panel->OnEnter());
        // The handler is called directly with its panel as the sender, so this test needs no shown
        // window and no focus.
        p.panel->OnEnter()(p.panel);
        EXPECT_EQ(p.box->ItemIndex(), 0) << p.panel->objectName().toStdString();
        p.setSecond();
        // The list is emptied before the second entry, so the 1 expected below must be worked out
        // from the drawing and cannot be a value the list already held.
        p.box->SetItemIndex(-1);
        p.panel->OnEnter()(p.panel);
        EXPECT_EQ(p.box->ItemIndex(), 1) << p.panel->objectName().toStdString();
    }
    // The handlers have run since the drawings were changed, so these checks show that entering a
    // panel did not move them back.
    EXPECT_EQ(form.ClockJumper()->JumperState(), jsRight);
    EXPECT_TRUE(form._422Jumper()->Closed());
}

TEST(OptionBindings, FocusMovingIntoAPanelInItsPopupRunsTheEnterHandler) {
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(testsupport::WaitFor([&] { return form.HasPainted(); }));
    form.ClockPanel()->SetOnPopupShow({}); // only the focus entering can set the list
    // The list is still at -1 and the drawing now shows its second entry. With the popup handler
    // removed, index 1 can only come from the enter handler once the focus arrives.
    form.ClockJumper()->SetJumperState(jsRight);
    // Passes the mouse-enter message straight to the circle, so the test does not depend on where
    // the real pointer is.
    tk::TMessage enter{tk::CM_MOUSEENTER, 0, 0, 0};
    form.ClockHighlight()->CMMouseEnter(enter);
    // The focus may reach the panel only after the call has returned and events have run, so the
    // index is polled and not read once.
    EXPECT_TRUE(testsupport::WaitFor([&] { return form.ClockBox()->ItemIndex() == 1; }));
    EXPECT_EQ(form.ClockJumper()->JumperState(), jsRight);
    // The keys reach the list at once, and the labels keep fitting their captions in the popup.
    EXPECT_EQ(QApplication::focusWidget(), form.ClockBox());
    // The label must be exactly as wide as "COM" is in its current font, so a popup that changed
    // the font without refitting the label would fail.
    EXPECT_EQ(form.Label1()->width(), form.Label1()->fontMetrics().horizontalAdvance("COM"));
}

// A popup shown without the focus entering its panel (the window manager keeps it elsewhere:
// the enter handlers never run) still shows in its list the entry its drawing shows.
TEST(OptionBindings, APopupShownWithoutTheFocusShowsTheEntryOfTheDrawing) {
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(testsupport::WaitFor([&] { return form.HasPainted(); }));
    const struct {
        TBoardHighlight* circle;
        TRadioPanel* panel;
        tk::TComboBox* box;
        std::function<void()> setSecond;
    } popups[] = {
        {form.ClockHighlight(), form.ClockPanel(), form.ClockBox(),
         [&] { form.ClockJumper()->SetJumperState(jsRight); }},
        {form.ProtocolHighlight3(), form.ProtocolPanel(), form.ProtocolBox(),
         [&] {
             form._422Jumper()->SetClosed(true);
             form._485Jumper()->SetClosed(false);
         }},
        {form.findChild<TBoardHighlight*>("TermoutHighlight1"), form.TermoutPanel(),
         form.TermoutBox(), [&] { form.TermoutJumper()->SetClosed(false); }},
        {form.findChild<TBoardHighlight*>("TerminHighlight1"), form.TerminateInPanel(),
         form.TerminateInBox(), [&] { form.TerminateInJumper()->SetClosed(false); }},
    };
    for (const auto& p : popups) {
        const std::string name = p.panel->objectName().toStdString();
        // Removing the enter handler gives the same result as a focus that never arrives. The
        // popup's own show handler must then fill the list, the reverse of the test above.
        p.panel->SetOnEnter({});
        // First showing, the drawing at its stored (first) entry.
        p.circle->Enter(false);
        EXPECT_EQ(p.box->ItemIndex(), 0) << name;
        // The popup is closed so that the next Enter shows it anew, and so that it is not left
        // open when the next circle has its turn.
        p.circle->Popup()->Close();
        // Shown again after the drawing changed.
        p.setSecond();
        // The list still holds 0 from the first showing, so getting 1 proves that it is brought up
        // to date each time and not just once.
        p.circle->Enter(false);
        EXPECT_EQ(p.box->ItemIndex(), 1) << name;
        p.circle->Popup()->Close();
    }
}

// A photograph that cannot be decoded is reported in a message box; the page goes on with an
// empty board image.
TEST(CardPage, AnUnreadablePhotographIsReportedAndThePageGoesOn) {
    QStringList shown;
    // Held in an optional so that the answering can be ended with reset() before the scope closes.
    // The function writes to shown by reference, so shown is declared first and outlives it.
    std::optional<tk::ScopedMessageBoxAnswer> answers(std::in_place,
                                                      [&](const tk::TMessageBoxRequest& request) {
                                                          shown << request.text;
                                                          return tk::IDOK;
                                                      });
    tk::LayoutRegistry registry;
    tk::RegisterToolkitClasses(registry);
    RegisterKitClasses(registry);
    // The picture names a resource that exists but holds layout text, so opening it works and
    // decoding fails. Stretch comes after it to show that later properties are still applied.
    const tk::LayoutParseResult parsed = tk::ParseLayout(QStringLiteral(
        "Page: TForm {\n  Board: TBoardImage {\n    Picture = \":/cardpage.layout\"\n"
        "    Stretch = true\n  }\n}\n"));
    ASSERT_TRUE(parsed.ok());
    tk::TForm page;
    const QString error = tk::LoadLayout(parsed.root, &page, registry, {});
    answers.reset();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // Exactly one message is expected, and the assertion also guards the access to shown[0] below.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("The card photograph could not be shown")));
    auto* board = page.findChild<TBoardImage*>(QStringLiteral("Board"));
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->Picture()->HasGraphic());
    EXPECT_TRUE(board->Stretch());
}
