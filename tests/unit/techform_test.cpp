/*
 * Checks the technical support window and the message it shows. The message is first compared on
 * its own, then again as the memo displays it. Each window test builds a fresh owner and form, and
 * a recording callback stands in for the program's reaction to a close click. Geometry is read
 * only once the window is exposed, so that layout has taken place.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "setupctrls/supporter/supporttexts.h"
#include "setupctrls/supporter/techform.h"
#include "tests/unit/testsupport.h"

namespace {

// This phrase must appear word for word in the page text below, after "You can call us", because
// the builder inserts it there.
const char kCallHow[] = "weekdays from 8:00 a.m. to 5:00 p.m. Pacific Time at (555) 013-2400";

const char kPageSupport[] =
    "There are several ways to get technical support. First and fastest is to skim the relevant "
    "sections of the manual. However, some questions require personal assistance, and QUELMAR "
    "stands ready to provide that help. You can call us weekdays from 8:00 a.m. to 5:00 p.m. "
    "Pacific Time at (555) 013-2400 for any of your product questions.\r\n\r\n"
    "In order to provide the best and fastest support possible, we ask that you be at your "
    "computer when you call, and have the QUELMAR product manual and Software Tessaly CD at "
    "hand.";

// The form is a child of the owner, which deletes it, so the raw pointer needs no cleanup. The
// callback captures this object's address, so an instance must stay where it was built.
struct Built {
    tk::TForm owner;
    QList<QObject*> closeClicks;
    TTechForm* tech = nullptr;

    Built() {
        tech = new TTechForm(&owner,
                             SupportText(QStringLiteral("QUELMAR"), QString::fromLatin1(kCallHow)),
                             [this](QObject* sender) { closeClicks.append(sender); });
    }
};

} // namespace

TEST(TechForm, SupportText) {
    EXPECT_EQ(SupportText(QStringLiteral("QUELMAR"), QString::fromLatin1(kCallHow)),
              QString::fromLatin1(kPageSupport));
}

// Memo and button placed, the window fitted with the memo's margins all round, the button
// centred below; there is no screen scaling.
TEST(TechForm, WindowControlsAndGeometry) {
    Built b;
    TTechForm& tech = *b.tech;
    EXPECT_EQ(tech.objectName(), QStringLiteral("TechForm"));
    EXPECT_EQ(tech.windowTitle(), QStringLiteral("Technical Support"));
    EXPECT_EQ(tech.parentWidget(), &b.owner);
    EXPECT_TRUE(tech.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(tech.Position(), poDefaultPosOnly);

    ASSERT_NE(tech.TechMemo(), nullptr);
    EXPECT_EQ(tech.TechMemo()->objectName(), QStringLiteral("TechMemo"));
    EXPECT_TRUE(tech.TechMemo()->isReadOnly());
    EXPECT_EQ(tech.TechMemo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(tech.TechMemo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The memo gives back plain line feeds, so the expected text is converted first. Its two
    // consecutive breaks make three blocks, the middle one empty.
    EXPECT_EQ(
        tech.TechMemo()->toPlainText(),
        QString::fromLatin1(kPageSupport).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(tech.TechMemo()->document()->blockCount(), 3);

    ASSERT_NE(tech.CloseButton(), nullptr);
    EXPECT_EQ(tech.CloseButton()->objectName(), QStringLiteral("CloseButton"));
    EXPECT_EQ(tech.CloseButton()->text(), QStringLiteral("&Close"));
    EXPECT_EQ(tech.CancelButton(), tech.CloseButton());
    EXPECT_EQ(tech.DefaultButton(), nullptr);

    tech.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tech));
    // Margins and gap are 8: 8 + 305 + 8 = 321 across, 8 + 89 + 8 + 25 + 8 = 138 down. The
    // button's left edge is (321 - 73) / 2 = 124.
    EXPECT_EQ(tech.ClientArea()->size(), QSize(321, 138));
    EXPECT_EQ(tech.TechMemo()->geometry(), QRect(8, 8, 305, 89));
    EXPECT_EQ(tech.CloseButton()->geometry(), QRect(124, 105, 73, 25));
    EXPECT_EQ(tech.focusWidget(), tech.CloseButton());

    tech.resize(421, 178);
    // The client area may follow the window's resize only after events run. The memo then takes
    // the extra 100 by 40, while the button keeps its size and moves to (421 - 73) / 2 = 174.
    ASSERT_TRUE(testsupport::WaitFor([&] { return tech.ClientArea()->width() == 421; }));
    EXPECT_EQ(tech.TechMemo()->geometry(), QRect(8, 8, 405, 129));
    EXPECT_EQ(tech.CloseButton()->geometry(), QRect(174, 145, 73, 25));
}

TEST(TechForm, CloseEscapeAndTheCloseBox) {
    Built b;
    TTechForm& tech = *b.tech;
    tech.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tech));
    // Escape goes to the memo to show that the cancel button answers even when another control
    // gets the key. The callback only records, so the window stays open for the next steps.
    QTest::keyClick(tech.TechMemo(), Qt::Key_Escape);
    ASSERT_EQ(b.closeClicks.size(), 1);
    EXPECT_EQ(b.closeClicks[0], tech.CloseButton());

    QTest::keyClick(tech.CloseButton(), Qt::Key_Return); // no default button: Enter does nothing
    EXPECT_EQ(b.closeClicks.size(), 1);

    EXPECT_TRUE(tech.close());
    EXPECT_FALSE(tech.isVisible());
    // Closing hides the form without destroying it: the owner still has the same object as its
    // child.
    EXPECT_EQ(b.owner.findChild<TTechForm*>(), &tech);
}
