/*
 * Checks the instructions window from its RTF source to what its button does. The text tests
 * compare the bytes HelpRtf builds from a set of values, while the form tests hand the same bytes
 * to THelpForm and read back geometry, controls and character formats. The last tests register a
 * main form with the application, press Start or its key equivalents, and look for the effect on
 * the main form's board. The application object outlives each test, so the fixture clears the main
 * form and idle handler there.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "app/mainform.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/boardimage.h"
#include "setupctrls/board/popupform.h"
#include "setupctrls/supporter/helpform.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "setupctrls/supporter/supporttexts.h"
#include "tests/unit/testsupport.h"
#include "toolkit/application.h"
#include "toolkit/fontfamilies.h"
#include "toolkit/rtfreader.h"

namespace {

// The page's help text (MultiPort on, no card list), as it must be stored byte for byte.
const char kPageHelp[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
    "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n"
    "{\\b QUELMAR QX-LINK-2 Series Settings Program}\\par\\par\\fs24\r\n"
    "This program will help you configure the option jumpers and settings associated with this "
    "product. You should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and "
    "switches.\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard "
    "and optional features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require "
    "actually controlling the hardware device. Run this settings program again once the card is "
    "installed. Repeat the {\\cf1 setup circles} (using the same settings) to configure this "
    "program, then perform the {\\cf3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 "
    "setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its "
    "popup remain on-screen. You can have all or as many of these popups onscreen at the same "
    "time as you desire.\\par\\par\r\n"
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
    "configuration options for each port are handled identically; this program only shows the "
    "setup once, but you need to perform this setup for each group of options on your "
    "device.\\par\\par\r\n"
    "}";

// The values are filled in by position, so swapping flags in THelpTextValues would still compile
// and silently change the text. The two true flags give the word "Series" and the closing note;
// the false one leaves out the card list.
THelpTextValues pageValues() {
    return {QStringLiteral("QUELMAR"), QStringLiteral("QX-LINK-2"), true, true, false};
}

// Format of the character that starts `piece` in the document.
QTextCharFormat formatAt(const QTextDocument& doc, const QString& piece) {
    const QTextCursor found = doc.find(piece, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) {
        // ASSERT_ macros need a void function, so a missing piece is recorded as a failure here
        // and an empty format is returned. The caller's own checks then run on that empty format.
        ADD_FAILURE() << "no " << piece.toStdString();
        return {};
    }
    // QTextCursor takes only a non-const document. The cursor just moves and reads, so the
    // document stays unchanged.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    // charFormat() describes the character before the cursor, hence the step past the first
    // character of the match. Without it, "setup circles" would report the grey of the space in
    // front of it instead of its own yellow.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

class TDerivedBoard : public TBoardImage {
    Q_OBJECT
public:
    using TBoardImage::TBoardImage;
};

// Message boxes answered, the main form reset at the end.
class HelpFormTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT_ leaves a test body early, so a main form or idle handler set by
    // one test does not carry over to the next.
    void TearDown() override {
        tk::TApplication::Instance().SetOnIdle(nullptr);
        tk::TApplication::Instance().SetMainForm(nullptr);
    }
};

} // namespace

TEST(HelpText, PageTextIsStoredByteForByte) {
    EXPECT_EQ(HelpRtf(pageValues()), QByteArray(kPageHelp));
}

// Each case starts again from pageValues() and changes one flag, so a difference in the text
// belongs to that flag alone.
TEST(HelpText, OptionalPieces) {
    THelpTextValues v = pageValues();
    v.multiPort = false;
    const QByteArray single = HelpRtf(v);
    QByteArray withoutNote(kPageHelp);
    const qsizetype note = withoutNote.indexOf("{\\fs32\\b Note:}");
    const QByteArray noteEnd("device.\\par\\par\r\n");
    // The length runs from the start of the note to the end of its last line, leaving the
    // document's closing brace in place. The end marker includes the paragraph marks because
    // "device." alone also occurs earlier, in the paragraph on red circles.
    withoutNote.remove(note, withoutNote.indexOf(noteEnd) + noteEnd.size() - note);
    EXPECT_EQ(single, withoutNote);
    EXPECT_FALSE(single.contains("Note:"));

    v = pageValues();
    v.listsCards = true;
    // The card list must be the last paragraph, directly before the brace that closes the
    // document.
    EXPECT_TRUE(HelpRtf(v).endsWith(
        "To see a list of QX-LINK-2 cards installed, click \"Display QX-LINK-2 Cards Installed\" "
        "under the File menu.\\par\\par\r\n}"));

    v = pageValues();
    v.series = false;
    EXPECT_TRUE(HelpRtf(v).contains("{\\b QUELMAR QX-LINK-2 Settings Program}"));
}

// Values are text: RTF's own characters are escaped, others encoded, so nothing a name holds
// can change the formatting.
TEST(HelpText, ValuesAreWrittenAsText) {
    EXPECT_EQ(RtfText(QStringLiteral("A{b}\\c")), QByteArray("A\\{b\\}\\\\c"));
    EXPECT_EQ(RtfText(QStringLiteral("Caf\u00e9 \u20ac \u0416")),
              QByteArray("Caf\\'e9 \\'80 \\u1046?"));

    // The round trip through the reader uses a name that looks like RTF: had its \b0 been taken as
    // a control word, the title would have lost its bold and the braces would be missing from the
    // text.
    THelpTextValues v = pageValues();
    v.companyName = QStringLiteral("{\\b0 Caf\u00e9}");
    QTextDocument doc;
    tk::ReadRtf(HelpRtf(v), doc);
    EXPECT_EQ(doc.begin().text(),
              QStringLiteral("{\\b0 Caf\u00e9} QX-LINK-2 Series Settings Program"));
    EXPECT_EQ(formatAt(doc, QStringLiteral("Caf")).fontWeight(), QFont::Bold);
}

TEST(HelpForm, ScreenScale) {
    struct Case {
        QSize screen;
        double f;
    };
    // The expected factor is the width over 800, so 1280 gives 1.6 and 1600 gives 2.0 although 900
    // / 600 is only 1.5. A screen smaller than 800 by 600 in either direction gets 1.0: 2000x450
    // is not enlarged despite its width, and 640x480 is not shrunk.
    const Case cases[] = {
        {{1024, 768}, 1.28}, {{800, 600}, 1.0},  {{1280, 1024}, 1.6},
        {{640, 480}, 1.0},   {{2000, 450}, 1.0}, {{1600, 900}, 2.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(THelpForm::ScreenScale(c.screen), c.f)
            << c.screen.width() << "x" << c.screen.height();
}

// Fitted to 305 by 130, 8 added, then scaled: the text view grows, the button stays centred
// at the same distance from the bottom.
TEST(HelpForm, GeometryForTheScreen) {
    struct Case {
        QSize screen;
        QSize client;
        QRect rich;
        QRect button;
    };
    // At 1024x768 the factor 1.28 turns 305 by 138 into 390.4 by 176.64, rounded to 390 by 177.
    // The text starts at 24 and ends 41 above the bottom: 177 - 24 - 41 = 112. The button's top is
    // 33 above the bottom: 177 - 33 = 144. Its left edge is half the spare width, with halves
    // going to the even number: (390 - 173) / 2 = 108.5 gives 108, and (488 - 173) / 2 = 157.5
    // gives 158.
    const Case cases[] = {
        {{800, 600}, {305, 138}, {0, 24, 305, 73}, {66, 105, 173, 25}},
        {{1024, 768}, {390, 177}, {0, 24, 390, 112}, {108, 144, 173, 25}},
        {{1280, 1024}, {488, 221}, {0, 24, 488, 156}, {158, 188, 173, 25}},
    };
    tk::TForm owner;
    for (const Case& c : cases) {
        THelpForm help(&owner, HelpRtf(pageValues()), c.screen);
        const QString at = QStringLiteral("%1x%2").arg(c.screen.width()).arg(c.screen.height());
        EXPECT_EQ(help.ClientArea()->size(), c.client) << at.toStdString();
        EXPECT_EQ(help.HelpRich()->geometry(), c.rich) << at.toStdString();
        EXPECT_EQ(help.StartButton()->geometry(), c.button) << at.toStdString();
        // The label's height depends on which font is installed, so it is computed from the font
        // and not listed in the table.
        EXPECT_EQ(help.HelpLabel()->geometry(),
                  QRect(0, 0, c.client.width(), QFontMetrics(help.HelpLabel()->font()).height()));
        help.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
        // The same numbers are checked again once the window is exposed, since showing it could
        // trigger a layout that moves the controls.
        EXPECT_EQ(help.size(), c.client) << at.toStdString();
        EXPECT_EQ(help.HelpRich()->geometry(), c.rich) << at.toStdString();
        EXPECT_EQ(help.StartButton()->geometry(), c.button) << at.toStdString();

        // Growing the window grows the text, keeps the button centred at the bottom.
        help.resize(c.client + QSize(100, 40));
        // The client area may follow the new window size only after events have been handled, so
        // the control positions are read once the two sizes agree.
        ASSERT_TRUE(testsupport::WaitFor([&] { return help.ClientArea()->size() == help.size(); }));
        EXPECT_EQ(help.HelpRich()->geometry(), c.rich.adjusted(0, 0, 100, 40));
        EXPECT_EQ(help.StartButton()->y(), c.button.y() + 40);
        // Centres are whole pixels, so an odd spare width can put the button one pixel off the
        // middle.
        EXPECT_NEAR(help.StartButton()->geometry().center().x(), help.width() / 2, 1);
        EXPECT_EQ(help.HelpLabel()->width(), help.width());
    }
}

TEST(HelpForm, WindowAndControls) {
    tk::TForm owner;
    THelpForm help(&owner, HelpRtf(pageValues()), QSize(800, 600));
    EXPECT_EQ(help.objectName(), QStringLiteral("HelpForm"));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Instructions for Settings utility"));
    EXPECT_EQ(help.parentWidget(), &owner);
    EXPECT_TRUE(help.isWindow());
    EXPECT_TRUE(help.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_NE(help.windowType(), Qt::Tool); // the ordinary sizeable frame
    EXPECT_EQ(help.Position(), poMainFormCenter);

    ASSERT_NE(help.HelpLabel(), nullptr);
    EXPECT_EQ(help.HelpLabel()->objectName(), QStringLiteral("HelpLabel"));
    EXPECT_EQ(help.HelpLabel()->text(), QStringLiteral("How to use this program"));
    EXPECT_EQ(help.HelpLabel()->Alignment(), tk::taCenter);
    EXPECT_EQ(help.HelpLabel()->font().family(), tk::InstalledFamily(QStringLiteral("Verdana")));
    EXPECT_EQ(help.HelpLabel()->font().pointSize(), 12);
    EXPECT_TRUE(help.HelpLabel()->font().bold());

    ASSERT_NE(help.HelpRich(), nullptr);
    EXPECT_EQ(help.HelpRich()->objectName(), QStringLiteral("HelpRich"));
    EXPECT_TRUE(help.HelpRich()->isReadOnly());
    EXPECT_EQ(help.HelpRich()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(help.HelpRich()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(help.HelpRich()->palette().color(QPalette::Base), QColor(221, 221, 221));

    ASSERT_NE(help.StartButton(), nullptr);
    EXPECT_EQ(help.StartButton()->objectName(), QStringLiteral("StartButton"));
    EXPECT_EQ(help.StartButton()->text(), QStringLiteral("&Start"));
    EXPECT_EQ(help.DefaultButton(), help.StartButton());
    // One button is both default and cancel, which is what lets Enter and Escape do the same as a
    // click.
    EXPECT_EQ(help.CancelButton(), help.StartButton());
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.focusWidget(), help.StartButton());
    EXPECT_EQ(help.HelpRich()->textCursor().position(), 0); // the text opens at its start
    EXPECT_EQ(help.HelpRich()->verticalScrollBar()->value(), 0);
    // At this smallest size the text view is only 73 pixels high, so the text must overflow and
    // give the bar a range; otherwise a value of 0 would say nothing about where the text opens.
    EXPECT_GT(help.HelpRich()->verticalScrollBar()->maximum(), 0);
    QTest::keyClick(help.StartButton(), Qt::Key_Tab);
    EXPECT_EQ(help.focusWidget(), help.HelpRich());
}

// The text shows a 16 pt bold title, 12 pt dark grey paragraphs in Verdana and the kinds of
// circle in their colours.
TEST(HelpForm, TextFormatting) {
    tk::TForm owner;
    THelpForm help(&owner, HelpRtf(pageValues()), QSize(800, 600));
    const QTextDocument& doc = *help.HelpRich()->document();
    EXPECT_EQ(doc.begin().text(), QStringLiteral("QUELMAR QX-LINK-2 Series Settings Program"));
    const QColor grey(64, 64, 64), yellow(255, 255, 64), blue(64, 64, 255), red(255, 64, 64);

    struct Run {
        const char* text;
        double points;
        bool bold;
        QColor color;
    };
    // RTF sizes are half points, so \fs32 is 16 pt and \fs24 is 12 pt. The colour table has no
    // empty first entry, which makes \cf0 the grey and \cf1 to \cf3 yellow, blue and red. Pieces
    // following a closed group, such as " provide information" and "Make sure", check that the
    // outer format returns. "features, and" is long enough to skip the earlier plain word
    // "features".
    const Run runs[] = {
        {"QUELMAR QX-LINK-2", 16, true, grey}, {"This program will help", 12, false, grey},
        {"Yellow circles", 12, true, yellow},  {" provide information", 12, false, grey},
        {"Blue circles", 12, true, blue},      {"Red circles", 12, true, red},
        {"setup circles", 12, false, yellow},  {"calibration circles", 12, false, red},
        {"features, and", 12, false, blue},    {"Note:", 16, true, grey},
        {"Make sure", 12, false, grey},
    };
    for (const Run& r : runs) {
        const QTextCharFormat f = formatAt(doc, QString::fromLatin1(r.text));
        EXPECT_DOUBLE_EQ(f.fontPointSize(), r.points) << r.text;
        EXPECT_EQ(f.fontWeight() == QFont::Bold, r.bold) << r.text;
        EXPECT_EQ(f.foreground().color(), r.color) << r.text;
        EXPECT_EQ(f.fontFamilies().toStringList(),
                  QStringList{tk::InstalledFamily(QStringLiteral("Verdana"))})
            << r.text;
    }
    // The source has two spaces after \emdash: the first ends the control word and only the second
    // is text.
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("option group \u2014 the")));
}

// "Start", Enter and Escape (wherever the focus is) all hide the window and open the first
// circle's popup, pinned.
TEST_F(HelpFormTest, StartOpensTheFirstCirclesPopupPinned) {
    enum Way { Click, Return, Enter, Escape, ReturnInText };
    // Each way gets a new page, so a popup pinned by the previous round cannot make the next one
    // pass.
    for (const Way way : {Click, Return, Enter, Escape, ReturnInText}) {
        TMainForm page;
        ASSERT_TRUE(page.LayoutError().isEmpty());
        tk::TApplication::Instance().SetMainForm(&page);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.SetSup()->CreateSupportForms();
        THelpForm* help = page.SetSup()->HelpForm();
        help->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        switch (way) {
        case Click:
            QTest::mouseClick(help->StartButton(), Qt::LeftButton);
            break;
        case Return:
            QTest::keyClick(help->StartButton(), Qt::Key_Return);
            break;
        case Enter:
            QTest::keyClick(help->StartButton(), Qt::Key_Enter);
            break;
        case Escape:
            QTest::keyClick(help->StartButton(), Qt::Key_Escape);
            break;
        case ReturnInText:
            // The key goes to the read-only text view, which must let Return through to the form's
            // default button.
            QTest::keyClick(help->HelpRich(), Qt::Key_Return);
            break;
        }
        EXPECT_FALSE(help->isVisible()) << way;
        TBoardHighlight* first = page.ProtocolHighlight3();
        ASSERT_NE(first->Popup(), nullptr) << way;
        EXPECT_TRUE(first->Popup()->isVisible()) << way;
        EXPECT_TRUE(first->Pinned()) << way;
        EXPECT_EQ(first->Popup()->windowTitle(), QStringLiteral("Communication Protocol"));
        // The page is destroyed at the end of this round, so the application must let go of it
        // first.
        tk::TApplication::Instance().SetMainForm(nullptr);
    }
}

// A board derived from TBoardImage counts; without any board "Start" only hides the window.
TEST_F(HelpFormTest, StartFindsABoardOfADerivedClassOnly) {
    tk::TForm main;
    tk::TApplication::Instance().SetMainForm(&main);
    THelpForm help(&main, HelpRtf(pageValues()), QSize(800, 600));
    help.show();
    // With no board on the main form yet, the click has nothing to open and must still hide the
    // window.
    help.StartButton()->click();
    EXPECT_FALSE(help.isVisible());

    // The board is added after the help window was built and used once, so the window has to look
    // for it at each Start and not remember an earlier result.
    auto* board = new TDerivedBoard(main.ClientArea());
    auto* circle = new TBoardHighlight(board);
    board->SetFirst(circle);
    circle->setGeometry(10, 10, 20, 14);
    int clicks = 0;
    circle->SetOnClick([&](QObject*) { ++clicks; });
    help.show();
    help.StartButton()->click();
    EXPECT_FALSE(help.isVisible());
    // The circle's click handler must run exactly once, which also shows that Start acts on the
    // circle named by SetFirst.
    EXPECT_EQ(clicks, 1);
}

TEST_F(HelpFormTest, ShownCentredOverTheMainFormAndTheCloseBoxOnlyHides) {
    tk::TForm main;
    main.setGeometry(100, 80, 900, 700);
    tk::TApplication::Instance().SetMainForm(&main);
    // QPointer turns null if the form is deleted, so the check after close() can tell a hidden
    // window from a destroyed one without touching freed memory.
    QPointer<THelpForm> help = new THelpForm(&main, HelpRtf(pageValues()), QSize(800, 600));
    help->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->frameGeometry().center(), main.frameGeometry().center());

    const QString text = help->HelpRich()->toPlainText();
    EXPECT_TRUE(help->close());
    testsupport::FlushPaints();
    ASSERT_FALSE(help.isNull());
    EXPECT_FALSE(help->isVisible());
    help->show();
    EXPECT_EQ(help->HelpRich()->toPlainText(), text);
}

#include "helpform_test.moc"
