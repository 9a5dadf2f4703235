#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>

#include "setupctrls/board/shadering.h"
#include "tests/unit/highlightfixture.h"
#include "toolkit/jpegdecoder.h"

using highlighttest::AllPopups;
using highlighttest::Message;
using highlighttest::Page;
using highlighttest::SolidPicture;

namespace {

const QString kProtocol = QStringLiteral("&Communication Protocol");

// Compares whole images; on a mismatch the actual picture is saved for a person to look at.
void ExpectSameImage(const QImage& actual, const QImage& expected, const QString& name) {
    ASSERT_EQ(actual.size(), expected.size());
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < e.height(); ++y)
        for (int x = 0; x < e.width(); ++x)
            if (a.pixel(x, y) != e.pixel(x, y)) {
                const QString path = testsupport::SaveArtifact(actual, name);
                FAIL() << "first difference at " << x << "," << y << "; saved "
                       << path.toStdString();
            }
}

// The union of the areas a widget was asked to paint.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget* watched) { watched->installEventFilter(this); }
    QRegion area;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            area += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Counts the window activations and deactivations a widget hears.
class ActivationCounter : public QObject {
public:
    explicit ActivationCounter(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
            ++count;
        return false;
    }
};

QImage Shaded(QImage image, float alpha, tk::TColor color, bool glint) {
    ShadeRing(image, image.width() - 1, image.height() - 1, alpha, color, glint);
    return image;
}

// The four protocol circles of the card page, two other groups, and one protocol circle of
// another kind.
struct ProtocolPage : Page {
    TRadioPanel* protocolPanel = AddPanel("ProtocolPanel", QRect(488, 384, 241, 89));
    TRadioPanel* clockPanel = AddPanel("ClockPanel", QRect(397, 102, 228, 68));
    TBoardHighlight* p3 =
        AddCircle("ProtocolHighlight3", {120, 205, 23, 14}, kProtocol, protocolPanel);
    TBoardHighlight* p1 =
        AddCircle("ProtocolHighlight1", {552, 177, 14, 22}, kProtocol, protocolPanel);
    TBoardHighlight* clock =
        AddCircle("ClockHighlight", {510, 130, 32, 14}, QStringLiteral("Clock &Rate"), clockPanel);
    TBoardHighlight* p0 =
        AddCircle("ProtocolHighlight0", {567, 177, 14, 22}, kProtocol, protocolPanel);
    TBoardHighlight* p2 =
        AddCircle("ProtocolHighlight2", {119, 299, 23, 14}, kProtocol, protocolPanel);
    TBoardHighlight* info =
        AddCircle("ProtocolInfo", {300, 300, 20, 20}, kProtocol, nullptr, htOptions);

    QList<TBoardHighlight*> Protocol() const { return {p3, p1, p0, p2}; }
};

} // namespace

TEST(BoardHighlight, CreateGivesAYellowCircleWithTheDocumentedDefaults) {
    TBoardHighlight circle;
    EXPECT_EQ(circle.size(), QSize(65, 65));
    EXPECT_EQ(circle.HighlightType(), htSettings);
    EXPECT_TRUE(circle.CreatePopup());
    EXPECT_FALSE(circle.Lit());
    EXPECT_FALSE(circle.Pinned());
    EXPECT_FALSE(circle.PopupActive());
    EXPECT_FALSE(circle.BitmapsBuilt());
    EXPECT_EQ(circle.Popup(), nullptr);
    EXPECT_EQ(circle.MainMenu(), nullptr);
    EXPECT_EQ(circle.RadioPanel(), nullptr);
    EXPECT_TRUE(circle.Title().isEmpty());

    // Published properties go through their setters.
    EXPECT_TRUE(circle.setProperty("HighlightType", QVariant::fromValue(htOptions)));
    EXPECT_EQ(circle.HighlightType(), htOptions);
    EXPECT_TRUE(circle.setProperty("Title", QStringLiteral("Clock &Rate")));
    EXPECT_EQ(circle.PlainTitle(), QStringLiteral("Clock Rate"));
    EXPECT_EQ(circle.IdentTitle(), QStringLiteral("ClockRate"));
}

TEST(BoardHighlight, TitleIsStrippedAndReducedToAnIdentifier) {
    struct Case {
        const char* title;
        const char* plain;
        const char* ident;
    };
    const Case cases[] = {
        {"&Communication Protocol", "Communication Protocol", "CommunicationProtocol"},
        {"Clock &Rate", "Clock Rate", "ClockRate"},
        {"&Output Termination", "Output Termination", "OutputTermination"},
        {"&&", "", ""},
        {"A&&B", "AB", "AB"},
        {"_ok9", "_ok9", "_ok9"},
        {"9 &lives-2", "9 lives-2", "lives2"},
        {"&1 2", "1 2", ""},
    };
    for (const Case& c : cases) {
        TBoardHighlight circle;
        circle.SetTitle(QString::fromLatin1(c.title));
        EXPECT_EQ(circle.PlainTitle(), QString::fromLatin1(c.plain)) << c.title;
        EXPECT_EQ(circle.IdentTitle(), QString::fromLatin1(c.ident)) << c.title;
    }
}

// A translated title is shown; the identifier, which names the menu entries, comes from the
// title as the page stores it, and follows it when only that changes.
TEST(BoardHighlight, TheIdentifierComesFromTheUntranslatedTitle) {
    TBoardHighlight circle;
    circle.SetTitle(QStringLiteral("&Kommunikationsprotokoll"),
                    QStringLiteral("&Communication Protocol"));
    EXPECT_EQ(circle.Title(), QStringLiteral("&Kommunikationsprotokoll"));
    EXPECT_EQ(circle.PlainTitle(), QStringLiteral("Kommunikationsprotokoll"));
    EXPECT_EQ(circle.IdentTitle(), QStringLiteral("CommunicationProtocol"));
    circle.SetTitle(QStringLiteral("&Kommunikationsprotokoll"), QStringLiteral("Protocol"));
    EXPECT_EQ(circle.IdentTitle(), QStringLiteral("Protocol"));
}

// The looks are what the board itself drew under the circle, tinted: a sibling that overlaps
// the circle is not part of the capture.
TEST_F(Page, FirstPaintCapturesTheBoardWithoutItsChildrenIntoTheThreeLooks) {
    tk::TPicture picture;
    const QImage photo = testsupport::CoordinatePicture(600, 440);
    picture.SetGraphic(photo);
    board->SetPicture(picture);
    TBoardHighlight* circle = AddCircle("Circle", {40, 30, 33, 21}, QStringLiteral("X"));
    auto* sibling = new QLabel(board);
    sibling->setGeometry(30, 20, 20, 20);
    sibling->setAutoFillBackground(true);
    sibling->setStyleSheet(QStringLiteral("background: red"));
    sibling->lower();

    ShowAndPaint();
    ASSERT_TRUE(circle->BitmapsBuilt());
    const QImage under = photo.copy(40, 30, 33, 21);
    const tk::TColor yellow = tk::RGB(255, 255, 0);
    ExpectSameImage(circle->DimBitmap(), Shaded(under, 0.5f, yellow, false), "dim.png");
    ExpectSameImage(circle->BrightBitmap(), Shaded(under, 0.75f, yellow, false), "bright.png");
    ExpectSameImage(circle->GlintBitmap(), Shaded(under, 1.0f, yellow, true), "glint.png");
    // Paint copies the chosen look in one block.
    ExpectSameImage(circle->grab().toImage(), circle->DimBitmap(), "painted-dim.png");
}

// What the board draws under a circle, rendered, and tinted as a look.
QImage RenderedLook(QWidget* board, const QRect& place, float alpha, bool glint) {
    QImage under(place.size(), QImage::Format_RGB32);
    under.fill(Qt::black);
    board->render(&under, QPoint(), QRegion(place), QWidget::DrawWindowBackground);
    return Shaded(under, alpha, tk::RGB(255, 255, 0), glint);
}

// The looks come out the same whether taken from the photograph (drawn 1:1) or rendered (a
// picture stretched to twice its size): for the card photograph under the page's nine circles,
// and for circles that reach past a picture drawn smaller than the board.
TEST_F(Page, LooksEqualWhatTheBoardDrawsUnderTheCircle) {
    const QImage photo =
        tk::DecodeJpeg(testsupport::ReadSourceFile(QStringLiteral("assets/card-photo.jpg"))).image;
    ASSERT_FALSE(photo.isNull());
    const QRect places[] = {{120, 205, 23, 14}, {552, 177, 14, 22}, {112, 232, 14, 22},
                            {131, 232, 22, 14}, {510, 130, 32, 14}, {112, 135, 14, 22},
                            {131, 135, 22, 14}, {567, 177, 14, 22}, {119, 299, 23, 14}};
    struct Setting {
        QImage picture;
        bool stretch;
    };
    const Setting settings[] = {
        {photo, true}, {photo.scaled(300, 220), true}, {photo.copy(0, 0, 530, 300), false}};
    for (const Setting& setting : settings) {
        tk::TPicture picture;
        picture.SetGraphic(setting.picture);
        board->SetPicture(picture);
        board->SetStretch(setting.stretch);
        QList<TBoardHighlight*> circles;
        for (const QRect& place : places) {
            circles.append(AddCircle("Circle", place, QStringLiteral("X")));
            circles.back()->show(); // the board may be shown already
        }
        ShowAndPaint();
        for (TBoardHighlight* circle : circles) {
            ASSERT_TRUE(circle->BitmapsBuilt());
            const QRect place = circle->geometry();
            ExpectSameImage(circle->DimBitmap(), RenderedLook(board, place, 0.5f, false),
                            "photo-dim.png");
            ExpectSameImage(circle->BrightBitmap(), RenderedLook(board, place, 0.75f, false),
                            "photo-bright.png");
            ExpectSameImage(circle->GlintBitmap(), RenderedLook(board, place, 1.0f, true),
                            "photo-glint.png");
            delete circle;
        }
    }
}

// A circle whose looks cover it is drawn alone, the board not painted under it; grown past its
// looks, it lets the board show where they do not reach (here where a moved circle was).
TEST_F(Page, AGrownCircleShowsTheBoardWhereItsLooksDoNotReach) {
    TBoardHighlight* grown = AddCircle("Grown", {10, 10, 10, 10}, QStringLiteral("G"));
    TBoardHighlight* moved = AddCircle("Moved", {20, 10, 10, 10}, QStringLiteral("M"));
    ShowAndPaint();
    const auto shown = [this](const QRect& area) {
        testsupport::FlushPaints();
        return form.screen()
            ->grabWindow(form.winId())
            .toImage()
            .copy(area.translated(board->mapTo(&form, QPoint())));
    };
    ASSERT_NE(shown(moved->geometry()), SolidPicture(10, 10, qRgb(0, 0, 0)))
        << "the moved circle's ring must show before it moves";
    EXPECT_TRUE(grown->testAttribute(Qt::WA_OpaquePaintEvent));

    moved->move(300, 300);
    grown->resize(20, 10);
    testsupport::ExpectSameImage(shown(QRect(20, 10, 10, 10)), SolidPicture(10, 10, qRgb(0, 0, 0)),
                                 QStringLiteral("grown-circle"));
}

TEST_F(Page, LookFollowsLitAndPopupActiveAndTheColourStaysAfterTheFirstPaint) {
    TBoardHighlight* circle = AddCircle("Circle", {10, 10, 21, 21}, QStringLiteral("X"));
    circle->SetCreatePopup(false);
    ShowAndPaint();
    const QImage dim = circle->DimBitmap();
    EXPECT_NE(dim, circle->BrightBitmap());
    EXPECT_NE(dim, circle->GlintBitmap());

    struct Case {
        bool lit;
        bool active;
        const QImage* look;
    };
    const Case cases[] = {{false, false, &circle->DimBitmap()},
                          {true, false, &circle->BrightBitmap()},
                          {false, true, &circle->BrightBitmap()},
                          {true, true, &circle->GlintBitmap()}};
    for (const Case& c : cases) {
        if (c.lit)
            Enter(circle);
        else
            circle->Unlight();
        circle->SetPopupActive(c.active, false);
        testsupport::FlushPaints();
        EXPECT_EQ(&circle->CurrentLook(), c.look) << c.lit << c.active;
        ExpectSameImage(circle->grab().toImage(), *c.look, "look.png");
    }

    // A type changed after the first paint changes no pixel.
    circle->SetHighlightType(htCalibration);
    circle->Unlight();
    circle->SetPopupActive(false, false);
    testsupport::FlushPaints();
    EXPECT_EQ(circle->DimBitmap(), dim);
    ExpectSameImage(circle->grab().toImage(), dim, "retyped.png");
}

TEST_F(ProtocolPage, EnteringOneMemberLightsTheWholeGroupAndShowsOnePopup) {
    ShowAndPaint();
    Enter(p0);
    for (TBoardHighlight* member : Protocol())
        EXPECT_TRUE(member->Lit()) << member->objectName().toStdString();
    EXPECT_FALSE(clock->Lit());
    EXPECT_FALSE(info->Lit()); // same title, other kind
    ASSERT_EQ(AllPopups().size(), 1);
    EXPECT_EQ(AllPopups().front()->Highlight(), p0);
    EXPECT_TRUE(p0->Popup()->isVisible());
    for (TBoardHighlight* member : {p3, p1, p2})
        EXPECT_EQ(member->Popup(), nullptr);
}

TEST_F(ProtocolPage, PassOnNeverRecurses) {
    ShowAndPaint();
    // Entered with the pass-on flag, a member lights alone.
    tk::TMessage passed = Message(tk::CM_MOUSEENTER, TBoardHighlight::kPassedOn);
    p1->CMMouseEnter(passed);
    EXPECT_TRUE(p1->Lit());
    EXPECT_FALSE(p3->Lit());
    EXPECT_FALSE(p0->Lit());

    // A second enter while lit does nothing and is not passed on.
    tk::TMessage again = Message(tk::CM_MOUSEENTER);
    p1->CMMouseEnter(again);
    EXPECT_FALSE(p3->Lit());
    EXPECT_FALSE(p0->Lit());

    // Leaving with the flag acts on that member alone.
    cursor = QPoint(5, 5);
    tk::TMessage leave = Message(tk::CM_MOUSELEAVE, TBoardHighlight::kPassedOn);
    p1->CMMouseLeave(leave);
    EXPECT_FALSE(p1->Lit()); // its own popup closed and unlit the group
    EXPECT_FALSE(p1->Popup()->isVisible());
}

// Leaving a circle: outside the popup closes it; into the popup pins it until the popup is
// left; a pinned popup stays.
TEST_F(ProtocolPage, LeavingClosesOrPinsThePopup) {
    ShowAndPaint();
    Enter(p3);
    TPopupForm* popup = p3->Popup();
    ASSERT_NE(popup, nullptr);

    cursor = popup->OuterRect().bottomRight() + QPoint(1, 1); // right/bottom edges are outside
    Leave(p1);
    EXPECT_FALSE(popup->isVisible());
    for (TBoardHighlight* member : Protocol())
        EXPECT_FALSE(member->Lit());

    Enter(p2);
    EXPECT_TRUE(popup->isVisible());
    cursor = popup->OuterRect().topLeft(); // left/top edges are inside
    Leave(p2);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(p3->Pinned());
    EXPECT_TRUE(popup->CloseOnLeave());
    for (TBoardHighlight* member : Protocol())
        EXPECT_TRUE(member->Lit());

    // Moving over the popup's own controls keeps it; leaving its rectangle closes it.
    cursor = popup->OuterRect().center();
    LeavePopup(popup);
    EXPECT_TRUE(popup->isVisible());
    cursor = QPoint(popup->OuterRect().right() + 1, popup->OuterRect().top());
    LeavePopup(popup);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->CloseOnLeave());
    EXPECT_FALSE(p2->Lit());

    // Shown again it is unpinned; a click pins it and leaving then leaves it open.
    Enter(p1);
    EXPECT_FALSE(p3->Pinned());
    p1->Click();
    EXPECT_TRUE(p3->Pinned());
    cursor = QPoint(5, 5);
    Leave(p1);
    EXPECT_TRUE(popup->isVisible());
    for (TBoardHighlight* member : Protocol())
        EXPECT_TRUE(member->Lit());
    // A popup not pinned with close-on-leave stays when its own rectangle is left.
    LeavePopup(popup);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(ProtocolPage, MouseReleaseInsideClicksAndFiresOnClickFirst) {
    ShowAndPaint();
    QList<bool> pinnedAtClick;
    p3->SetOnClick([&](QObject* sender) {
        EXPECT_EQ(sender, p3);
        pinnedAtClick.append(p3->Pinned());
    });
    Enter(p3);
    QTest::mousePress(p3, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(p3, Qt::LeftButton, {}, QPoint(30, 5)); // outside: no click
    EXPECT_TRUE(pinnedAtClick.isEmpty());
    QTest::mouseClick(p3, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(pinnedAtClick.size(), 1);
    EXPECT_FALSE(pinnedAtClick.front());
    EXPECT_TRUE(p3->Pinned());
}

// Each raise moves a circle to the end of the child list; the members end above every other
// child in their previous order, with the popup's own circle just below them.
TEST_F(ProtocolPage, ActivationBringsTheGroupToTheFrontInOrder) {
    // Qt's raise() moves a widget to the end of its parent's children.
    clock->raise();
    EXPECT_EQ(board->children().last(), clock);

    const auto circles = [this] {
        QStringList names;
        for (QObject* child : board->children())
            if (qobject_cast<TBoardHighlight*>(child) != nullptr)
                names.append(child->objectName());
        return names;
    };
    ASSERT_EQ(circles(),
              QStringList({"ProtocolHighlight3", "ProtocolHighlight1", "ProtocolHighlight0",
                           "ProtocolHighlight2", "ProtocolInfo", "ClockHighlight"}));
    p1->SetPopupActive(true, true);
    EXPECT_EQ(circles(),
              QStringList({"ProtocolInfo", "ClockHighlight", "ProtocolHighlight1",
                           "ProtocolHighlight3", "ProtocolHighlight0", "ProtocolHighlight2"}));
    for (TBoardHighlight* member : Protocol())
        EXPECT_TRUE(member->PopupActive());
    EXPECT_FALSE(clock->PopupActive());
    EXPECT_FALSE(info->PopupActive());

    // Activated again, and from another member: each time the same rule, whether the group is
    // at the front already or another circle came forward in between.
    const struct {
        TBoardHighlight* raisedBefore;
        TBoardHighlight* from;
        bool value;
        QStringList order;
    } again[] = {
        {nullptr,
         p1,
         false,
         {"ProtocolInfo", "ClockHighlight", "ProtocolHighlight1", "ProtocolHighlight3",
          "ProtocolHighlight0", "ProtocolHighlight2"}},
        {nullptr,
         p0,
         true,
         {"ProtocolInfo", "ClockHighlight", "ProtocolHighlight0", "ProtocolHighlight1",
          "ProtocolHighlight3", "ProtocolHighlight2"}},
        {clock,
         p0,
         true,
         {"ProtocolInfo", "ClockHighlight", "ProtocolHighlight0", "ProtocolHighlight1",
          "ProtocolHighlight3", "ProtocolHighlight2"}},
        {p3,
         p0,
         true,
         {"ProtocolInfo", "ClockHighlight", "ProtocolHighlight0", "ProtocolHighlight1",
          "ProtocolHighlight2", "ProtocolHighlight3"}},
    };
    for (const auto& step : again) {
        if (step.raisedBefore != nullptr)
            step.raisedBefore->raise();
        step.from->SetPopupActive(step.value, true);
        EXPECT_EQ(circles(), step.order) << step.from->objectName().toStdString();
        for (TBoardHighlight* member : Protocol())
            EXPECT_EQ(member->PopupActive(), step.value);
    }
}

TEST_F(ProtocolPage, PopupActivationGivesTheLitGroupTheGlintLook) {
    ShowAndPaint();
    Enter(p1);
    TPopupForm* popup = p1->Popup();
    ASSERT_NE(popup, nullptr);
    tk::TMessage active = Message(tk::WM_ACTIVATE, 1);
    popup->WMActivate(active);
    for (TBoardHighlight* member : Protocol())
        EXPECT_EQ(&member->CurrentLook(), &member->GlintBitmap());
    tk::TMessage inactive = Message(tk::WM_ACTIVATE, tk::WA_INACTIVE);
    popup->WMActivate(inactive);
    for (TBoardHighlight* member : Protocol())
        EXPECT_EQ(&member->CurrentLook(), &member->BrightBitmap());

    // The window system's activation reaches the circles the same way.
    popup->activateWindow();
    ASSERT_TRUE(testsupport::WaitFor([&] { return p3->PopupActive(); }));
    form.activateWindow();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !p3->PopupActive(); }));
}
// The popup's activation and deactivation change the looks of its group's circles only. The
// main window, its client area, the board (which holds the focus and shows no sign of it) and
// the other circles draw nothing that depends on which window is active: the board repaints
// only under the group's circles, the other circles not at all (on a board of many circles
// that would be all of them at every hover). Nor do the circles hear of the activation, which
// every widget would weigh against its palette; another child of the board still does, also
// one that came after the first activation.
TEST_F(ProtocolPage, ActivationRepaintsOnlyTheCirclesWhoseLookChanges) {
    auto* other = new QWidget(board);
    other->setGeometry(0, 0, 10, 10);
    ShowAndPaint();
    ASSERT_TRUE(board->hasFocus());
    Enter(p1);
    TPopupForm* popup = p1->Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(testsupport::WaitFor([&] { return p1->PopupActive(); }));
    testsupport::FlushPaints();

    testsupport::PaintCounter formPaints(&form);
    testsupport::PaintCounter clientPaints(form.ClientArea());
    PaintedArea boardArea(board);
    testsupport::PaintCounter clockPaints(clock);
    testsupport::PaintCounter infoPaints(info);
    testsupport::PaintCounter memberPaints(p3);
    ActivationCounter circleHears(clock);
    ActivationCounter otherHears(other);
    for (int round = 0; round < 2; ++round) {
        form.activateWindow();
        ASSERT_TRUE(testsupport::WaitFor([&] { return !p1->PopupActive(); }));
        testsupport::FlushPaints();
        popup->activateWindow();
        ASSERT_TRUE(testsupport::WaitFor([&] { return p1->PopupActive(); }));
        testsupport::FlushPaints();
    }
    EXPECT_EQ(form.focusWidget(), board);
    EXPECT_EQ(formPaints.count, 0);
    EXPECT_EQ(clientPaints.count, 0);
    QRegion group;
    for (const TBoardHighlight* member : Protocol())
        group += member->geometry();
    EXPECT_EQ(boardArea.area.subtracted(group), QRegion()) << "painted beyond the group";
    EXPECT_EQ(clockPaints.count, 0);
    EXPECT_EQ(infoPaints.count, 0);
    EXPECT_EQ(memberPaints.count, 4); // bright, glint, bright, glint: once each
    EXPECT_EQ(circleHears.count, 0);
    EXPECT_EQ(otherHears.count, 4);

    // A child that comes later hears it too, and one that has gone is not asked.
    auto* later = new QWidget(board);
    later->setGeometry(0, 20, 10, 10);
    later->show();
    ActivationCounter laterHears(later);
    delete other;
    form.activateWindow();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !p1->PopupActive(); }));
    EXPECT_EQ(laterHears.count, 1);
    EXPECT_EQ(circleHears.count, 0);
}

TEST_F(ProtocolPage, APanelOfAnotherGroupIsRefusedSilently) {
    p3->SetRadioPanel(clockPanel);
    EXPECT_EQ(p3->RadioPanel(), protocolPanel);
    // Within the group the panel may be shared; a member can also unlink.
    p1->SetRadioPanel(nullptr);
    EXPECT_EQ(p1->RadioPanel(), nullptr);
    p1->SetRadioPanel(protocolPanel);
    EXPECT_EQ(p1->RadioPanel(), protocolPanel);
    // Not even a circle of the same title but another kind may take it.
    info->SetRadioPanel(protocolPanel);
    EXPECT_EQ(info->RadioPanel(), nullptr);
    // A circle without a parent has no one to share with.
    TBoardHighlight loose;
    loose.SetRadioPanel(clockPanel);
    EXPECT_EQ(loose.RadioPanel(), clockPanel);
}

// With no popup anywhere in its group, nothing would ever unlight a circle: leaving does.
TEST_F(Page, AGroupWithoutAPopupUnlightsWhenLeft) {
    TBoardHighlight* a = AddCircle("A", {10, 10, 20, 20}, QStringLiteral("Info"));
    TBoardHighlight* b = AddCircle("B", {40, 10, 20, 20}, QStringLiteral("Info"));
    a->SetCreatePopup(false);
    b->SetCreatePopup(false);
    ShowAndPaint();
    Enter(a);
    EXPECT_TRUE(a->Lit());
    EXPECT_TRUE(b->Lit());
    EXPECT_TRUE(AllPopups().isEmpty());
    Leave(b);
    EXPECT_FALSE(a->Lit());
    EXPECT_FALSE(b->Lit());
}

namespace {

class TDerivedBoard : public TBoardImage {
    Q_OBJECT
};

} // namespace

// A board image of a derived class forms no groups.
TEST(BoardHighlightParent, OnlyAnExactBoardImageFormsGroups) {
    TDerivedBoard board;
    auto* a = new TBoardHighlight(&board);
    auto* b = new TBoardHighlight(&board);
    a->SetCreatePopup(false);
    b->SetCreatePopup(false);
    tk::TMessage enter = Message(tk::CM_MOUSEENTER);
    a->CMMouseEnter(enter);
    EXPECT_TRUE(a->Lit());
    EXPECT_FALSE(b->Lit());
}

TEST_F(ProtocolPage, ShowFirstHighlightOpensTheFirstCirclesPopupPinned) {
    ShowAndPaint();
    tk::TMessage message = Message(TBoardImage::WM_SHOWFIRSTHIGHLIGHT);
    board->Dispatch(message); // no First: nothing happens
    EXPECT_TRUE(AllPopups().isEmpty());

    board->SetFirst(p3);
    cursor = QPoint(5, 5);
    board->Dispatch(message);
    ASSERT_NE(p3->Popup(), nullptr);
    EXPECT_TRUE(p3->Popup()->isVisible());
    EXPECT_TRUE(p3->Pinned());
    for (TBoardHighlight* member : Protocol())
        EXPECT_TRUE(member->Lit());
}

#include "boardhighlight_test.moc"
