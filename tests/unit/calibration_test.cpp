#include <gtest/gtest.h>
#include <optional>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "setupctrls/supporter/buttononclick.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "tests/unit/testsupport.h"
#include "toolkit/application.h"
#include "toolkit/combobox.h"
#include "toolkit/messagebox.h"

namespace {

const char kFailureCaption[] = "Total A/D failure";
const char kFailureText[] = "Total A/D failure. The card may not be installed, or it may be "
                            "installed at a different base address.";
constexpr unsigned kFailureFlags = 0x50135;

// A supporter on a main form with two calibration entries, each a result list of eight
// items, a run button captioned "Stop" whose click the page counts, and a control hidden at
// every pass. Message boxes are answered from `answers` (then Cancel) and recorded with the
// run state and button caption they saw.
class CalibrationTest : public ::testing::Test {
protected:
    std::optional<tk::ScopedMessageBoxAnswer> m_boxGuard;
    static constexpr int kEntries = 2;

    struct Box {
        tk::TMessageBoxRequest request;
        bool runningWhileOpen = false;
        QString buttonCaption;
    };

    void SetUp() override {
        m_boxGuard.emplace([this](const tk::TMessageBoxRequest& r) {
            m_boxes.append({r, m_supporter->Running(), m_runButton[0]->text()});
            return m_answers.isEmpty() ? tk::IDCANCEL : m_answers.takeFirst();
        });
        tk::TApplication::Instance().SetMainForm(&m_form);
        m_supporter = new TSetupSupporter(&m_form);
        m_supporter->SetOnBeginCalib([this](QObject* sender) {
            EXPECT_EQ(sender, m_supporter);
            ++m_passes;
        });
        m_supporter->SetOnStartButtonClick(
            [this](QObject* sender) { m_startClicks.append(sender); });
        for (int i = 0; i < kEntries; ++i) {
            m_resultBox[i] = new tk::TComboBox(m_form.ClientArea());
            for (int item = 0; item < 8; ++item)
                m_resultBox[i]->addItem(QStringLiteral("item %1").arg(item));
            m_resultBox[i]->SetItemIndex(2);
            m_runButton[i] = new QPushButton(QStringLiteral("Stop"), m_form.ClientArea());
            SetButtonOnClick(m_runButton[i], [this](QObject*) { ++m_stopClicks; });
            QObject::connect(m_runButton[i], &QPushButton::clicked, [this] { ++m_otherClicks; });
            m_hideOnPass[i] = new QWidget(m_form.ClientArea());
            EXPECT_TRUE(
                m_supporter->AddCalibEntry(&m_resultBox[i], &m_runButton[i], &m_hideOnPass[i]));
        }
        m_form.show();
    }
    void TearDown() override {
        m_supporter->SetRunning(false);
        m_boxGuard.reset();
        tk::TApplication::Instance().SetMainForm(nullptr);
    }

    // A channel handler that answers "r<c>" and clears ItsAllBad at channel `good` (-1: never),
    // recording each channel asked and the ItsAllBad it saw.
    void AnswerChannels(int good) {
        m_supporter->SetOnGetCalibString([this, good](QObject* sender, uint8_t c, bool& itsAllBad) {
            EXPECT_EQ(sender, m_supporter);
            m_asked.append(c);
            m_seenBad.append(itsAllBad);
            if (c == good)
                itsAllBad = false;
            return QStringLiteral("r%1").arg(c);
        });
    }

    bool RunStopped() const { return !m_supporter->Running() && !m_supporter->TimerActive(); }

    tk::TForm m_form;
    TSetupSupporter* m_supporter = nullptr;
    tk::TComboBox* m_resultBox[kEntries] = {};
    QPushButton* m_runButton[kEntries] = {};
    QWidget* m_hideOnPass[kEntries] = {};
    int m_passes = 0;
    int m_stopClicks = 0;
    int m_otherClicks = 0; // a connection of its own, not the button's OnClick
    QList<QObject*> m_startClicks;
    QList<int> m_answers;
    QList<Box> m_boxes;
    QList<uint8_t> m_asked;
    QList<bool> m_seenBad;
};

QList<uint8_t> Channels(int from, int count) {
    QList<uint8_t> out;
    for (int c = from; c < from + count; ++c)
        out.append(static_cast<uint8_t>(c % 8));
    return out;
}

} // namespace

// An empty list: every pass still begins and asks every channel, with nothing to write.
TEST(Calibration, AnEmptyListStillBeginsAndAsksEveryChannel) {
    TSetupSupporter supporter;
    int passes = 0;
    QList<uint8_t> asked;
    supporter.SetOnBeginCalib([&](QObject*) { ++passes; });
    supporter.SetOnGetCalibString([&](QObject*, uint8_t c, bool& itsAllBad) {
        asked.append(c);
        itsAllBad = false;
        return QStringLiteral("fine");
    });
    supporter.StartCalibration();
    EXPECT_TRUE(supporter.Running());
    EXPECT_TRUE(supporter.TimerActive());
    ASSERT_TRUE(testsupport::WaitFor([&] { return passes >= 2; }));
    EXPECT_EQ(asked.mid(0, 16), Channels(0, 16));
    EXPECT_TRUE(supporter.Running());
    supporter.SetRunning(false);
}

// Channels 8, one good channel: results as "Channel N<TAB>text" in items 0 to 7 of every
// list, the hide controls hidden, no box, and the next tick makes the next pass.
TEST_F(CalibrationTest, OneGoodChannelWritesEveryResultAndTheRunGoesOn) {
    AnswerChannels(3);
    m_supporter->StartCalibration();
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_passes >= 1; }));
    EXPECT_EQ(m_asked.mid(0, 8), Channels(0, 8));
    // ItsAllBad starts True at each pass and each call sees the value left by the one before.
    EXPECT_EQ(m_seenBad.mid(0, 8),
              QList<bool>({true, true, true, true, false, false, false, false}));
    for (int i = 0; i < kEntries; ++i) {
        ASSERT_EQ(m_resultBox[i]->count(), 8);
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(m_resultBox[i]->itemText(c), QStringLiteral("Channel %1\tr%1").arg(c));
        EXPECT_EQ(m_resultBox[i]->ItemIndex(), 2);
        EXPECT_FALSE(m_hideOnPass[i]->isVisible());
        EXPECT_EQ(m_runButton[i]->text(), QStringLiteral("Stop"));
    }
    EXPECT_TRUE(m_supporter->Running());
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_passes >= 3; }));
    EXPECT_EQ(m_asked.size(), 8 * m_passes);
    EXPECT_TRUE(m_boxes.isEmpty());
}

// Channels 0: nothing is asked, every channel counts as bad, the failure box comes at once;
// Cancel resets the run buttons to "Start" with the start handler, and ends the run.
TEST_F(CalibrationTest, NoChannelsFailAtOnceAndCancelStops) {
    m_supporter->SetChannels(0);
    AnswerChannels(-1);
    m_supporter->StartCalibration();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !m_boxes.isEmpty(); }));
    EXPECT_TRUE(m_asked.isEmpty());
    EXPECT_EQ(m_passes, 1);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].request.caption, QString::fromLatin1(kFailureCaption));
    EXPECT_EQ(m_boxes[0].request.text, QString::fromLatin1(kFailureText));
    EXPECT_EQ(m_boxes[0].request.flags, kFailureFlags);
    EXPECT_EQ(m_boxes[0].request.parent, &m_form);
    EXPECT_FALSE(m_boxes[0].runningWhileOpen);
    EXPECT_EQ(m_boxes[0].buttonCaption, QStringLiteral("Stop"));
    EXPECT_TRUE(RunStopped());

    for (int i = 0; i < kEntries; ++i) {
        EXPECT_EQ(m_runButton[i]->text(), QStringLiteral("Start"));
        m_runButton[i]->click();
    }
    EXPECT_EQ(m_stopClicks, 0); // the page's old click handler gave way
    EXPECT_EQ(m_startClicks, QList<QObject*>({m_runButton[0], m_runButton[1]}));
    EXPECT_EQ(m_otherClicks, kEntries); // no other connection of the buttons did
}

TEST_F(CalibrationTest, RetryRunsAgainFromTheNextTick) {
    AnswerChannels(-1);
    m_answers = {tk::IDRETRY}; // then Cancel
    m_supporter->StartCalibration();
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_boxes.size() >= 2; }));
    EXPECT_EQ(m_passes, 2);
    EXPECT_EQ(m_asked, Channels(0, 16));
    for (const Box& box : m_boxes) {
        EXPECT_EQ(box.request.flags, kFailureFlags);
        EXPECT_FALSE(box.runningWhileOpen);
        EXPECT_EQ(box.buttonCaption, QStringLiteral("Stop")); // Retry left the buttons alone
    }
    EXPECT_TRUE(RunStopped());
    EXPECT_EQ(m_runButton[0]->text(), QStringLiteral("Start"));
}

// Without ChangeButtons a stop only ends the run: captions and click handlers stay.
TEST_F(CalibrationTest, ButtonsStayWhenChangeButtonsIsOff) {
    m_supporter->SetChangeButtons(false);
    AnswerChannels(-1);
    m_supporter->StartCalibration();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !m_boxes.isEmpty(); }));
    EXPECT_TRUE(RunStopped());
    for (int i = 0; i < kEntries; ++i) {
        EXPECT_EQ(m_runButton[i]->text(), QStringLiteral("Stop"));
        m_runButton[i]->click();
    }
    EXPECT_EQ(m_stopClicks, kEntries);
    EXPECT_TRUE(m_startClicks.isEmpty());
}

// No channel handler: the run goes off, the warning box, then the buttons are reset.
TEST_F(CalibrationTest, UnassignedChannelHandlerWarnsAndStops) {
    m_supporter->StartCalibration();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !m_boxes.isEmpty(); }));
    EXPECT_EQ(m_passes, 1);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].request.caption, QStringLiteral("OnGetCalibString Not Assigned"));
    EXPECT_EQ(m_boxes[0].request.text,
              QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned."));
    EXPECT_EQ(m_boxes[0].request.flags, 0x50030u);
    EXPECT_FALSE(m_boxes[0].runningWhileOpen);
    EXPECT_EQ(m_boxes[0].buttonCaption, QStringLiteral("Stop"));
    EXPECT_TRUE(RunStopped());
    EXPECT_EQ(m_runButton[0]->text(), QStringLiteral("Start"));
    EXPECT_EQ(m_runButton[1]->text(), QStringLiteral("Start"));
    // Nothing was hidden or written: the pass ended before the entries.
    EXPECT_TRUE(m_hideOnPass[0]->isVisible());
    EXPECT_EQ(m_resultBox[0]->itemText(0), QStringLiteral("item 0"));
}

// A handler that throws: the exception report, and the run stays on.
TEST_F(CalibrationTest, AnExceptionInAPassIsReportedAndTheRunStaysOn) {
    m_supporter->SetOnGetCalibString([](QObject*, uint8_t, bool&) -> QString {
        throw std::runtime_error("A/D converter unreachable");
    });
    m_supporter->StartCalibration();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !m_boxes.isEmpty(); }));
    EXPECT_EQ(m_boxes[0].request.text, QStringLiteral("A/D converter unreachable"));
    EXPECT_EQ(m_boxes[0].request.flags, tk::MB_OK | tk::MB_ICONSTOP);
    EXPECT_TRUE(m_supporter->Running());
    EXPECT_TRUE(m_supporter->TimerActive());
    EXPECT_EQ(m_runButton[0]->text(), QStringLiteral("Stop"));
}

// Entries whose places are null, or hold no control, are skipped; the others are served.
TEST_F(CalibrationTest, EmptyPlacesAreSkipped) {
    tk::TComboBox* noBox = nullptr;
    QPushButton* noButton = nullptr;
    QWidget* noWidget = nullptr;
    EXPECT_TRUE(m_supporter->AddCalibEntry(nullptr, nullptr, nullptr));
    EXPECT_TRUE(m_supporter->AddCalibEntry(&noBox, &noButton, &noWidget));
    AnswerChannels(-1);
    m_supporter->StartCalibration();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !m_boxes.isEmpty(); }));
    EXPECT_EQ(m_resultBox[1]->itemText(7), QStringLiteral("Channel 7\tr7"));
    EXPECT_EQ(m_runButton[1]->text(), QStringLiteral("Start"));

    // A control put into a place later is found there at the next use.
    noBox = m_resultBox[0];
    m_supporter->ShowChannelResult(0, QStringLiteral("late"));
    EXPECT_EQ(m_resultBox[0]->itemText(0), QStringLiteral("Channel 0\tlate"));
}

TEST_F(CalibrationTest, TheListHoldsAtMost256Entries) {
    for (int i = kEntries; i < TSetupSupporter::kMaxCalibEntries; ++i)
        ASSERT_TRUE(m_supporter->AddCalibEntry(&m_resultBox[0], nullptr, nullptr)) << i;
    EXPECT_FALSE(m_supporter->AddCalibEntry(&m_resultBox[1], &m_runButton[1], &m_hideOnPass[1]));
    EXPECT_EQ(m_supporter->CalibControls().size(), 256);
}

// A result for a channel the list has no item for: blank items up to it, then the line; the
// selection stays as it was (none on a new list) and no signal is sent.
TEST(Calibration, AResultBeyondTheListsItemsIsAppendedAtItsChannel) {
    struct Case {
        int items;
        int selected;
        uint8_t channel;
    };
    for (const Case c : {Case{0, -1, 0}, Case{0, -1, 3}, Case{2, 1, 5}, Case{2, -1, 2}}) {
        TSetupSupporter supporter;
        tk::TComboBox box;
        for (int i = 0; i < c.items; ++i)
            box.addItem(QStringLiteral("kept %1").arg(i));
        box.SetItemIndex(c.selected);
        QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
        tk::TComboBox* place = &box;
        ASSERT_TRUE(supporter.AddCalibEntry(&place, nullptr, nullptr));

        supporter.ShowChannelResult(c.channel, QStringLiteral("ok"));
        ASSERT_EQ(box.count(), c.channel + 1) << c.items << ' ' << int(c.channel);
        for (int i = 0; i < c.items; ++i)
            EXPECT_EQ(box.itemText(i), QStringLiteral("kept %1").arg(i));
        for (int i = c.items; i < c.channel; ++i)
            EXPECT_TRUE(box.itemText(i).isEmpty()) << i;
        EXPECT_EQ(box.itemText(c.channel), QStringLiteral("Channel %1\tok").arg(c.channel));
        EXPECT_EQ(box.ItemIndex(), c.selected);
        EXPECT_EQ(changed.count(), 0);
    }
}

// The failure box as the user gets it: warning icon, Retry and Cancel with Cancel the default,
// on top and active. Enter takes the default, so the run stops.
TEST_F(CalibrationTest, TheRealFailureBoxDefaultsToCancel) {
    const tk::ScopedMessageBoxAnswer realBoxes(nullptr);
    m_supporter->SetChannels(0);
    AnswerChannels(-1);
    bool inspected = false;
    int activationPolls = 0;
    constexpr int kMaxActivationPolls = 300; // the window system activates a shown box later
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || inspected)
            return;
        if (QApplication::activeWindow() != box && ++activationPolls < kMaxActivationPolls)
            return;
        inspected = true;
        EXPECT_EQ(box->windowTitle(), QString::fromLatin1(kFailureCaption));
        EXPECT_EQ(box->text(), QString::fromLatin1(kFailureText));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
        EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(QApplication::activeWindow(), box);
        EXPECT_FALSE(m_supporter->Running());
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start(10);
    m_supporter->StartCalibration();
    ASSERT_TRUE(testsupport::WaitFor([&] { return inspected && RunStopped(); }));
    EXPECT_EQ(m_runButton[0]->text(), QStringLiteral("Start"));
}
