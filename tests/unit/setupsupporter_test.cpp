/*
 * Checks how a supporter puts the header line, the help window and the support window on the main
 * form, and how its timer later shows the help window. The fixture answers message boxes with OK
 * and records them, and clears the idle handler and main form that tests leave in the shared
 * application object. Some tests call CreateSupportForms directly on a plain form, others let the
 * real card page build at its first idle moment. The delayed steps need the event loop, so those
 * tests wait for a condition before they check the state. Smaller tests cover initial values, the
 * channel range, header wording and the menu entries.
 */
#include <gtest/gtest.h>
#include <optional>

#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <stdexcept>

#include "app/mainform.h"
#include "setupctrls/kitlayout.h"
#include "setupctrls/supporter/helpform.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "setupctrls/supporter/supporttexts.h"
#include "setupctrls/supporter/techform.h"
#include "tests/unit/testsupport.h"
#include "toolkit/application.h"
#include "toolkit/fontfamilies.h"
#include "toolkit/layoutclasses.h"
#include "toolkit/layoutparser.h"
#include "toolkit/messagebox.h"

namespace {

// Message boxes answered OK and recorded; the main form reset at the end.
class SupporterTest : public ::testing::Test {
protected:
    // Optional so that SetUp can start the recording and TearDown can end it. The callback writes
    // to m_boxes, which is declared later and so destroyed earlier; without the explicit reset the
    // guard would outlive the list.
    std::optional<tk::ScopedMessageBoxAnswer> m_boxGuard;
    void SetUp() override {
        m_boxGuard.emplace([this](const tk::TMessageBoxRequest& r) {
            m_boxes.append(r);
            return tk::IDOK;
        });
    }
    void TearDown() override {
        // The guard goes first, while m_boxes still exists.
        m_boxGuard.reset();
        // The application object is shared by the whole test program, so a handler or form pointer
        // left in it would reach the next test. The fixture's own form is still alive here, since
        // members are destroyed after TearDown.
        tk::TApplication::Instance().SetOnIdle(nullptr);
        tk::TApplication::Instance().SetMainForm(nullptr);
    }

    // A supporter on a plain main form, with the page's product values.
    TSetupSupporter* OnPlainForm() {
        tk::TApplication::Instance().SetMainForm(&m_form);
        auto* supporter = new TSetupSupporter(&m_form);
        // The two card names differ, so the header text shows which of them was chosen.
        supporter->SetCompanyName(QStringLiteral("QUELMAR"));
        supporter->SetCardNameA(QStringLiteral("QX-LINK-2"));
        supporter->SetCardNameB(QStringLiteral("QX-DUPLEX-2"));
        return supporter;
    }

    tk::TForm m_form;
    // The requests in the order they came; tests check that there were none, or exactly one with a
    // given text.
    QList<tk::TMessageBoxRequest> m_boxes;
};

// Records, in order, the names of the windows and controls added to a form and its client
// area (names are read once the build is over), and when the last one came.
class AdditionLog : public QObject {
public:
    // Both objects are watched because the header line becomes a child of the client area while
    // the two windows become children of the form itself. Only children added after this point are
    // seen, so the log has to exist before the build starts.
    explicit AdditionLog(tk::TForm& form) {
        form.installEventFilter(this);
        form.ClientArea()->installEventFilter(this);
        m_clock.start();
    }
    // Milliseconds since the last child came. With no addition yet m_lastAddedAt is 0, and the
    // result counts from the construction of the log.
    qint64 SinceLastAddition() const { return m_clock.elapsed() - m_lastAddedAt; }
    QStringList Names() const {
        QStringList out;
        // A child deleted in the meantime has become a null pointer and is skipped, as is one that
        // never got a name.
        for (const QPointer<QObject>& o : m_added)
            if (o && !o->objectName().isEmpty())
                out << o->objectName();
        return out;
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            // Qt sends ChildAdded while the child is still being constructed, before it can have
            // its name, so only the pointer is kept here.
            m_added.append(static_cast<QChildEvent*>(event)->child());
            m_lastAddedAt = m_clock.elapsed();
        }
        // Returning false passes the event on; the log must not change what the form does with it.
        return false;
    }

private:
    QList<QPointer<QObject>> m_added;
    QElapsedTimer m_clock;
    qint64 m_lastAddedAt = 0;
};

} // namespace

TEST_F(SupporterTest, StartsWithItsInitialValues) {
    TSetupSupporter supporter;
    EXPECT_TRUE(supporter.CompanyName().isEmpty());
    EXPECT_TRUE(supporter.CardNameA().isEmpty());
    EXPECT_TRUE(supporter.CardNameB().isEmpty());
    EXPECT_FALSE(supporter.UseCardNameB());
    EXPECT_TRUE(supporter.CallHow().isEmpty());
    EXPECT_FALSE(supporter.MultiPort());
    EXPECT_EQ(supporter.Channels(), 8);
    EXPECT_TRUE(supporter.ChangeButtons());
    EXPECT_TRUE(supporter.BSeries());
    EXPECT_FALSE(supporter.OnGetCardString());
    EXPECT_FALSE(supporter.ShowHelpPending());
    EXPECT_FALSE(supporter.Running());
    EXPECT_FALSE(supporter.TimerActive());
    EXPECT_EQ(supporter.HelpForm(), nullptr);
    EXPECT_EQ(supporter.TechForm(), nullptr);
    EXPECT_EQ(supporter.PCIForm(), nullptr);
    EXPECT_TRUE(supporter.CalibControls().isEmpty());

    // The three forms can be read as properties but not assigned. indexOfProperty gives -1 for an
    // unknown name, so the assertion on the index has to stop the test before the property is
    // looked up.
    for (const char* readOnly : {"HelpForm", "TechForm", "PCIForm"}) {
        const QMetaObject* meta = supporter.metaObject();
        const int index = meta->indexOfProperty(readOnly);
        ASSERT_GE(index, 0) << readOnly;
        EXPECT_FALSE(meta->property(index).isWritable()) << readOnly;
    }

    // Both values lie just outside 0 to 255 and are ignored: the count stays 8, neither clamped to
    // an end nor wrapped as a byte, which would give 0 for 256 and 255 for -1.
    supporter.SetChannels(256);
    supporter.SetChannels(-1);
    EXPECT_EQ(supporter.Channels(), 8);
    supporter.SetChannels(255);
    EXPECT_EQ(supporter.Channels(), 255);
}

TEST_F(SupporterTest, TheCardPageStoresItsValues) {
    TMainForm page;
    // A layout that failed to load would leave the values below meaningless, so its error text
    // ends the test at once.
    ASSERT_TRUE(page.LayoutError().isEmpty()) << page.LayoutError().toStdString();
    ASSERT_NE(page.SetSup(), nullptr);
    EXPECT_EQ(page.SetSup()->parent(), &page);
    EXPECT_EQ(page.SetSup()->CompanyName(), QStringLiteral("QUELMAR"));
    EXPECT_EQ(page.SetSup()->CardName(), QStringLiteral("QX-LINK-2"));
    EXPECT_EQ(page.SetSup()->CardNameB(), QStringLiteral("QX-DUPLEX-2"));
    EXPECT_TRUE(page.SetSup()->MultiPort());
    EXPECT_TRUE(page.SetSup()->ChangeButtons());
    EXPECT_EQ(page.SetSup()->Channels(), 8);
    EXPECT_TRUE(page.SetSup()->CallHow().endsWith(QStringLiteral("at (555) 013-2400")));
    EXPECT_TRUE(tk::TApplication::Instance().HasOnIdle()); // FormCreate installed AppIdle
}

TEST_F(SupporterTest, ALayoutOutsideTheChannelRangeIsRefused) {
    // Two numbers just outside the range and one of the wrong type: the quoted 8 is text, although
    // the number 8 would be accepted.
    for (const char* value : {"256", "-1", "\"8\""}) {
        const tk::LayoutParseResult parsed = tk::ParseLayout(
            QStringLiteral("F: TForm {\n S: TSetupSupporter {\n  Channels = %1\n }\n}\n")
                .arg(QString::fromLatin1(value)));
        // The layout is well formed, so parsing works; the refusal has to come from LoadLayout
        // when it sets the property.
        ASSERT_TRUE(parsed.ok()) << parsed.error.toStdString();
        tk::LayoutRegistry registry;
        tk::RegisterToolkitClasses(registry);
        RegisterKitClasses(registry);
        tk::TForm root;
        const QString error = tk::LoadLayout(parsed.root, &root, registry, {});
        // The message has to name the property, so that whoever wrote the layout can find the
        // value.
        EXPECT_TRUE(error.contains(QStringLiteral("Channels"))) << value << error.toStdString();
    }
}

TEST(HeaderText, FoundAndNotFound) {
    struct Case {
        bool series;
        bool found;
        const char* expected;
    };
    // The series flag adds the word Series in both forms, and the found flag chooses between the
    // program title and the message that no card was found.
    const Case cases[] = {
        {true, true, "QX-LINK-2 Series Settings Program"},
        {false, true, "QX-LINK-2 Settings Program"},
        {true, false, "No QX-LINK-2 Series Card Found"},
        {false, false, "No QX-LINK-2 Found"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeaderText(QStringLiteral("QX-LINK-2"), c.series, c.found),
                  QString::fromLatin1(c.expected))
            << c.series << c.found;
}

// Without a card-text handler the build always takes the found form of the header.
TEST_F(SupporterTest, HeaderLineNamesTheChosenCard) {
    struct Case {
        bool useB;
        bool series;
        const char* expected;
    };
    const Case cases[] = {
        {false, true, "QX-LINK-2 Series Settings Program"},
        {true, true, "QX-DUPLEX-2 Series Settings Program"},
        {true, false, "QX-DUPLEX-2 Settings Program"},
    };
    // Each round builds anew on the same m_form, so what one round made has to be gone before the
    // next.
    for (const Case& c : cases) {
        TSetupSupporter* supporter = OnPlainForm();
        supporter->SetUseCardNameB(c.useB);
        supporter->SetBSeries(c.series);
        supporter->CreateSupportForms();
        ASSERT_NE(supporter->HeaderLabel(), nullptr);
        EXPECT_EQ(supporter->HeaderLabel()->text(), QString::fromLatin1(c.expected));
        EXPECT_EQ(supporter->PCIForm(), nullptr);
        // The label and both windows are children of the form or its client area and would stay
        // behind if only the supporter were deleted. They go first because their pointers are
        // fetched through it.
        delete supporter->HeaderLabel();
        delete supporter->HelpForm();
        delete supporter->TechForm();
        delete supporter;
    }
}

TEST_F(SupporterTest, HeaderLineSpansTheTopOfTheMainFormAsItResizes) {
    TSetupSupporter* supporter = OnPlainForm();
    m_form.resize(700, 500);
    // The form is already on screen when the header is built, so the header has to make itself
    // visible.
    m_form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form));
    supporter->CreateSupportForms();
    tk::TLabel* header = supporter->HeaderLabel();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->objectName(), QStringLiteral("HeaderLabel"));
    EXPECT_EQ(header->parentWidget(), m_form.ClientArea());
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(header->Alignment(), tk::taCenter);
    EXPECT_EQ(header->font().family(), tk::InstalledFamily(QStringLiteral("Tahoma")));
    EXPECT_EQ(header->font().pointSize(), 18);
    EXPECT_TRUE(header->font().bold());
    EXPECT_EQ(header->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The header starts at the top left corner, is as wide as the client area and exactly one text
    // line of its font high.
    EXPECT_EQ(header->geometry(),
              QRect(0, 0, m_form.ClientArea()->width(), QFontMetrics(header->font()).height()));

    m_form.resize(900, 600);
    // The new size may reach the client area only after some events. The header is then checked
    // without another wait, so it has to follow in the same step.
    EXPECT_TRUE(testsupport::WaitFor([&] { return m_form.ClientArea()->width() == 900; }));
    EXPECT_EQ(header->geometry(), QRect(0, 0, 900, QFontMetrics(header->font()).height()));
}

// The real page: the first idle moment builds header, help and support window in that order,
// once; the help window shows itself about 100 ms later and the timer stops.
TEST_F(SupporterTest, FirstIdleBuildsOnceAndTheHelpWindowShowsItself) {
    TMainForm page;
    ASSERT_TRUE(page.LayoutError().isEmpty());
    tk::TApplication& app = tk::TApplication::Instance();
    app.SetMainForm(&page);
    // Created after the page has loaded its layout, so the page's own controls are not logged, and
    // before show, so nothing added later is missed.
    AdditionLog log(page);
    page.show();
    ASSERT_TRUE(testsupport::WaitFor([&] { return page.SetSup()->HelpForm() != nullptr; }));
    // The handler is gone after its one run, which keeps later idle moments from building again.
    EXPECT_FALSE(app.HasOnIdle());
    // The circles' menus came at the first paint, before the idle moment.
    const QStringList built = {QStringLiteral("HeaderLabel"), QStringLiteral("HelpForm"),
                               QStringLiteral("TechForm")};
    const QStringList names = log.Names();
    // Only the last three names are compared, because named menus were added before them.
    EXPECT_EQ(names.mid(names.size() - 3), built) << names.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(page.SetSup()->HeaderLabel()->text(),
              QStringLiteral("QX-LINK-2 Series Settings Program"));
    THelpForm* help = page.SetSup()->HelpForm();
    // Right after the build the window exists but is still hidden: the pending flag is set and the
    // timer is running towards its tick.
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(page.SetSup()->ShowHelpPending());
    EXPECT_TRUE(page.SetSup()->TimerActive());

    ASSERT_TRUE(testsupport::WaitFor([&] { return help->isVisible(); }));
    // The support window was the build's last addition; the timer started after it.
    EXPECT_GE(log.SinceLastAddition(), 100);
    // The upper limit is generous, so that a slow machine does not fail the test.
    EXPECT_LT(log.SinceLastAddition(), 1000);
    EXPECT_FALSE(page.SetSup()->ShowHelpPending());
    EXPECT_FALSE(page.SetSup()->TimerActive());
    EXPECT_FALSE(page.SetSup()->TechForm()->isVisible());
    EXPECT_EQ(page.SetSup()->TechForm()->parent(), &page);
    EXPECT_EQ(help->parent(), &page);

    // Later idle moments build nothing more.
    page.update();
    // A paint and an idle moment are forced here, so that a second build would show up in the
    // counts below.
    testsupport::FlushPaints();
    testsupport::GoIdleOnce();
    EXPECT_EQ(page.findChildren<THelpForm*>().size(), 1);
    EXPECT_EQ(page.findChildren<TTechForm*>().size(), 1);
    EXPECT_EQ(page.findChildren<tk::TLabel*>(QStringLiteral("HeaderLabel")).size(), 1);
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(SupporterTest, HelpMenuShowsTheWindowsOnceTheyExist) {
    TMainForm page;
    page.Howtousethisprogram1()->trigger(); // before the build: nothing to show, no harm
    page.TechnicalSupport1()->trigger();
    tk::TApplication::Instance().SetMainForm(&page);
    // Built directly, without waiting for an idle moment.
    page.SetSup()->CreateSupportForms();
    THelpForm* help = page.SetSup()->HelpForm();
    TTechForm* tech = page.SetSup()->TechForm();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(tech, nullptr);

    page.Howtousethisprogram1()->trigger();
    // The second trigger has to reuse the existing window; the count below would otherwise be 2.
    page.Howtousethisprogram1()->trigger();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(page.findChildren<THelpForm*>().size(), 1);
    EXPECT_FALSE(tech->isVisible());
    page.TechnicalSupport1()->trigger();
    EXPECT_TRUE(tech->isVisible());
}

TEST_F(SupporterTest, TimerRunsWhileARunIsOnOrTheHelpWindowIsDue) {
    TSetupSupporter* supporter = OnPlainForm();
    // No run is on and no help window is due, so applying the rule leaves the timer off.
    supporter->UpdateTimer();
    EXPECT_FALSE(supporter->TimerActive());
    supporter->SetRunning(true);
    EXPECT_TRUE(supporter->TimerActive());
    supporter->SetRunning(false);
    EXPECT_FALSE(supporter->TimerActive());

    supporter->CreateSupportForms(); // the help window is due
    EXPECT_TRUE(supporter->TimerActive());
    supporter->SetRunning(true);
    EXPECT_TRUE(supporter->TimerActive());
    supporter->SetRunning(false);
    EXPECT_TRUE(supporter->TimerActive()); // still due

    // The tick shows the window; a run keeps the timer going after it.
    supporter->SetRunning(true);
    ASSERT_TRUE(testsupport::WaitFor([&] { return !supporter->ShowHelpPending(); }));
    EXPECT_TRUE(supporter->HelpForm()->isVisible());
    EXPECT_TRUE(supporter->TimerActive());
    // The window has been shown, so the run was the last reason for the timer and its end stops
    // it.
    supporter->SetRunning(false);
    EXPECT_FALSE(supporter->TimerActive());
    // Assigning OnBeginCalib applies the same rule.
    supporter->SetOnBeginCalib([](QObject*) {});
    EXPECT_FALSE(supporter->TimerActive());
}

// A tick that throws is reported with the supporter's flags as they were, and later ticks run
// again.
TEST_F(SupporterTest, ExceptionInATickIsReportedAndTheProgramGoesOn) {
    TSetupSupporter* supporter = OnPlainForm();
    // The first pass throws; later passes find a working channel and keep the run going
    // without a box of their own.
    int passes = 0;
    // Called for a channel during a pass. Channel 0 marks the start of a pass, so counting there
    // counts passes, not calls.
    supporter->SetOnGetCalibString([&](QObject*, uint8_t channel, bool& itsAllBad) {
        if (passes == 0 && channel == 0) {
            // Counted before the throw, so the condition above is false from the next pass on and
            // the exception comes just once.
            ++passes;
            throw std::runtime_error("the card did not answer");
        }
        if (channel == 0)
            ++passes;
        itsAllBad = false;
        return QString();
    });
    supporter->CreateSupportForms();
    // Now the help window is due and a run is on, so the first tick has both to do.
    supporter->SetRunning(true);
    ASSERT_TRUE(testsupport::WaitFor([&] { return !m_boxes.isEmpty(); }));
    EXPECT_EQ(m_boxes[0].text, QStringLiteral("the card did not answer"));
    // The window was shown and its flag cleared although the same tick ended in an exception, and
    // the run was not switched off by it.
    EXPECT_TRUE(supporter->HelpForm()->isVisible());
    EXPECT_FALSE(supporter->ShowHelpPending());
    EXPECT_TRUE(supporter->Running());
    EXPECT_TRUE(supporter->TimerActive());

    // The throwing pass left the count at 1, so a value above 2 means that at least two more
    // passes have started.
    ASSERT_TRUE(testsupport::WaitFor([&] { return passes > 2; }));
    EXPECT_TRUE(supporter->TimerActive()); // its ticks went on without a report
    EXPECT_EQ(m_boxes.size(), 1);
}

TEST_F(SupporterTest, CloseButtonHidesItsWindowOnly) {
    TSetupSupporter* supporter = OnPlainForm();
    supporter->CreateSupportForms();
    TTechForm* tech = supporter->TechForm();
    tech->show();
    // Both windows are open before the click, so hiding the wrong one or both would be noticed.
    supporter->HelpForm()->show();
    tech->CloseButton()->click();
    EXPECT_FALSE(tech->isVisible());
    EXPECT_TRUE(supporter->HelpForm()->isVisible());
}
