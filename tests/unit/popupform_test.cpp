#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QWindow>

#include "tests/unit/highlightfixture.h"
#include "toolkit/combobox.h"

using highlighttest::AllPopups;
using highlighttest::Message;
using highlighttest::Page;

namespace {

struct ClockPage : Page {
    TRadioPanel* panel = AddPanel("ClockPanel", QRect(397, 102, 228, 68));
    TBoardHighlight* circle =
        AddCircle("ClockHighlight", {510, 130, 32, 14}, QStringLiteral("Clock &Rate"), panel);

    TPopupForm* Open() {
        Enter(circle);
        return circle->Popup();
    }
};

QRect GeometryOf(const QWidget* popup, const char* name) {
    const auto* child = popup->findChild<QWidget*>(QString::fromLatin1(name));
    return child != nullptr ? child->geometry() : QRect();
}

} // namespace

TEST_F(ClockPage, PopupIsBuiltAroundThePanelWithTheControlsBelowIt) {
    panel->SetLines({QStringLiteral("first line"), QStringLiteral("second line")});
    panel->SetFinalAnchors(tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
    ShowAndPaint();
    TPopupForm* popup = Open();
    ASSERT_NE(popup, nullptr);

    EXPECT_EQ(popup->windowTitle(), QStringLiteral("Clock Rate"));
    EXPECT_EQ(popup->Tag(), 1);
    EXPECT_TRUE(popup->isWindow());
    EXPECT_EQ(popup->parentWidget(), circle); // owned by the circle, a window of its own
    EXPECT_EQ(popup->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(popup->Highlight(), circle);
    EXPECT_TRUE(popup->isVisible());

    // Client 228 x (68 + 58 + 51); the outer size is also the minimum size.
    EXPECT_EQ(popup->size(), QSize(228, 177));
    EXPECT_EQ(popup->ClientArea()->geometry(), QRect(0, 0, 228, 177));
    EXPECT_EQ(popup->minimumSize(), QSize(228, 177));
    EXPECT_EQ(panel->parentWidget(), popup->ClientArea());
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 228, 68));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->InPopup());
    EXPECT_EQ(panel->Anchors(), tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
    EXPECT_EQ(panel->PopupMemo(), popup->Memo());

    EXPECT_EQ(GeometryOf(popup, "StatusMemo"), QRect(6, 69, 216, 58));
    EXPECT_EQ(GeometryOf(popup, "PreviousButton"), QRect(6, 133, 58, 25));
    EXPECT_EQ(GeometryOf(popup, "NextButton"), QRect(85, 133, 58, 25));
    EXPECT_EQ(GeometryOf(popup, "DoneButton"), QRect(164, 133, 58, 25));
    EXPECT_EQ(GeometryOf(popup, "PopupStatus"), QRect(0, 158, 228, 19));
    EXPECT_EQ(popup->StatusBar(), popup->findChild<QStatusBar*>(QStringLiteral("PopupStatus")));
    EXPECT_EQ(popup->PreviousButton()->text(), QStringLiteral("&Previous"));
    EXPECT_EQ(popup->NextButton()->text(), QStringLiteral("&Next"));
    EXPECT_EQ(popup->DoneButton()->text(), QStringLiteral("&Done"));
    EXPECT_TRUE(popup->Memo()->isReadOnly());
    EXPECT_EQ(popup->Memo()->toPlainText(), QStringLiteral("first line\nsecond line"));
    EXPECT_EQ(popup->accessibleDescription(), QStringLiteral("first line\nsecond line"));
    EXPECT_EQ(popup->focusWidget(), panel);

    // Enlarging the popup lets the memo grow; buttons and status bar follow the bottom edge.
    popup->resize(300, 250);
    testsupport::FlushPaints();
    EXPECT_EQ(GeometryOf(popup, "StatusMemo"), QRect(6, 69, 288, 131));
    EXPECT_EQ(GeometryOf(popup, "PreviousButton"), QRect(6, 206, 58, 25));
    EXPECT_EQ(GeometryOf(popup, "NextButton").top(), 206);
    EXPECT_EQ(GeometryOf(popup, "DoneButton"), QRect(236, 206, 58, 25));
    EXPECT_EQ(GeometryOf(popup, "PopupStatus"), QRect(0, 231, 300, 19));
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 300, 141));
}

// The memo of a popup just built shows its text from the top, laid out at the memo's own width:
// the same pixels as the text set again on the shown popup.
TEST_F(ClockPage, TheNewPopupsMemoShowsItsTextAsSetOnTheShownPopup) {
    panel->SetLines({QStringLiteral("Set the jumper over the left and middle pins for the slower "
                                    "clock, over the middle and right pins for the faster one."),
                     QString(), QStringLiteral("Both ports run from the same clock.")});
    ShowAndPaint();
    TPopupForm* popup = Open();
    ASSERT_NE(popup, nullptr);
    testsupport::FlushPaints();
    QPlainTextEdit* memo = popup->Memo();
    const QImage first = memo->viewport()->grab().toImage();
    memo->setPlainText(memo->toPlainText());
    testsupport::FlushPaints();
    testsupport::ExpectSameImage(memo->viewport()->grab().toImage(), first,
                                 QStringLiteral("new-popup-memo"));
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
}

// The popup opens at the panel's stored place, shifted by as far as the board has moved since
// its first paint: the board saved at 142, 106 and now at 212, 80 puts a panel stored at
// 397, 102 at 467, 76.
TEST_F(ClockPage, PopupFollowsTheBoardsMoveSinceItsFirstPaint) {
    ShowAndPaint();
    ASSERT_EQ(board->SavedLeft(), 142);
    ASSERT_EQ(board->SavedTop(), 106);
    board->move(212, 80);
    TPopupForm* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->OuterRect().topLeft(), QPoint(467, 76));
}

// The primary screen is 1280 x 1024.
TEST_F(Page, PopupIsKeptOnTheScreen) {
    struct Case {
        QPoint stored;
        QPoint expected;
    };
    const Case cases[] = {
        {{1200, 102}, {1280 - 228, 102}}, // right edge pulled back onto the screen
        {{-50, -20}, {0, 0}},             // a negative start becomes 0
        {{397, 900}, {397, 1024 - 177}},  // bottom edge pulled back
        {{1052, 847}, {1052, 847}},       // exactly on the edges: unchanged
    };
    int n = 0;
    ShowAndPaint();
    for (const Case& c : cases) {
        const QByteArray name = "Panel" + QByteArray::number(++n);
        TRadioPanel* panel = AddPanel(name.constData(), QRect(c.stored, QSize(228, 68)));
        TBoardHighlight* circle =
            AddCircle(name.constData(), {10 * n, 10, 10, 10}, QString::fromLatin1(name), panel);
        Enter(circle);
        ASSERT_NE(circle->Popup(), nullptr);
        EXPECT_EQ(circle->Popup()->OuterRect().topLeft(), c.expected) << name.constData();
    }
}

TEST_F(Page, WithoutAPanelThePopupHasItsMinimumSizeBelowTheBoard) {
    TBoardHighlight* circle = AddCircle("Bare", {10, 10, 20, 20}, QStringLiteral("Bare"));
    ShowAndPaint();
    Enter(circle);
    TPopupForm* popup = circle->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->OuterRect(), QRect(142, 106 + 440 + 38, 194, 141));
    EXPECT_EQ(popup->minimumSize(), QSize(194, 141));
    EXPECT_EQ(GeometryOf(popup, "StatusMemo"), QRect(6, 33, 182, 58));
    EXPECT_TRUE(popup->Memo()->toPlainText().isEmpty());
    EXPECT_EQ(popup->focusWidget(), popup->DoneButton());
}

// Only popup windows are searched for the group's popup: a window of another kind with the
// same caption and Tag (the main window "Setup", Tag 0) does not keep an options group
// titled "Setup" from getting its popup.
TEST_F(Page, AnotherWindowWithTheSameCaptionAndTagDoesNotBlockThePopup) {
    form.setWindowTitle(QStringLiteral("Setup"));
    form.SetTag(0);
    TBoardHighlight* circle =
        AddCircle("Options", {10, 10, 20, 20}, QStringLiteral("&Setup"), nullptr, htOptions);
    ShowAndPaint();
    Enter(circle);
    ASSERT_NE(circle->Popup(), nullptr);
    EXPECT_TRUE(circle->Popup()->isVisible());
    EXPECT_EQ(circle->Popup()->windowTitle(), QStringLiteral("Setup"));
    EXPECT_EQ(circle->Popup()->Tag(), 0);
}

// One popup per group, built once and then only shown and hidden: the second member finds
// the first member's popup even while it is hidden.
TEST_F(Page, APopupIsBuiltOncePerGroup) {
    TRadioPanel* panel = AddPanel("TermoutPanel", QRect(8, 248, 225, 65));
    TBoardHighlight* a =
        AddCircle("TermoutHighlight1", {112, 232, 14, 22}, QStringLiteral("&Out"), panel);
    TBoardHighlight* b =
        AddCircle("TermoutHighlight0", {112, 135, 14, 22}, QStringLiteral("&Out"), panel);
    ShowAndPaint();
    Enter(a);
    TPopupForm* popup = a->Popup();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 3; ++i) {
        Leave(a);
        EXPECT_FALSE(popup->isVisible());
        Enter(b);
        EXPECT_TRUE(popup->isVisible());
    }
    EXPECT_EQ(AllPopups(), QList<TPopupForm*>{popup});
    EXPECT_EQ(b->Popup(), nullptr);
    EXPECT_EQ(panel->parentWidget(), popup->ClientArea());
}

// "Done" and the close box both close: the popup hides and the group goes dark. The popup keeps
// its native window, so the next showing creates none.
TEST_F(ClockPage, DoneAndTheCloseBoxOnlyHideThePopup) {
    ShowAndPaint();
    TPopupForm* first = Open();
    ASSERT_NE(first, nullptr);
    const WId nativeWindow = first->winId();
    for (int way = 0; way < 3; ++way) {
        TPopupForm* popup = Open();
        ASSERT_EQ(popup, first);
        circle->Click();
        EXPECT_TRUE(circle->Pinned());
        if (way == 0)
            QTest::mouseClick(popup->DoneButton(), Qt::LeftButton);
        else if (way == 1)
            popup->Close();
        else
            EXPECT_FALSE(popup->windowHandle()->close()); // the close box: hidden, not closed
        EXPECT_FALSE(popup->isVisible()) << way;
        EXPECT_FALSE(circle->Lit()) << way;
        EXPECT_FALSE(popup->CloseOnLeave());
        EXPECT_EQ(circle->Popup(), popup); // kept for the next showing
        ASSERT_NE(popup->windowHandle()->handle(), nullptr) << way;
        EXPECT_EQ(popup->winId(), nativeWindow) << way;
    }
    EXPECT_EQ(Open()->winId(), nativeWindow);
}

TEST_F(ClockPage, ActivationReachesTheCircleAndThePanelsHandlers) {
    QStringList calls;
    panel->SetOnActivate([&](QObject*) { calls.append(QStringLiteral("activate")); });
    panel->SetOnDeactivate([&](QObject*) { calls.append(QStringLiteral("deactivate")); });
    ShowAndPaint();
    TPopupForm* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->activateWindow();
    ASSERT_TRUE(testsupport::WaitFor([&] { return circle->PopupActive(); }));
    EXPECT_EQ(&circle->CurrentLook(), &circle->GlintBitmap());
    form.activateWindow();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !circle->PopupActive(); }));
    EXPECT_EQ(calls.first(), QStringLiteral("activate"));
    EXPECT_EQ(calls.last(), QStringLiteral("deactivate"));

    tk::TMessage message = Message(tk::WM_ACTIVATE, 1);
    message.Result = 7;
    popup->WMActivate(message);
    EXPECT_EQ(message.Result, 0);
    EXPECT_TRUE(circle->PopupActive());
}

// "Done" clicked in an inactive popup: the window manager's activation of the popup may come
// after the click hid it. The hidden popup must not count as active, and once shown again
// while the system still counts it active, it does.
TEST_F(ClockPage, ActivationOfAHiddenPopupIsReportedOnlyWhenItShowsAgain) {
    ShowAndPaint();
    TPopupForm* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Close();
    ASSERT_FALSE(popup->isVisible());
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(popup, &activate);
    EXPECT_FALSE(circle->PopupActive());
    EXPECT_EQ(&circle->CurrentLook(), &circle->DimBitmap());

    QApplication::setActiveWindow(popup); // as the late activation left it
    ASSERT_TRUE(popup->isActiveWindow());
    popup->show();
    EXPECT_TRUE(circle->PopupActive());
    EXPECT_EQ(&circle->CurrentLook(), &circle->BrightBitmap()); // active, the pointer away
}

// The panel's OnEnter fires when the focus comes into it from outside, from another control of
// the popup or from another window, and OnExit when it leaves; moving within it says nothing.
TEST_F(ClockPage, ThePanelHearsTheFocusComingInAndLeaving) {
    auto* first = new QLineEdit(panel);
    auto* second = new QLineEdit(panel);
    second->move(0, 30);
    QStringList log;
    panel->SetOnEnter([&](QObject* sender) {
        EXPECT_EQ(sender, panel);
        log.append(QStringLiteral("enter"));
    });
    panel->SetOnExit([&](QObject* sender) {
        EXPECT_EQ(sender, panel);
        log.append(QStringLiteral("exit"));
    });
    ShowAndPaint();
    TPopupForm* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(testsupport::WaitFor([&] { return first->hasFocus(); }));
    EXPECT_EQ(log, QStringList({QStringLiteral("enter")})); // the popup focuses the panel

    second->setFocus();              // within the panel
    popup->DoneButton()->setFocus(); // out, to the popup's own button
    first->setFocus();               // in again
    form.activateWindow();           // another window
    ASSERT_TRUE(testsupport::WaitFor([&] { return !popup->isActiveWindow(); }));
    popup->activateWindow(); // back, the focus still in the panel
    ASSERT_TRUE(testsupport::WaitFor([&] { return popup->isActiveWindow(); }));
    EXPECT_EQ(log,
              QStringList({QStringLiteral("enter"), QStringLiteral("exit"), QStringLiteral("enter"),
                           QStringLiteral("exit"), QStringLiteral("enter")}));
}

// A list holding the focus moves it out as the popup is destroyed with its circle: the
// half-destroyed panel must not hear of it.
TEST_F(ClockPage, DestroyingThePopupReportsNoFocusLeaving) {
    auto* list = new tk::TComboBox(panel);
    list->addItems({QStringLiteral("X1"), QStringLiteral("X4")});
    bool destroying = false;
    int exits = 0;
    panel->SetOnExit([&](QObject*) { exits += destroying ? 1 : 0; });
    ShowAndPaint();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(testsupport::WaitFor([&] { return list->hasFocus(); }));

    destroying = true;
    delete circle;
    EXPECT_EQ(exits, 0);
}

// Where a popup opens, worked by hand from the stored places, then kept on a 1280 x 1024
// screen.
TEST(PopupPlacement, OriginFollowsTheBoardAndTheFrameIsKeptOnTheScreen) {
    struct Origin {
        const char* name;
        TPopupPlace place;
        QPoint expected;
    };
    const QRect moved(212, 80, 600, 440);
    const QRect stayed(142, 106, 600, 440);
    const QPoint saved(142, 106);
    const QPoint panel(397, 102);
    const Origin origins[] = {
        {"board moved since its first paint", {moved, saved, panel}, {467, 76}},
        {"board where it first stood", {stayed, saved, panel}, panel},
        {"parent is no board image", {moved, std::nullopt, panel}, {212, 80}},
        {"no panel: below the board", {stayed, saved, std::nullopt}, {142, 106 + 440 + 38}},
        {"no parent", {std::nullopt, std::nullopt, panel}, {0, 0}},
        {"no parent and no panel", {}, {0, 0}},
    };
    for (const Origin& o : origins)
        EXPECT_EQ(PopupOrigin(o.place), o.expected) << o.name;

    struct Clamp {
        QRect frame;
        QPoint expected;
    };
    const QSize screen(1280, 1024);
    const Clamp clamps[] = {
        {{1200, 102, 228, 177}, {1052, 102}}, // right edge pulled back
        {{-50, -20, 228, 177}, {0, 0}},       // a negative start becomes 0
        {{397, 900, 228, 177}, {397, 847}},   // bottom edge pulled back
        {{1052, 847, 228, 177}, {1052, 847}}, // exactly on the edges: unchanged
        {{10, -5, 1300, 177}, {-20, 0}},      // wider than the screen: its right edge wins
    };
    for (const Clamp& c : clamps)
        EXPECT_EQ(KeepPopupOnScreen(c.frame, screen), c.expected) << c.frame.x() << c.frame.y();
}
