/*
 * Tests a card's option lists and the window that turns them into Linux advice, against a made-up
 * sysfs tree in a temporary folder. A choice set on the page flows into the window's steps, its
 * udev rule and the commands it copies, so the tests change a list box and then read those
 * outputs. Port facts come from a scan of the fake tree, done when the window is built and again
 * on Rescan. The port check gets its data from an injected reader, and message boxes are answered
 * by a scoped handler that has to be alive before the click or save that may raise one.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <linux/serial.h>

#include "app/linuxportsform.h"
#include "app/mainform.h"
#include "tests/unit/fakesysfs.h"
#include "tests/unit/testsupport.h"
#include "toolkit/messagebox.h"

namespace {

// Ports registered under this PCI function are the card's; a port added without it, such as ttyS0
// in the check test, is listed but not read.
const QString kCard = QStringLiteral("0000:03:00.0");

// The card page and a fake machine with the card's two ports at the X1 clock.
struct LinuxPortsFormTest : ::testing::Test {
    // Declared before sysfs because members are built in declaration order and sysfs takes its
    // path from this folder. Destruction runs in reverse, so the page goes first and the folder
    // last.
    QTemporaryDir folder;
    FakeSysfs sysfs{folder.path()};
    TMainForm page;

    LinuxPortsFormTest() {
        sysfs.AddPciFunction(kCard, QStringLiteral("0x1d44"), QStringLiteral("0x2002"),
                             QStringLiteral("0x070002"));
        sysfs.AddPort(QStringLiteral("ttyS4"), QStringLiteral("4"), QStringLiteral("1843200"),
                      kCard);
        sysfs.AddPort(QStringLiteral("ttyS5"), QStringLiteral("4"), QStringLiteral("1843200"),
                      kCard);
    }
    // The command expected with the X4 clock choice: the ports' 1843200 clock divided by 16 is
    // 115200, and four times that is 460800.
    QString setserial(const char* port) const {
        return QStringLiteral("sudo setserial %1/%2 baud_base 460800")
            .arg(sysfs.DevRoot(), QLatin1String(port));
    }
};

} // namespace

TEST(CardChoices, FollowThePageLists) {
    TMainForm page;
    const CardChoices unchosen = ReadCardChoices(page);
    ASSERT_EQ(unchosen.size(), 4);
    QList<card::OptionId> options;
    for (const CardChoice& choice : unchosen) {
        // Gathered in list order, so the comparison below checks the order of the choices as well
        // as which options are present.
        options << choice.option;
        EXPECT_EQ(choice.index, -1);
        EXPECT_TRUE(choice.Text().isEmpty());
    }
    EXPECT_EQ(options, QList<card::OptionId>(card::kOptionIds.begin(), card::kOptionIds.end()));
    int notices = 0;
    QObject receiver;
    WatchCardChoices(page, &receiver, [&] { ++notices; });
    // Two different lists are changed once each, so exactly two notices are due.
    page.ClockBox()->SetItemIndex(1);
    page.TermoutBox()->SetItemIndex(1);
    EXPECT_EQ(notices, 2);
    const CardChoices chosen = ReadCardChoices(page);
    EXPECT_EQ(*FindCardChoice(chosen, card::OptionId::Clock),
              (CardChoice{card::OptionId::Clock, 1}));
    EXPECT_EQ(FindCardChoice(chosen, card::OptionId::Clock)->Entry(), card::EntryId::X4);
    EXPECT_EQ(FindCardChoice(chosen, card::OptionId::OutputTermination)->Text(),
              page.TermoutBox()->currentText());
    // A lookup that finds no entry yields null, not a default choice, so callers have to know the
    // option is present before dereferencing.
    EXPECT_EQ(FindCardChoice({}, card::OptionId::Clock), nullptr);
}

TEST_F(LinuxPortsFormTest, HelpEntryOpensTheWindowOnTheScannedPorts) {
    // A null value means the variable was unset, which is why the end of the test either unsets it
    // or puts the old value back.
    const QByteArray saved = qgetenv("SYSFS_PATH");
    // Has to be set before the menu entry is triggered: that path takes no root argument, unlike
    // the windows the other tests construct directly.
    qputenv("SYSFS_PATH", sysfs.SysfsRoot().toLocal8Bit());
    page.show();
    // value() gives a null pointer when the menu has fewer than three entries, so the assertion
    // below reports it instead of an out-of-range access.
    QAction* entry = page.Help1()->actions().value(2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("After installing on &Linux"));
    entry->trigger();
    auto* form = page.findChild<TLinuxPortsForm*>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("After installing the card on Linux"));
    ASSERT_EQ(form->PortTable()->rowCount(), 2);
    EXPECT_EQ(form->PortTable()->item(1, 0)->text(), QStringLiteral("ttyS5"));
    EXPECT_EQ(form->PortTable()->item(1, 3)->text(), QStringLiteral("1,843,200"));
    // 1,843,200 divided by 16.
    EXPECT_EQ(form->PortTable()->item(1, 4)->text(), QStringLiteral("115,200"));
    entry->trigger(); // once built, the same window comes back
    EXPECT_EQ(page.findChildren<TLinuxPortsForm*>().size(), 1);
    if (saved.isNull())
        qunsetenv("SYSFS_PATH");
    else
        qputenv("SYSFS_PATH", saved);

    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(LinuxPortsFormTest, StepsFollowTheListsAndCommandsGoToTheClipboard) {
    TLinuxPortsForm form(page, &page, sysfs.SysfsRoot(), sysfs.DevRoot());
    form.show();
    // With no clock chosen there is no baud base to advise, hence neither a setserial command nor
    // a rule to save.
    EXPECT_FALSE(form.StepsView()->toPlainText().contains(QStringLiteral("setserial")));
    EXPECT_FALSE(form.SaveRuleButton()->isEnabled());

    page.ClockBox()->SetItemIndex(1); // X4, as a click on the drawn jumper selects it
    // A copy of the text at this moment; after the protocol changes, the view has to be read
    // again.
    const QString steps = form.StepsView()->toPlainText();
    EXPECT_TRUE(steps.contains(setserial("ttyS4")));
    EXPECT_TRUE(steps.contains(setserial("ttyS5")));
    EXPECT_TRUE(form.SaveRuleButton()->isEnabled());
    EXPECT_FALSE(steps.contains(QStringLiteral("TIOCSRS485")));
    page.ProtocolBox()->SetItemIndex(0);
    EXPECT_TRUE(form.StepsView()->toPlainText().contains(QStringLiteral("TIOCSRS485")));

    form.CopyButton()->click();
    // Empty parts are skipped so that a line break at the end of the copied text does not count as
    // an extra command.
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(copied, form.CurrentGuidance().Commands());
    EXPECT_TRUE(copied.contains(setserial("ttyS5")));

    const QRect area = form.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(form.frameGeometry())) << "window outside the work area";
    EXPECT_GE(form.StepsView()->height(), form.StepsView()->minimumHeight());
}

TEST_F(LinuxPortsFormTest, RescanFindsPortsAddedSince) {
    TLinuxPortsForm form(page, &page, sysfs.SysfsRoot(), sysfs.DevRoot());
    // Added after the window has scanned, so the table stays at two rows until Rescan is clicked.
    sysfs.AddPort(QStringLiteral("ttyS6"), QStringLiteral("4"), QString(), kCard);
    EXPECT_EQ(form.PortTable()->rowCount(), 2);
    form.RescanButton()->click();
    ASSERT_EQ(form.PortTable()->rowCount(), 3);
    EXPECT_EQ(form.PortTable()->item(2, 3)->text(), QStringLiteral("unknown"));
}

TEST_F(LinuxPortsFormTest, SavesTheRuleOrSaysWhyNot) {
    TLinuxPortsForm form(page, &page, sysfs.SysfsRoot(), sysfs.DevRoot());
    // The rule exists only once a clock is chosen, so this comes before any save.
    page.ClockBox()->SetItemIndex(1);
    QStringList boxes;
    // Held in an optional so that the handler can be removed part way through the test; in_place
    // builds it there without a move or copy.
    std::optional<tk::ScopedMessageBoxAnswer> answers(std::in_place,
                                                      [&](const tk::TMessageBoxRequest& r) {
                                                          boxes << r.text;
                                                          return tk::IDOK;
                                                      });
    const QString good = folder.path() + QStringLiteral("/99-card.rules");
    EXPECT_TRUE(form.SaveRuleAs(good));
    QFile saved(good);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), form.CurrentGuidance().udevRule);
    EXPECT_TRUE(boxes.isEmpty());

    // The parent folder does not exist and saving does not create it, so opening the file fails.
    const QString bad = folder.path() + QStringLiteral("/missing/99-card.rules");
    EXPECT_FALSE(form.SaveRuleAs(bad));
    answers.reset();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("The udev rule could not be saved to ") +
                                         bad + QStringLiteral(": ")));
    // Longer than the fixed wording means that a reason follows the colon.
    EXPECT_GT(boxes.first().size(),
              (QStringLiteral("The udev rule could not be saved to ") + bad + QStringLiteral(": "))
                  .size());
    // A failed save leaves the rule in place, so the user can try another path.
    EXPECT_FALSE(form.CurrentGuidance().udevRule.isEmpty());
}

// "Check ports" asks once, reads only the card's ports, shows the kernel's view and the verdict
// (in words, signed, and coloured) and adds the fixes to the copied commands.
TEST_F(LinuxPortsFormTest, CheckPortsAsksOnceAndShowsVerdicts) {
    // Sorts ahead of the card's ports, which moves ttyS4 to row 1 and ttyS5 to row 2 in the checks
    // below.
    sysfs.AddPort(QStringLiteral("ttyS0"), QStringLiteral("4"), QStringLiteral("1843200"));
    TLinuxPortsForm form(page, &page, sysfs.SysfsRoot(), sysfs.DevRoot());
    QStringList read;
    int flags = ASYNC_SPD_HI; // 38400 baud gives 57600
    // Stands in for opening real devices. It records each port asked for and holds flags by
    // reference, so a later change to flags shows up in the next check.
    form.SetPortReader([&read, &flags](const linuxports::SerialPortInfo& port) {
        read << port.name;
        linuxports::PortReading reading;
        if (port.name == QLatin1String("ttyS5")) {
            // One port fails and the other is read, so a single check yields both a "cannot tell"
            // and a "does not match" verdict.
            reading.failure = linuxports::PortFailure::PermissionDenied;
            reading.reason = QStringLiteral("permission denied (the node belongs to the group "
                                            "dialout)");
            return reading;
        }
        // Agrees with the X1 jumper (1843200 / 16), which leaves the spd flag and the RS-485 mode
        // as the two mismatches.
        reading.serial.baudBase = 115200;
        reading.serial.flags = flags;
        reading.rs485 = linuxports::Rs485Settings{};
        return reading;
    });
    page.ClockBox()->SetItemIndex(0);    // X1
    page.ProtocolBox()->SetItemIndex(0); // RS-485
    QStringList boxes;
    // Captured by reference: the first click is refused, and the same handler accepts once this
    // becomes IDOK.
    int answer = tk::IDCANCEL;
    {
        tk::ScopedMessageBoxAnswer answers([&](const tk::TMessageBoxRequest& r) {
            boxes << r.text;
            return answer;
        });
        form.CheckButton()->click();
        EXPECT_TRUE(read.isEmpty()) << "a port was opened though the user said no";
        EXPECT_FALSE(form.CurrentCheck().has_value());
        answer = tk::IDOK;
        form.CheckButton()->click();
        form.CheckButton()->click();
    }
    // One box for the refused click and one for the accepted click; the third click raises none,
    // because consent is remembered by the window.
    ASSERT_EQ(boxes.size(), 2) << "asked again after the user said yes";
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("raises its RTS and DTR lines")));
    // Two accepted checks of two card ports make four reads, in table order and without ttyS0.
    EXPECT_EQ(read, (QStringList{QStringLiteral("ttyS4"), QStringLiteral("ttyS5"),
                                 QStringLiteral("ttyS4"), QStringLiteral("ttyS5")}));

    QTableWidget* table = form.PortTable();
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_FALSE(table->isColumnHidden(7));
    EXPECT_FALSE(table->isColumnHidden(8));
    EXPECT_EQ(table->horizontalHeaderItem(7)->text(), QStringLiteral("Kernel"));
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("ttyS0"));
    EXPECT_TRUE(table->item(0, 7)->text().isEmpty()) << "the legacy port was not read";
    EXPECT_TRUE(table->item(0, 8)->text().isEmpty());
    EXPECT_EQ(table->item(1, 7)->text(), QStringLiteral("baud base 115,200; RS-485 off"));
    EXPECT_EQ(table->item(1, 8)->text(),
              QStringLiteral("✗ does not match: baud base 115,200 as the X1 jumper gives, but "
                             "spd_hi is set: a program asking for 38,400 baud gets 57,600; "
                             "RS-485 mode is off"));
    EXPECT_TRUE(table->item(2, 7)->text().startsWith(QStringLiteral("not read: permission")));
    EXPECT_TRUE(table->item(2, 8)->text().startsWith(QStringLiteral("? cannot tell: ")));
    EXPECT_NE(table->item(1, 8)->background().color(), table->item(2, 8)->background().color());

    // Only the check knows the spd flag; the RS-485 fix is among the steps already, once.
    const QString spdFix =
        QStringLiteral("sudo setserial %1/ttyS4 spd_normal").arg(sysfs.DevRoot());
    const QString rs485Fix =
        QStringLiteral("qx-link-2-settings --rs485 on %1/ttyS4").arg(sysfs.DevRoot());
    form.CopyButton()->click();
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    EXPECT_TRUE(copied.contains(spdFix));
    // Both the steps and the check call for this fix, so a count of one shows that the copied list
    // merges them.
    EXPECT_EQ(copied.count(rs485Fix), 1);

    // The choices change: the readings of the check are compared again, nothing reopened.
    page.ProtocolBox()->SetItemIndex(1); // RS-422
    // Still the four reads from before: the new verdict comes from the stored readings.
    EXPECT_EQ(read.size(), 4);
    // The spd flag still mismatches under RS-422, so the verdict stays negative while the RS-485
    // command drops out.
    EXPECT_TRUE(table->item(1, 8)->text().startsWith(QStringLiteral("✗ does not match: baud")));
    EXPECT_FALSE(form.Commands().contains(rs485Fix));
    flags = 0; // setserial spd_normal, then check again: no question this time
    {
        // The earlier handler ended with its block. This one would add to boxes if the question
        // came up again, so the count of two below proves it did not.
        tk::ScopedMessageBoxAnswer answers([&](const tk::TMessageBoxRequest& r) {
            boxes << r.text;
            return tk::IDOK;
        });
        form.CheckButton()->click();
    }
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(read.size(), 6);
    // With flags at 0, base 115200 suits X1, and RS-485 being off suits the RS-422 choice.
    EXPECT_EQ(table->item(1, 8)->text(), QStringLiteral("✓ matches"));
    EXPECT_FALSE(form.Commands().contains(spdFix));
    // A rescan discards the check along with its verdicts, and the two check columns are hidden
    // again.
    form.RescanButton()->click();
    EXPECT_FALSE(form.CurrentCheck().has_value());
    EXPECT_TRUE(table->isColumnHidden(7)) << "an unchecked port shows an empty kernel view";
    EXPECT_TRUE(table->item(1, 8)->text().isEmpty());
}
