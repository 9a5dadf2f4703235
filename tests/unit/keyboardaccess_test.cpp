// The page without a mouse and without sight: the circles' focus outline, their keys, the
// popup's Escape, and what the accessibility interfaces tell a screen reader.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "setupctrls/board/focusoutline.h"
#include "setupctrls/panels/threejumper.h"
#include "setupctrls/panels/twojumper.h"
#include "tests/unit/highlightfixture.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"

using highlighttest::AllPopups;
using highlighttest::Page;
using testsupport::WindowFixture;

namespace {

constexpr QRgb kGrey = qRgb(90, 90, 90);
constexpr QRgb kB = qRgb(0, 0, 0);
constexpr QRgb kW = qRgb(255, 255, 255);

QImage Outlined(QImage image) {
    DrawFocusOutline(image);
    return image;
}

// Two circles of different groups over a photograph, in a window that has the keyboard.
struct FocusPage : Page {
    TRadioPanel* clockPanel = AddPanel("ClockPanel", QRect(397, 102, 228, 68));
    TBoardHighlight* first = AddCircle("ProtocolHighlight3", {120, 205, 23, 14},
                                       QStringLiteral("&Communication Protocol"));
    TBoardHighlight* clock =
        AddCircle("ClockHighlight", {510, 130, 32, 14}, QStringLiteral("Clock &Rate"), clockPanel);

    void SetUp() override {
        tk::TPicture picture;
        picture.SetGraphic(testsupport::CoordinatePicture(600, 440));
        board->SetPicture(picture);
        ShowAndPaint();
        Activate();
    }

    void Activate() {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void Focus(TBoardHighlight* circle) {
        Activate();
        circle->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(testsupport::WaitFor([circle] { return circle->hasFocus(); }));
        testsupport::FlushPaints();
    }
};

} // namespace

TEST(FocusOutline, DotsAlternateAlongTheEdgeAndLeaveTheInsideAlone) {
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(kGrey);
    DrawFocusOutline(image);
    const QRgb expected[3][5] = {
        {kB, kW, kB, kW, kB}, {kW, kGrey, kGrey, kGrey, kW}, {kB, kW, kB, kW, kB}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(image.pixel(x, y), expected[y][x]) << x << "," << y;

    QImage empty;
    DrawFocusOutline(empty); // nothing to draw on, nothing fails
    EXPECT_TRUE(empty.isNull());
}

// At a device pixel ratio of 2 the outline is two device pixels thick with dots two pixels
// long: the picture at ratio 1, every pixel doubled.
TEST(FocusOutline, AtRatioTwoIsTheOutlineOfRatioOneInDoublePixels) {
    QImage image(10, 6, QImage::Format_RGB32);
    image.fill(kGrey);
    DrawFocusOutline(image, 2);
    QImage small(5, 3, QImage::Format_RGB32);
    small.fill(kGrey);
    DrawFocusOutline(small);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(image.pixel(x, y), small.pixel(x / 2, y / 2)) << x << "," << y;
}

// The focused circle shows its resting look with the outline over it, and nothing else
// changes: it does not light, no popup opens, and the other circle's picture stays as it was.
TEST_F(FocusPage, FocusAddsOnlyTheOutlineToTheFocusedCircle) {
    const QImage firstAtRest = first->grab().toImage();
    const QImage clockAtRest = clock->grab().toImage();
    testsupport::ExpectSameImage(firstAtRest, first->DimBitmap(), "first-at-rest");

    Focus(first);
    testsupport::ExpectSameImage(first->grab().toImage(), Outlined(first->DimBitmap()),
                                 "first-focused");
    EXPECT_NE(first->grab().toImage().convertToFormat(QImage::Format_RGB32),
              firstAtRest.convertToFormat(QImage::Format_RGB32));
    testsupport::ExpectSameImage(clock->grab().toImage(), clockAtRest, "clock-unfocused");
    EXPECT_FALSE(first->Lit());
    EXPECT_TRUE(AllPopups().isEmpty());

    Focus(clock);
    testsupport::ExpectSameImage(first->grab().toImage(), firstAtRest, "first-after-focus");
    testsupport::ExpectSameImage(clock->grab().toImage(), Outlined(clock->DimBitmap()),
                                 "clock-focused");
}

TEST_F(FocusPage, TabWalksTheCirclesInStoredOrderAndAClickDoesNotFocus) {
    board->setFocus();
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), clock);
    QTest::keyClick(&form, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(clock->focusPolicy(), Qt::TabFocus);
}

// Enter, the keypad's Enter and Space press the circle: its popup opens pinned with the focus
// on the list; Escape in the popup does what "Done" does.
TEST_F(FocusPage, KeysPressTheCircleAndEscapeClosesThePopup) {
    auto* list = new QComboBox(clockPanel);
    list->addItems({QStringLiteral("X1"), QStringLiteral("X4")});
    const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    for (const int key : keys) {
        Focus(clock);
        QTest::keyClick(clock, static_cast<Qt::Key>(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        TPopupForm* popup = clock->Popup();
        ASSERT_NE(popup, nullptr) << key;
        EXPECT_TRUE(popup->isVisible()) << key;
        EXPECT_TRUE(clock->Pinned()) << key;
        EXPECT_TRUE(clock->Lit()) << key;
        EXPECT_TRUE(clock->Group()->Entry() == nullptr || clock->Group()->Entry()->isChecked());
        ASSERT_TRUE(testsupport::WaitFor([&] { return QApplication::focusWidget() == list; }));

        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible()) << key;
        EXPECT_FALSE(clock->Lit()) << key;
    }
    // A key with a modifier, or any other key, leaves the circle alone.
    Focus(clock);
    QTest::keyClick(clock, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(clock, Qt::Key_A);
    EXPECT_FALSE(clock->Popup()->isVisible());
    EXPECT_FALSE(clock->Lit());
}

TEST_F(FocusPage, ACircleIsAButtonNamedAfterItsOptionMarksAndPort) {
    first->SetMarks(QStringLiteral("RS-422 jumper"));
    first->SetPort(1);
    clock->SetMarks(QStringLiteral("clock jumper"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(first);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name),
              QStringLiteral("Communication Protocol: RS-422 jumper, port 1"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(clock)->text(QAccessible::Name),
              QStringLiteral("Clock Rate: clock jumper"));
    EXPECT_TRUE(button->state().focusable);

    // A screen reader's press does what the keys do.
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(clock)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_NE(clock->Popup(), nullptr);
    EXPECT_TRUE(clock->Popup()->isVisible());
    EXPECT_TRUE(clock->Pinned());
}

// The list is named after the option, the popup's description is the panel's text, and the
// empty status bar is left out of what a screen reader sees.
TEST_F(FocusPage, PopupNamesItsListDescribesItselfAndHidesTheStatusBar) {
    auto* list = new QComboBox(clockPanel);
    clockPanel->SetLines({QStringLiteral("A crystal"), QStringLiteral("oscillator.")});
    clock->Press();
    TPopupForm* popup = clock->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Clock Rate"));
    QLabel* label = nullptr; // Linux takes a list's label from a label whose buddy it is
    for (QLabel* candidate : clockPanel->findChildren<QLabel*>())
        if (candidate->buddy() == list)
            label = candidate;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Clock Rate"));
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(popup)->text(QAccessible::Description),
              QStringLiteral("A crystal\noscillator."));

    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(popup->ClientArea());
    ASSERT_NE(client, nullptr);
    QList<QObject*> exposed;
    for (int i = 0; i < client->childCount(); ++i)
        exposed << client->child(i)->object();
    EXPECT_FALSE(exposed.contains(popup->StatusBar()));
    EXPECT_TRUE(exposed.contains(clockPanel));
    EXPECT_TRUE(exposed.contains(popup->Memo()));
    EXPECT_TRUE(exposed.contains(popup->DoneButton()));
    for (int i = 0; i < client->childCount(); ++i)
        EXPECT_EQ(client->indexOfChild(client->child(i)), i);
    EXPECT_EQ(client->indexOfChild(QAccessible::queryAccessibleInterface(popup->StatusBar())), -1);

    // Each button has an accelerator.
    for (QPushButton* button : {popup->PreviousButton(), popup->NextButton(), popup->DoneButton()})
        EXPECT_TRUE(button->text().startsWith(QLatin1Char('&'))) << button->text().toStdString();
}

namespace {

QString Said(QWidget* widget, QAccessible::Text what) {
    return QAccessible::queryAccessibleInterface(widget)->text(what);
}

} // namespace

// A drawn jumper is a button named after the labels that name it; its description is its
// state in words. (That each change is announced over AT-SPI is seen end to end.)
TEST(JumperAccessibility, NamedAfterItsLabelsDescribedByItsState) {
    QWidget panel;
    auto* two = new TTwoJumper(&panel);
    auto* three = new TThreeJumper(&panel);
    auto* unnamed = new TThreeJumper(&panel);
    const std::pair<const char*, QWidget*> labels[] = {
        {"RS422", two}, {"X1", three}, {"X4", three}, {"C&OM", three}};
    for (const auto& [caption, buddy] : labels) {
        auto* label = new tk::TLabel(&panel);
        label->SetCaption(QString::fromLatin1(caption));
        label->SetFocusControl(buddy);
        EXPECT_EQ(label->buddy(), buddy);
    }
    three->SetEndPinNames({QStringLiteral("X1"), QStringLiteral("X4")});
    three->SetJumperState(jsLeft);

    EXPECT_EQ(QAccessible::queryAccessibleInterface(two)->role(), QAccessible::Button);
    EXPECT_EQ(Said(two, QAccessible::Name), QStringLiteral("RS422 jumper"));
    EXPECT_EQ(Said(three, QAccessible::Name), QStringLiteral("X1/X4/COM jumper"));
    EXPECT_EQ(Said(unnamed, QAccessible::Name), QStringLiteral("jumper"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(two)->relations(QAccessible::Label).size(), 1);

    struct Case {
        std::function<void()> change;
        QWidget* jumper;
        const char* said;
    };
    const Case cases[] = {
        {[&] { two->SetClosed(true); }, two, "fitted"},
        {[&] { two->Click(); }, two, "open"},
        {[&] { three->SetJumperState(jsRight); }, three, "shunt on middle pin and X4"},
        {[&] { three->Click(); }, three, "open"},
        {[&] { three->Click(); }, three, "shunt on X1 and middle pin"},
        {[&] { unnamed->SetJumperState(jsRight); }, unnamed, "shunt on middle pin and right pin"},
        {[&] { unnamed->SetJumperState(jsLeft); }, unnamed, "shunt on left pin and middle pin"},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Said(c.jumper, QAccessible::Description), QString::fromLatin1(c.said));
    }
}

// The read-only text shows the focus: a caret the keys move, and a dotted outline along the
// edge of its text area while it has the focus (the text itself starts inside the margin).
TEST_F(WindowFixture, AReadOnlyMemoShowsItsFocus) {
    auto* memo = new tk::TMemo(&window);
    memo->SetReadOnly(true);
    memo->setPlainText(QStringLiteral("Set these jumpers."));
    memo->setGeometry(10, 10, 150, 60);
    auto* other = new QPushButton(QStringLiteral("&Done"), &window);
    other->setGeometry(10, 100, 60, 25);
    showAndPaint();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(memo->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));

    const auto topRow = [memo] {
        const QImage picture = memo->viewport()->grab().toImage();
        return picture.copy(0, 0, picture.width(), 1);
    };
    other->setFocus();
    ASSERT_TRUE(testsupport::WaitFor([other] { return other->hasFocus(); }));
    const QImage unfocused = topRow();
    memo->setFocus();
    ASSERT_TRUE(testsupport::WaitFor([memo] { return memo->hasFocus(); }));
    EXPECT_NE(topRow(), unfocused);
    other->setFocus();
    ASSERT_TRUE(testsupport::WaitFor([other] { return other->hasFocus(); }));
    EXPECT_EQ(topRow(), unfocused);
}
