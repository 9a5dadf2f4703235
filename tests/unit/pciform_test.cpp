#include <gtest/gtest.h>
#include <optional>

#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <climits>

#include "setupctrls/supporter/helpform.h"
#include "setupctrls/supporter/pciform.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "setupctrls/supporter/techform.h"
#include "tests/unit/testsupport.h"
#include "toolkit/anchors.h"
#include "toolkit/application.h"
#include "toolkit/captionkey.h"
#include "toolkit/fontfamilies.h"
#include "toolkit/messagebox.h"

// The driver library is on no search path of this test program: every build here finds no
// card. The lists the real binding gives are tested per fake library in tests/driver.

namespace {

// A card-text handler that names each card and records the indices it was asked for.
struct CardTexts {
    QList<int32_t> asked;
    QList<QObject*> senders;
    int32_t emptyIndex = -1; // this index answers with an empty text

    TPCIEvent Handler() {
        return [this](QObject* sender, int32_t index) {
            asked.append(index);
            senders.append(sender);
            return index == emptyIndex ? QString() : QStringLiteral("Card %1").arg(index);
        };
    }
};

QList<int32_t> Indices(int32_t count) {
    QList<int32_t> out;
    for (int32_t i = 0; i < count; ++i)
        out.append(i);
    return out;
}

} // namespace

TEST(ListCardLines, AsksEachIndexOnceAtMostTheCapAndKeepsTheNonEmptyLines) {
    struct Case {
        int32_t count;
        int32_t emptyIndex;
        int32_t expectedAsked;
        QStringList expectedLines;
    };
    QStringList capped;
    for (int32_t i = 0; i < kMaxListedCards; ++i)
        capped.append(QStringLiteral("Card %1").arg(i));
    const Case cases[] = {
        {3, -1, 3, {"Card 0", "Card 1", "Card 2"}},
        {3, 1, 3, {"Card 0", "Card 2"}},
        {1, 0, 1, {}},
        {0, -1, 0, {}},
        {-7, -1, 0, {}},
        {INT_MIN, -1, 0, {}},
        {kMaxListedCards, -1, kMaxListedCards, capped},
        {kMaxListedCards + 1, -1, kMaxListedCards, capped},
        {INT_MAX, -1, kMaxListedCards, capped},
    };
    QObject sender;
    for (const Case& c : cases) {
        CardTexts texts;
        texts.emptyIndex = c.emptyIndex;
        EXPECT_EQ(ListCardLines(&sender, c.count, texts.Handler()), c.expectedLines) << c.count;
        EXPECT_EQ(texts.asked, Indices(c.expectedAsked)) << c.count;
        for (QObject* s : texts.senders)
            EXPECT_EQ(s, &sender);
    }
    EXPECT_TRUE(ListCardLines(&sender, 3, TPCIEvent()).isEmpty());
}

// Memo and button placed, the button centred in a new window's outer width and left there
// after the fit; memo anchored to every edge, button to the bottom only.
TEST(PCIForm, WindowControlsAndGeometry) {
    tk::TForm owner;
    QList<QObject*> closeClicks;
    auto* form = new TPCIForm(&owner, QStringLiteral("QX-LINK-2 Cards installed"),
                              [&](QObject* sender) { closeClicks.append(sender); });
    EXPECT_EQ(form->objectName(), QStringLiteral("PCIForm"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QX-LINK-2 Cards installed"));
    EXPECT_EQ(form->parentWidget(), &owner);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->Position(), poDefaultPosOnly);

    ASSERT_NE(form->PCIMemo(), nullptr);
    EXPECT_EQ(form->PCIMemo()->objectName(), QStringLiteral("PCIMemo"));
    EXPECT_TRUE(form->PCIMemo()->isReadOnly());
    EXPECT_EQ(form->PCIMemo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form->PCIMemo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->PCIMemo()->font().family(), tk::InstalledFamily(QStringLiteral("Tahoma")));
    EXPECT_EQ(form->PCIMemo()->font().pointSize(), 10);
    EXPECT_TRUE(form->PCIMemo()->font().bold());
    EXPECT_TRUE(form->Lines().isEmpty());
    EXPECT_EQ(tk::Anchors(form->PCIMemo()), tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);

    ASSERT_NE(form->CloseButton(), nullptr);
    EXPECT_EQ(form->CloseButton()->objectName(), QStringLiteral("CloseButton"));
    EXPECT_EQ(form->CloseButton()->text(), QStringLiteral("Close"));
    EXPECT_EQ(form->CancelButton(), form->CloseButton());
    EXPECT_EQ(form->DefaultButton(), nullptr);
    EXPECT_EQ(tk::Anchors(form->CloseButton()), tk::TAnchors(tk::akBottom));

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_EQ(form->ClientArea()->size(), QSize(321, 138));
    EXPECT_EQ(form->PCIMemo()->geometry(), QRect(8, 8, 305, 89));
    EXPECT_EQ(form->CloseButton()->geometry(), QRect(123, 105, 73, 25));
    EXPECT_EQ(form->focusWidget(), form->CloseButton());

    form->resize(421, 178);
    ASSERT_TRUE(testsupport::WaitFor([&] { return form->ClientArea()->width() == 421; }));
    EXPECT_EQ(form->PCIMemo()->geometry(), QRect(8, 8, 405, 129));
    EXPECT_EQ(form->CloseButton()->geometry().top(), 145);
    EXPECT_EQ(form->CloseButton()->size(), QSize(73, 25));

    // Escape presses Close; the handler is told which button.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &escape);
    ASSERT_EQ(closeClicks.size(), 1);
    EXPECT_EQ(closeClicks[0], form->CloseButton());

    form->SetLines({QStringLiteral("Card 0"), QStringLiteral("Card 1")});
    EXPECT_EQ(form->Lines(), QStringList({"Card 0", "Card 1"}));
    EXPECT_EQ(form->PCIMemo()->document()->blockCount(), 2);
}

namespace {

// A supporter on a main form whose menu bar is built by the test; message boxes answered OK.
class CardListTest : public ::testing::Test {
protected:
    std::optional<tk::ScopedMessageBoxAnswer> m_boxGuard;
    void SetUp() override {
        m_boxGuard.emplace([this](const tk::TMessageBoxRequest& r) {
            m_boxes.append(r);
            return tk::IDOK;
        });
        tk::TApplication::Instance().SetMainForm(&m_form);
        m_supporter = new TSetupSupporter(&m_form);
        m_supporter->SetCardNameA(QStringLiteral("QX-LINK-2"));
        m_supporter->SetCardNameB(QStringLiteral("QX-DUPLEX-2"));
    }
    void TearDown() override {
        m_boxGuard.reset();
        tk::TApplication::Instance().SetMainForm(nullptr);
    }

    // A File menu with an Exit entry, after an Edit menu, built as a page builds its menus:
    // keyed by its caption before translation, `key`, and showing `shown` (the key itself
    // when empty).
    QMenu* AddFileMenu(const QString& key, const QString& shown = QString()) {
        tk::SetCaptionKey(m_form.menuBar()->addMenu(QStringLiteral("&Edit"))->menuAction(),
                          QStringLiteral("&Edit"));
        QMenu* file = m_form.menuBar()->addMenu(shown.isEmpty() ? key : shown);
        tk::SetCaptionKey(file->menuAction(), key);
        m_exitEntry = file->addAction(QStringLiteral("E&xit"));
        return file;
    }

    tk::TForm m_form;
    TSetupSupporter* m_supporter = nullptr;
    QAction* m_exitEntry = nullptr;
    CardTexts m_texts;
    QList<tk::TMessageBoxRequest> m_boxes;
};

} // namespace

// No library: the count is 0, nothing is asked, the list and the header say no card.
TEST_F(CardListTest, NoDriverLibraryListsNoCard) {
    QMenu* file = AddFileMenu(QStringLiteral("&File"));
    m_supporter->SetOnGetCardString(m_texts.Handler());
    m_supporter->CreateSupportForms();

    TPCIForm* list = m_supporter->PCIForm();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parent(), &m_form);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("QX-LINK-2 Cards installed"));
    EXPECT_TRUE(list->isVisible()); // on screen when the build ends
    EXPECT_EQ(list->Lines(), QStringList({"No Card Found"}));
    EXPECT_TRUE(m_texts.asked.isEmpty());
    EXPECT_EQ(m_supporter->HeaderLabel()->text(), QStringLiteral("No QX-LINK-2 Series Card Found"));
    EXPECT_FALSE(m_supporter->HelpForm()->isVisible()); // it follows 100 ms later

    ASSERT_EQ(file->actions().size(), 2);
    QAction* entry = file->actions().first();
    EXPECT_EQ(entry->objectName(), QStringLiteral("DisplayPCI"));
    EXPECT_EQ(entry->text(), QStringLiteral("Display QX-LINK-2 Cards Installed"));
    EXPECT_EQ(entry->parent(), file);
    EXPECT_EQ(file->actions().at(1), m_exitEntry);
    EXPECT_TRUE(m_boxes.isEmpty());
}

// A page in another language: the File menu shows its translated caption and is found by its
// key all the same.
TEST_F(CardListTest, TheFileMenuIsFoundByItsKeyWhateverItShows) {
    QMenu* file = AddFileMenu(QStringLiteral("&File"), QStringLiteral("&Datei"));
    m_supporter->SetOnGetCardString(m_texts.Handler());
    m_supporter->CreateSupportForms();
    ASSERT_EQ(file->actions().size(), 2);
    EXPECT_EQ(file->actions().first()->objectName(), QStringLiteral("DisplayPCI"));
}

TEST_F(CardListTest, SecondCardNameAndNoSeriesWord) {
    QMenu* file = AddFileMenu(QStringLiteral("&File"));
    m_supporter->SetUseCardNameB(true);
    m_supporter->SetBSeries(false);
    m_supporter->SetOnGetCardString(m_texts.Handler());
    m_supporter->CreateSupportForms();
    EXPECT_EQ(file->actions().first()->text(),
              QStringLiteral("Display QX-DUPLEX-2 Cards Installed"));
    EXPECT_EQ(m_supporter->PCIForm()->windowTitle(), QStringLiteral("QX-DUPLEX-2 Cards installed"));
    EXPECT_EQ(m_supporter->HeaderLabel()->text(), QStringLiteral("No QX-DUPLEX-2 Found"));
}

// Close and the frame's close box only hide the window; the menu entry shows it again with
// the same lines, and only the one window exists.
TEST_F(CardListTest, CloseHidesAndTheMenuEntryShowsAgain) {
    QMenu* file = AddFileMenu(QStringLiteral("&File"));
    m_supporter->SetOnGetCardString(m_texts.Handler());
    m_supporter->CreateSupportForms();
    TPCIForm* list = m_supporter->PCIForm();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    QAction* entry = file->actions().first();

    list->CloseButton()->click();
    EXPECT_FALSE(list->isVisible());
    entry->trigger();
    EXPECT_TRUE(list->isVisible());

    EXPECT_TRUE(list->close());
    EXPECT_FALSE(list->isVisible());
    entry->trigger();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->Lines(), QStringList({"No Card Found"}));
    EXPECT_EQ(m_form.findChildren<TPCIForm*>().size(), 1);
    EXPECT_TRUE(m_texts.asked.isEmpty()); // nothing refreshes the list
}

// The entry goes only into a menu keyed "&File" exactly (its caption before translation), not
// into one that merely shows "&File"; without one the window is still built, shown and
// filled, and no menu bar is made for a form that had none.
TEST_F(CardListTest, NoFileMenuNoEntryButTheWindowIsBuilt) {
    struct Case {
        const char* caption; // null: no menu bar
        const char* key;     // null: none
    };
    for (const Case c : {Case{nullptr, nullptr}, Case{"File", "File"}, Case{"&file", "&file"},
                         Case{"&File", nullptr}, Case{"&File", "&Help"}}) {
        tk::TForm main;
        tk::TApplication::Instance().SetMainForm(&main);
        QMenu* file = nullptr;
        if (c.caption != nullptr) {
            file = main.menuBar()->addMenu(QString::fromLatin1(c.caption));
            if (c.key != nullptr)
                tk::SetCaptionKey(file->menuAction(), QString::fromLatin1(c.key));
            file->addAction(QStringLiteral("E&xit"));
        }
        auto* s = new TSetupSupporter(&main);
        s->SetCardNameA(QStringLiteral("QX-LINK-2"));
        s->SetOnGetCardString(m_texts.Handler());
        s->CreateSupportForms();
        EXPECT_EQ(main.findChild<QAction*>(QStringLiteral("DisplayPCI")), nullptr)
            << c.caption << " keyed " << c.key;
        if (file != nullptr)
            EXPECT_EQ(file->actions().size(), 1) << c.caption << " keyed " << c.key;
        else
            EXPECT_EQ(main.menuWidget(), nullptr);
        ASSERT_NE(s->PCIForm(), nullptr) << c.caption << " keyed " << c.key;
        EXPECT_TRUE(s->PCIForm()->isVisible()) << c.caption << " keyed " << c.key;
        EXPECT_EQ(s->PCIForm()->Lines(), QStringList({"No Card Found"}))
            << c.caption << " keyed " << c.key;
        tk::TApplication::Instance().SetMainForm(&m_form);
    }
}

// The help text then tells where the list is found.
TEST_F(CardListTest, HelpTextNamesTheMenuEntry) {
    AddFileMenu(QStringLiteral("&File"));
    m_supporter->SetOnGetCardString(m_texts.Handler());
    m_supporter->CreateSupportForms();
    EXPECT_TRUE(m_supporter->HelpForm()->HelpRich()->toPlainText().contains(QStringLiteral(
        "To see a list of QX-LINK-2 cards installed, click \"Display QX-LINK-2 Cards "
        "Installed\" under the File menu.")));
}
