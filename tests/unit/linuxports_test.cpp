/*
 * Checks how a sysfs tree becomes a list of serial ports, and how that list together with the
 * jumper choices becomes installation guidance. Most tests build a fake tree in a temporary
 * folder, scan it with ScanSerialPorts and hand the ports to BuildGuidance. A fact that cannot be
 * read comes back as an empty optional, an empty string or an unknown parent, and the guidance
 * must cope with such gaps. Two tests leave the fake tree: one scans the real /sys, the other
 * changes SYSFS_PATH for the whole process and puts it back. The access test fills in port records
 * by hand.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "app/ports/installguidance.h"
#include "app/ports/serialportscanner.h"
#include "tests/unit/fakesysfs.h"

using namespace linuxports;

namespace {

const QString kVendor = QStringLiteral("0x1d44");
const QString kDevice = QStringLiteral("0x2002");
const QString kCard = QStringLiteral("0000:03:00.0");
// The two clocks differ by a factor of 4. A baud base is the clock divided by 16, so 1843200 Hz
// gives 115200 and 7372800 Hz gives 460800, the figures expected throughout.
const QString kX1Hz = QStringLiteral("1843200");
const QString kX4Hz = QStringLiteral("7372800");

// Fake machines: the card's two ports ttyS4 and ttyS5 on a PCI serial controller, and the
// motherboard's legacy ttyS0 and ttyS1 without a UART (type 0).
struct PortsTest : ::testing::Test {
    // Must be declared before sysfs: members are built in order of declaration, and sysfs takes
    // its path from this folder.
    QTemporaryDir folder;
    FakeSysfs sysfs{folder.path()};

    // Both ports hang on the same PCI function but take their own clock text, so a test can spoil
    // one port and keep the other intact.
    void addCard(const QString& clock4, const QString& clock5) {
        sysfs.AddPciFunction(kCard, kVendor, kDevice, QStringLiteral("0x070002"));
        sysfs.AddPort(QStringLiteral("ttyS4"), QStringLiteral("4"), clock4, kCard);
        sysfs.AddPort(QStringLiteral("ttyS5"), QStringLiteral("4"), clock5, kCard);
    }
    // The type applies to ttyS0 alone; ttyS1 stays at type 0. With "4" the machine therefore has
    // exactly one listed legacy port, with "0" none.
    void addLegacy(const QString& type) {
        sysfs.AddPort(QStringLiteral("ttyS0"), type, kX1Hz);
        sysfs.AddPort(QStringLiteral("ttyS1"), QStringLiteral("0"), QStringLiteral("0"));
    }
    // Passes the fake device folder too, so that node and permission facts come from the test's
    // files and not from the machine's /dev.
    PortScan scan() const { return ScanSerialPorts(sysfs.SysfsRoot(), sysfs.DevRoot()); }
    QString node(const char* name) const {
        return sysfs.DevRoot() + QLatin1Char('/') + QLatin1String(name);
    }
};

// Keeps the order of the scan, so comparing with a list of names also checks the sorting.
QStringList portNames(const PortScan& scan) {
    QStringList out;
    for (const SerialPortInfo& port : scan.ports)
        out << port.name;
    return out;
}

// Titles come out in the order of the steps, and a surplus step of the same kind makes a
// comparison fail.
QStringList stepTitles(const Guidance& guidance, GuidanceStep::Kind kind) {
    QStringList out;
    for (const GuidanceStep& step : guidance.steps)
        if (step.kind == kind)
            out << step.title;
    return out;
}

// Output termination is on and input termination off. The default RS-422 needs no setting in
// Linux, so the tests that compare the complete list of commands see none from the protocol.
JumperChoices choices(ClockChoice clock, ProtocolChoice protocol = ProtocolChoice::Rs422) {
    return {clock, protocol, TerminationChoice::On, TerminationChoice::Off};
}

} // namespace

TEST_F(PortsTest, ListsTheCardsPortsWithTheirFactsAndLeavesPortsWithoutUartOut) {
    addCard(kX1Hz, kX1Hz);
    addLegacy(QStringLiteral("0"));
    const PortScan result = scan();
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    // An assertion and not an expectation, because first() below may not be called on an empty
    // list.
    ASSERT_EQ(portNames(result), (QStringList{QStringLiteral("ttyS4"), QStringLiteral("ttyS5")}));
    const SerialPortInfo& port = result.ports.first();
    EXPECT_EQ(port.uartType, 4);
    EXPECT_EQ(port.parent, PortParent::Pci);
    EXPECT_EQ(port.pciAddress, kCard);
    EXPECT_EQ(port.pciVendor, kVendor);
    EXPECT_EQ(port.pciDevice, kDevice);
    EXPECT_EQ(port.pciClass, QStringLiteral("0x070002"));
    EXPECT_TRUE(port.OnPciSerialCard());
    EXPECT_EQ(port.uartClock, 1843200);
    EXPECT_EQ(port.BaudBase(), 115200);
    EXPECT_EQ(port.nodePath, node("ttyS4"));
    EXPECT_EQ(port.nodeExists, true);
    // The group depends on who runs the test, so only its presence can be checked.
    EXPECT_FALSE(port.nodeGroup.isEmpty());
    EXPECT_EQ(port.readWrite, true); // the test's own file
}

// Whatever cannot be read is marked unknown on that port alone; the other ports keep their facts.
TEST_F(PortsTest, BrokenFilesMarkFactsUnknownWithoutLosingPorts) {
    // The first port gets a clock that is no number, the second a good one, to show that the fault
    // stays with its own port.
    addCard(QStringLiteral("fast"), kX4Hz);
    sysfs.AddPort(QStringLiteral("ttyS6"), QStringLiteral("4"), kX1Hz, kCard, /*withNode=*/false);
    sysfs.AddPort(QStringLiteral("ttyS7"), QString(), QString());
    sysfs.AddDanglingPort(QStringLiteral("ttyS8"));
    // Added before ttyS9 although it must be listed after it, so the result cannot simply repeat
    // the order of creation.
    sysfs.AddPort(QStringLiteral("ttyS10"), QStringLiteral("4"), kX1Hz);
    sysfs.BreakParentLink(QStringLiteral("ttyS10"));
    sysfs.AddPciFunction(QStringLiteral("0000:04:00.0"), QStringLiteral("junk"), QString(),
                         QStringLiteral("0x070002"));
    sysfs.AddPort(QStringLiteral("ttyS9"), QStringLiteral("4"), QStringLiteral("-5"),
                  QStringLiteral("0000:04:00.0"));

    const PortScan result = scan();
    // Ports are sorted by number: as plain text ttyS10 would come before ttyS4. ttyS7 and ttyS8
    // show that an unknown type is not treated like type 0, which would drop the port.
    ASSERT_EQ(portNames(result), (QStringList{QStringLiteral("ttyS4"), QStringLiteral("ttyS5"),
                                              QStringLiteral("ttyS6"), QStringLiteral("ttyS7"),
                                              QStringLiteral("ttyS8"), QStringLiteral("ttyS9"),
                                              QStringLiteral("ttyS10")}));
    const auto& p = result.ports;
    EXPECT_FALSE(p[0].uartClock.has_value()); // "fast"
    EXPECT_FALSE(p[0].BaudBase().has_value());
    EXPECT_EQ(p[0].pciVendor, kVendor);
    EXPECT_EQ(p[1].uartClock, 7372800);
    EXPECT_EQ(p[2].nodeExists, false);
    // Without a node the access is unknown, not refused; a false here would read as a lack of
    // permission.
    EXPECT_FALSE(p[2].readWrite.has_value());
    EXPECT_EQ(p[2].parent, PortParent::Pci);
    EXPECT_FALSE(p[3].uartType.has_value()); // no type file
    EXPECT_EQ(p[3].parent, PortParent::Legacy);
    EXPECT_FALSE(p[4].uartType.has_value()); // the class link leads nowhere
    EXPECT_EQ(p[4].parent, PortParent::Unknown);
    EXPECT_FALSE(p[4].uartClock.has_value());
    EXPECT_FALSE(p[5].uartClock.has_value()); // -5 Hz
    EXPECT_TRUE(p[5].pciVendor.isEmpty());    // "junk"
    EXPECT_TRUE(p[5].pciDevice.isEmpty());    // empty file
    // Neither vendor nor device could be read, yet the port counts as one on a serial card: the
    // PCI parent and the class are enough.
    EXPECT_TRUE(p[5].OnPciSerialCard());
    EXPECT_EQ(p[6].parent, PortParent::Unknown); // the parent link leads nowhere
    EXPECT_EQ(p[6].uartClock, 1843200);
}

// Attributes are read only as regular files within the sysfs root: a FIFO would make the scan
// wait for a writer, a link could lead to a tty, whose opening toggles its control lines.
TEST_F(PortsTest, ReadsOnlyRegularFilesWithinTheRoot) {
    addCard(kX1Hz, kX1Hz);
    const QString port4 = sysfs.SysfsRoot() + QStringLiteral("/class/tty/ttyS4/");
    // mkfifo fails if the name is taken, so the regular file has to go first.
    ASSERT_TRUE(QFile::remove(port4 + QStringLiteral("uartclk")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(port4 + QStringLiteral("uartclk")).constData(), 0600), 0);
    // Outside the root: a type file, a port's folder and a PCI function with all their facts.
    const QString outside = folder.filePath(QStringLiteral("outside"));
    // A second tree in the same temporary folder: it is removed along with the first but lies
    // outside the root that is scanned.
    FakeSysfs other(outside);
    other.AddPciFunction(QStringLiteral("0000:09:00.0"), kVendor, kDevice,
                         QStringLiteral("0x070002"));
    other.AddPort(QStringLiteral("ttyS6"), QStringLiteral("4"), kX4Hz,
                  QStringLiteral("0000:09:00.0"));
    const QString port5 = sysfs.SysfsRoot() + QStringLiteral("/class/tty/ttyS5/");
    ASSERT_TRUE(QFile::remove(port5 + QStringLiteral("type")));
    // The link's target is a proper type file holding 4, so following the link would give a
    // believable answer instead of an unknown one.
    ASSERT_TRUE(QFile::link(other.SysfsRoot() + QStringLiteral("/class/tty/ttyS6/type"),
                            port5 + QStringLiteral("type")));
    // Here the whole class entry of ttyS6 leads outside, not just one attribute.
    ASSERT_TRUE(QFile::link(other.SysfsRoot() + QStringLiteral("/class/tty/ttyS6"),
                            sysfs.SysfsRoot() + QStringLiteral("/class/tty/ttyS6")));
    sysfs.AddPort(QStringLiteral("ttyS7"), QStringLiteral("4"), kX1Hz);
    sysfs.BreakParentLink(QStringLiteral("ttyS7"));
    const QString parent7 = sysfs.SysfsRoot() + QStringLiteral("/class/tty/ttyS7/device");
    ASSERT_TRUE(QFile::remove(parent7));
    // Spells out the folder layout FakeSysfs uses. A link can be made to a target that does not
    // exist, so the assertion would not notice if that layout changed; the path has to be kept in
    // step by hand.
    ASSERT_TRUE(
        QFile::link(outside + QStringLiteral("/sys/devices/pci0000:00/0000:09:00.0"), parent7));
    // A type beyond 32 bits, and a port number beyond 64.
    sysfs.AddPort(QStringLiteral("ttyS8"), QStringLiteral("4294967296"), kX1Hz);
    // The number is above 18446744073709551615, the largest 64-bit value. A failed QString
    // conversion gives 0, which would sort this port to the front instead of the end.
    sysfs.AddPort(QStringLiteral("ttyS99999999999999999999"), QStringLiteral("4"), kX1Hz);

    const PortScan result = scan();
    ASSERT_EQ(portNames(result),
              (QStringList{QStringLiteral("ttyS4"), QStringLiteral("ttyS5"),
                           QStringLiteral("ttyS6"), QStringLiteral("ttyS7"),
                           QStringLiteral("ttyS8"), QStringLiteral("ttyS99999999999999999999")}));
    const auto& p = result.ports;
    EXPECT_FALSE(p[0].uartClock.has_value());
    // The reason is kept with the attribute's name, so a reader can tell a refused file from one
    // that is absent.
    EXPECT_EQ(p[0].unread, QStringList{QStringLiteral("uartclk: not a file")});
    EXPECT_FALSE(p[1].uartType.has_value());
    EXPECT_EQ(p[1].uartClock, 1843200);
    EXPECT_EQ(p[1].unread, QStringList{QStringLiteral("type: not a file")});
    EXPECT_FALSE(p[2].uartType.has_value());
    EXPECT_FALSE(p[2].uartClock.has_value());
    // One entry for the whole port: once its folder is refused, the attributes inside are not
    // reported one by one.
    ASSERT_EQ(p[2].unread.size(), 1);
    EXPECT_TRUE(p[2].unread.first().contains(QLatin1String("leads out of")));
    EXPECT_TRUE(p[3].pciVendor.isEmpty());
    // The link does point to a PCI function with valid facts, but a parent outside the root must
    // not make this a card's port.
    EXPECT_NE(p[3].parent, PortParent::Pci);
    ASSERT_EQ(p[3].unread.size(), 1);
    EXPECT_TRUE(p[3].unread.first().startsWith(QLatin1String("device: leads out of")));
    // 4294967296 is 2 to the power of 32. Cut to 32 bits it would be 0, the type of a port without
    // a UART, and ttyS8 would vanish from the list instead of having an unknown type.
    EXPECT_FALSE(p[4].uartType.has_value());
    EXPECT_EQ(p[4].uartClock, 1843200);
}

TEST_F(PortsTest, AMissingTtyClassIsReportedNotFatal) {
    const PortScan result =
        ScanSerialPorts(folder.path() + QStringLiteral("/none"), sysfs.DevRoot());
    EXPECT_TRUE(result.ports.isEmpty());
    // The message has to name the folder that was looked for, as an empty port list alone would
    // look like a machine without ports.
    EXPECT_TRUE(result.error.contains(QStringLiteral("/none/class/tty")));
}

TEST(PortScanner, ScansThisMachine) {
    const PortScan result = ScanSerialPorts(QStringLiteral("/sys"));
    // Some systems, such as containers, may lack this folder; an error is then the right answer
    // and is not checked.
    if (QDir(QStringLiteral("/sys/class/tty")).exists()) {
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    }
    // The machine's ports are not known in advance, so only the form of the names is tested, and
    // an empty list passes.
    for (const SerialPortInfo& port : result.ports)
        EXPECT_TRUE(port.name.startsWith(QStringLiteral("ttyS")));
}

TEST(PortScanner, RootComesFromSysfsPath) {
    // The variable belongs to the process, so it is restored for the tests that follow. A null
    // value means it was not set at all, in which case it stays unset. The checks are expectations
    // and not assertions, so a failure does not skip the restoring.
    const QByteArray saved = qgetenv("SYSFS_PATH");
    qputenv("SYSFS_PATH", "/tmp/fake-sys");
    EXPECT_EQ(SysfsRoot(), QStringLiteral("/tmp/fake-sys"));
    qunsetenv("SYSFS_PATH");
    EXPECT_EQ(SysfsRoot(), QStringLiteral("/sys"));
    if (!saved.isNull())
        qputenv("SYSFS_PATH", saved);
}

// The clock warning and its commands appear exactly when jumper and kernel disagree.
TEST_F(PortsTest, ClockWarningExactlyWhenJumperAndKernelDisagree) {
    // baudBase follows from the jumper, not from the kernel's clock. In the second row the
    // kernel's 1843200 Hz means 115200, while the X4 jumper calls for 460800, so the commands must
    // set 460800.
    struct Case {
        QString kernelHz;
        ClockChoice jumper;
        bool warns;
        int baudBase;
    };
    const Case cases[] = {{kX1Hz, ClockChoice::X1, false, 115200},
                          {kX1Hz, ClockChoice::X4, true, 460800},
                          {kX4Hz, ClockChoice::X4, false, 460800},
                          {kX4Hz, ClockChoice::X1, true, 115200}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        FakeSysfs tree(dir.path());
        tree.AddPciFunction(kCard, kVendor, kDevice, QStringLiteral("0x070002"));
        tree.AddPort(QStringLiteral("ttyS4"), QStringLiteral("4"), c.kernelHz, kCard);
        tree.AddPort(QStringLiteral("ttyS5"), QStringLiteral("4"), c.kernelHz, kCard);
        // A port without a UART is left out by the scan, so it must add neither a warning nor a
        // command to the exact lists below.
        tree.AddPort(QStringLiteral("ttyS0"), QStringLiteral("0"), kX1Hz);
        const Guidance g = BuildGuidance(choices(c.jumper),
                                         ScanSerialPorts(tree.SysfsRoot(), tree.DevRoot()).ports);
        SCOPED_TRACE(c.kernelHz.toStdString() + (c.jumper == ClockChoice::X4 ? " X4" : " X1"));
        const QString jumper =
            c.jumper == ClockChoice::X4 ? QStringLiteral("X4") : QStringLiteral("X1");
        const QStringList expectedWarnings =
            c.warns ? QStringList{QStringLiteral("ttyS4: clock does not match the %1 jumper")
                                      .arg(jumper),
                                  QStringLiteral("ttyS5: clock does not match the %1 jumper")
                                      .arg(jumper)}
                    : QStringList{};
        EXPECT_EQ(stepTitles(g, GuidanceStep::Kind::Warning), expectedWarnings);
        // One rule serves both ports, as it matches the card's vendor and device; udev replaces %k
        // with the name of the port at hand. QString::arg fills %1 and leaves %k alone.
        const QString rule =
            QStringLiteral("ACTION==\"add\", SUBSYSTEM==\"tty\", KERNEL==\"ttyS[0-9]*\", "
                           "ATTRS{vendor}==\"0x1d44\", ATTRS{device}==\"0x2002\", "
                           "RUN+=\"/bin/setserial /dev/%k baud_base %1\"")
                .arg(c.baudBase);
        // With matching clocks the guidance must say so in words and offer nothing to run; the
        // remaining checks apply to the cases that warn.
        if (!c.warns) {
            EXPECT_TRUE(g.Commands().isEmpty()) << g.Commands().join('\n').toStdString();
            EXPECT_TRUE(g.udevRule.isEmpty());
            EXPECT_TRUE(g.Text().contains(QStringLiteral("nothing to do for ttyS4 and ttyS5")));
            continue;
        }
        // The two-argument arg fills %1 and %2 in one go, and the call after it fills %3 with the
        // baud base.
        const QString setserial = QStringLiteral("sudo setserial %1/%2 baud_base %3");
        // The whole list is compared because the order matters: setserial is installed before it
        // is used, and the rules are reloaded after the file is written. printf receives the two
        // lines of the rule file as arguments to '%s\n', so the % in the rule is not taken for a
        // format.
        EXPECT_EQ(g.Commands(),
                  (QStringList{
                      QStringLiteral("sudo apt-get install setserial"),
                      setserial.arg(tree.DevRoot(), QStringLiteral("ttyS4")).arg(c.baudBase),
                      setserial.arg(tree.DevRoot(), QStringLiteral("ttyS5")).arg(c.baudBase),
                      QStringLiteral("printf '%s\\n' '") + g.udevRule.section('\n', 0, 0) +
                          QStringLiteral("' '") + rule +
                          QStringLiteral("' | sudo tee "
                                         "/etc/udev/rules.d/99-qx-link-2-clock.rules >/dev/null"),
                      QStringLiteral("sudo udevadm control --reload-rules")}));
        EXPECT_TRUE(g.udevRule.startsWith(QStringLiteral("# ")));
        // Everything after the first line break must be the rule and its final line break, so the
        // file holds one comment line and one rule.
        EXPECT_EQ(g.udevRule.section('\n', 1), rule + QLatin1Char('\n'));
        EXPECT_TRUE(g.Text().contains(QStringLiteral("off by a factor of 4")));
    }
}

TEST_F(PortsTest, UnreadableClockAsksForTheBaudBase) {
    addCard(QStringLiteral("abc"), kX4Hz);
    const Guidance g = BuildGuidance(choices(ClockChoice::X4), scan().ports);
    EXPECT_EQ(stepTitles(g, GuidanceStep::Kind::Warning),
              QStringList{QStringLiteral("ttyS4: clock unknown")});
    EXPECT_TRUE(g.Commands().contains(
        QStringLiteral("sudo setserial %1 baud_base 460800").arg(node("ttyS4"))));
    // The kernel's clock for ttyS5 already fits the X4 jumper, so the unknown clock of ttyS4 must
    // not bring it a command.
    EXPECT_FALSE(g.Commands().contains(
        QStringLiteral("sudo setserial %1 baud_base 460800").arg(node("ttyS5"))));
    // One port with an unknown clock is enough for the guidance to offer the rule.
    EXPECT_TRUE(g.udevRule.contains(QStringLiteral("baud_base 460800")));
}

TEST_F(PortsTest, WithoutACardSaysSoListsLegacyPortsAndHowToCheck) {
    addLegacy(QStringLiteral("4"));
    const Guidance g = BuildGuidance(choices(ClockChoice::X4, ProtocolChoice::Rs485), scan().ports);
    ASSERT_FALSE(g.steps.isEmpty());
    const GuidanceStep& first = g.steps.first();
    EXPECT_EQ(first.kind, GuidanceStep::Kind::Warning);
    EXPECT_EQ(first.title, QStringLiteral("No port of a PCI serial card found"));
    EXPECT_TRUE(first.text.contains(QStringLiteral("Other serial ports of this machine: ttyS0.")));
    // X4 and RS-485 are chosen, yet the list holds just the two commands for finding the card:
    // with no card port there is nothing to apply the settings to.
    EXPECT_EQ(g.Commands(), (QStringList{QStringLiteral("lspci -nn | grep -i serial"),
                                         QStringLiteral("sudo dmesg | grep -i ttyS")}));
    EXPECT_TRUE(g.udevRule.isEmpty());
}

TEST_F(PortsTest, ProtocolAndTerminationSteps) {
    // These clocks agree with the X4 jumper, so the commands checked below come from the protocol
    // and not from a clock mismatch.
    addCard(kX4Hz, kX4Hz);
    const QList<SerialPortInfo> ports = scan().ports;
    const Guidance rs485 = BuildGuidance(choices(ClockChoice::X4, ProtocolChoice::Rs485), ports);
    for (const char* word :
         {"TIOCSRS485", "struct serial_rs485", "SER_RS485_ENABLED", "SER_RS485_RTS_ON_SEND",
          "SER_RS485_RTS_AFTER_SEND", "This program sets it on ttyS4 and ttyS5",
          "ttyS4 and ttyS5 belong to the PCI serial card at 0000:03:00.0"})
        EXPECT_TRUE(rs485.Text().contains(QLatin1String(word))) << word;
    // The mode is set per device, so both ports need a command of their own.
    for (const char* port : {"ttyS4", "ttyS5"})
        EXPECT_TRUE(rs485.Commands().contains(
            QStringLiteral("qx-link-2-settings --rs485 on %1/%2").arg(sysfs.DevRoot(), port)))
            << port;
    EXPECT_TRUE(rs485.Text().contains(
        QStringLiteral("ATTRS{vendor}==\"0x1d44\", ATTRS{device}==\"0x2002\", RUN+=\"")));
    EXPECT_TRUE(rs485.Text().contains(QStringLiteral("--rs485 on /dev/%k\"")));
    // The commands are joined because this text is a part of a longer command; contains on the
    // list itself would ask for a whole entry.
    EXPECT_TRUE(rs485.Commands().join('\n').contains(
        QStringLiteral("sudo tee /etc/udev/rules.d/99-qx-link-2-rs485.rules")));
    // Only setting the mode shows the driver's support: reading it succeeds either way.
    const QString flat = rs485.Text().simplified();
    // The text was simplified first, which turns line breaks and runs of spaces into single
    // spaces, so the phrase is found wherever the guidance wraps its lines.
    EXPECT_TRUE(flat.contains(QStringLiteral("TIOCSRS485 fails with ENOTTY")))
        << flat.toStdString();
    EXPECT_FALSE(flat.contains(QStringLiteral("TIOCGRS485 fails"))) << flat.toStdString();
    const Guidance rs422 = BuildGuidance(choices(ClockChoice::X4, ProtocolChoice::Rs422), ports);
    EXPECT_FALSE(rs422.Text().contains(QStringLiteral("TIOCSRS485")));
    EXPECT_TRUE(rs422.Text().contains(QStringLiteral("RS-422: nothing to set in Linux")));
    EXPECT_TRUE(rs422.Text().contains(
        QStringLiteral("Output Termination on: the LDO jumpers terminate the line in RS-485 mode; "
                       "hardware only, nothing to set in Linux.")));
    EXPECT_TRUE(rs422.Text().contains(QStringLiteral("Input Termination off:")));

    // Default choices mean that nothing has been picked yet. Although the ports are known, no
    // command may be offered on the strength of a guess.
    const Guidance unchosen = BuildGuidance(JumperChoices{}, ports);
    EXPECT_TRUE(unchosen.Commands().isEmpty());
    EXPECT_TRUE(unchosen.Text().contains(QStringLiteral("Clock Rate not chosen yet")));
    EXPECT_TRUE(unchosen.Text().contains(QStringLiteral("Output Termination: not chosen yet.")));
}

// Ports the user cannot open get the group step; a port without a node gets its own warning.
TEST(InstallGuidance, AccessSteps) {
    SerialPortInfo port;
    port.parent = PortParent::Pci;
    port.pciClass = QStringLiteral("0x070002");
    // Agrees with the X1 jumper chosen below, so no clock warning joins the expected titles.
    port.uartClock = kX1Clock;
    port.name = QStringLiteral("ttyS4");
    port.nodePath = QStringLiteral("/dev/ttyS4");
    port.nodeExists = true;
    port.nodeGroup = QStringLiteral("dialout");
    port.readWrite = false;
    SerialPortInfo missing = port;
    missing.name = QStringLiteral("ttyS5");
    missing.nodeExists = false;
    // Matches what a scan reports for a port without a node: access unknown, not denied.
    missing.readWrite.reset();
    const Guidance g = BuildGuidance(choices(ClockChoice::X1), {port, missing});
    // The list is exact, so ttyS5 gets the warning about its node and no second one about access.
    EXPECT_EQ(stepTitles(g, GuidanceStep::Kind::Warning),
              (QStringList{QStringLiteral("Access to ttyS4"),
                           QStringLiteral("No device node for ttyS5")}));
    // The group in the command is the one recorded for the node, here dialout.
    EXPECT_TRUE(g.Commands().contains(QStringLiteral("sudo usermod -aG dialout \"$USER\"")));
    EXPECT_TRUE(g.Text().contains(QStringLiteral("log out and in again")));

    // The same port with access granted shows that the group step depends on readWrite and not on
    // the group's name being known.
    port.readWrite = true;
    EXPECT_FALSE(
        BuildGuidance(choices(ClockChoice::X1), {port}).Text().contains(QStringLiteral("usermod")));
}
