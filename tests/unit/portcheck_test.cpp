/*
 * Tests CheckPorts, which weighs the jumper settings recorded for a serial card against what the
 * kernel reports for its ports. Ports and readings are built by hand and reach CheckPorts through
 * a PortScan and a reader callback, so no device is opened. One test runs a table of single-port
 * cases; the next looks at the whole report, with ports off the card, absent records and one
 * record per port. Item verdicts combine into a port's verdict, then into the report's exit
 * status: 0 match, 1 mismatch, 2 undecided. The last test checks that verdict keys stay
 * untranslated.
 */
#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <linux/serial.h>

#include "app/ports/portcheck.h"

using namespace linuxports;

namespace {

// A 16550-style UART divides its clock by 16 to get the baud base, so 1843200 gives 115200 and
// 7372800 gives 460800. The table below relies on these pairs.
constexpr qint64 kX1Hz = 1843200;
constexpr qint64 kX4Hz = 7372800;
constexpr quint32 kOn = SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND;

// Both ports built this way share one PCI address, so they count as ports of the same card. An
// unset clock models a port without a uartclk value.
SerialPortInfo cardPort(const QString& name, std::optional<qint64> clock = kX1Hz) {
    SerialPortInfo port;
    port.name = name;
    port.parent = PortParent::Pci;
    port.pciAddress = QStringLiteral("0000:03:00.0");
    port.pciClass = QStringLiteral("0x070002");
    port.uartClock = clock;
    port.nodePath = QStringLiteral("/dev/") + name;
    return port;
}

// An rs485 of 0 means the driver reports the mode and it is off; std::nullopt means it reports no
// mode, and then only the reason is filled in. The failure field keeps its default.
PortReading readOk(int baudBase, std::optional<quint32> rs485 = 0, int flags = 0, int divisor = 0) {
    PortReading reading;
    reading.serial.baudBase = baudBase;
    reading.serial.flags = flags;
    reading.serial.customDivisor = divisor;
    if (rs485)
        reading.rs485 = Rs485Settings{*rs485, 0, 0};
    else
        reading.rs485Reason = QStringLiteral("the driver does not report an RS-485 mode");
    return reading;
}

PortReading readFailed(PortFailure failure, const char* reason) {
    PortReading reading;
    reading.failure = failure;
    reading.reason = QLatin1String(reason);
    return reading;
}

// One jumper setting against one kernel state. The two optionals differ: an unset reading means no
// reader is supplied, while an unset rs485Verdict means the report must hold no RS-485 item.
struct CheckCase {
    const char* name;
    ClockChoice clock;
    ProtocolChoice protocol;
    std::optional<qint64> sysfsClock;
    std::optional<PortReading> reading; // unset: not opened
    Verdict clockVerdict;
    std::optional<Verdict> rs485Verdict; // unset: nothing to check
    const char* command;                 // of the first item that does not match
    const char* detailPart;              // in one of the items' details
};

const auto X1 = ClockChoice::X1;
const auto X4 = ClockChoice::X4;
const auto Rs485 = ProtocolChoice::Rs485;
const auto Rs422 = ProtocolChoice::Rs422;
const auto M = Verdict::Matches;
const auto D = Verdict::DoesNotMatch;
const auto C = Verdict::CannotTell;

TEST(PortCheck, ClockAndRs485AgainstTheJumpers) {
    // Rows vary one thing at a time. With the X4 jumper and a reading of 115200, the expected base
    // is 7372800 / 16 = 460800, so the clock does not match and setserial is offered with 460800.
    // The spd flags count as a mismatch even when the base is right, because they redirect a
    // request for 38400: with spd_cust and divisor 4 a program gets 460800 / 4 = 115200. Without
    // that flag a custom divisor has no effect, so that row matches.
    const CheckCase cases[] = {
        {"X1, RS-422, kernel at X1", X1, Rs422, kX1Hz, readOk(115200), M, {}, "", "as the X1"},
        {"X4, RS-422, kernel still at X1",
         X4,
         Rs422,
         kX1Hz,
         readOk(115200),
         D,
         {},
         "sudo setserial /dev/ttyS4 baud_base 460800",
         "the X4 jumper gives 460,800"},
        {"X1, RS-422, kernel told X4",
         X1,
         Rs422,
         kX4Hz,
         readOk(460800),
         D,
         {},
         "sudo setserial /dev/ttyS4 baud_base 115200",
         "baud base 460,800"},
        {"X4, RS-485 on", X4, Rs485, kX4Hz, readOk(460800, kOn), M, M, "",
         "RTS high while sending"},
        {"X4, RS-485 off", X4, Rs485, kX4Hz, readOk(460800, 0), M, D,
         "qx-link-2-settings --rs485 on /dev/ttyS4", "RS-485 mode is off"},
        {"X1 wrong and RS-485 off", X1, Rs485, kX4Hz, readOk(460800, 0), D, D,
         "sudo setserial /dev/ttyS4 baud_base 115200", "off"},
        {"RS-485 flags without enabled", X1, Rs485, kX1Hz, readOk(115200, SER_RS485_RTS_ON_SEND), M,
         D, "--rs485 on", "off"},
        {"mode not reported", X1, Rs485, kX1Hz, readOk(115200, std::nullopt), M, C, "",
         "does not report"},
        {"spd_cust changes 38400",
         X4,
         Rs422,
         kX4Hz,
         readOk(460800, 0, ASYNC_SPD_CUST, 4),
         D,
         {},
         "sudo setserial /dev/ttyS4 spd_normal",
         "gets 115,200"},
        {"spd_hi changes 38400",
         X1,
         Rs422,
         kX1Hz,
         readOk(115200, 0, ASYNC_SPD_HI),
         D,
         {},
         "spd_normal",
         "spd_hi is set"},
        {"a custom divisor alone changes nothing",
         X1,
         Rs422,
         kX1Hz,
         readOk(115200, 0, 0, 8),
         M,
         {},
         "",
         "as the X1"},
        {"not opened: clock from sysfs",
         X4,
         Rs422,
         kX4Hz,
         std::nullopt,
         M,
         {},
         "",
         "sysfs (the port was not opened)"},
        {"not opened: sysfs clock wrong",
         X4,
         Rs422,
         kX1Hz,
         std::nullopt,
         D,
         {},
         "baud_base 460800",
         "sysfs"},
        {"not opened: RS-485 unknown", X4, Rs485, kX4Hz, std::nullopt, M, C, "", "not opened"},
        {"not opened, no uartclk", X4, Rs422, std::nullopt, std::nullopt, C, {}, "", "uartclk"},
        {"permission denied", X4, Rs485, kX4Hz,
         readFailed(PortFailure::PermissionDenied, "permission denied (group dialout)"), C, C, "",
         "group dialout"},
        {"held by another program",
         X1,
         Rs422,
         kX1Hz,
         readFailed(PortFailure::Busy, "busy"),
         C,
         {},
         "",
         "busy"},
        {"device numbers differ",
         X1,
         Rs422,
         kX1Hz,
         readFailed(PortFailure::DeviceMismatch, "the node is device 4:70"),
         C,
         {},
         "",
         "4:70"},
        {"a regular file as node", X1, Rs485, kX1Hz,
         readFailed(PortFailure::NotCharacterDevice, "not a character device"), C, C, "",
         "not a character device"},
        {"clock not chosen",
         ClockChoice::NotChosen,
         Rs422,
         kX1Hz,
         readOk(115200),
         C,
         {},
         "",
         "Clock Rate not chosen"},
        {"protocol not chosen", X1, ProtocolChoice::NotChosen, kX1Hz, readOk(115200), M, C, "",
         "Communication Protocol not chosen"},
    };
    for (const CheckCase& c : cases) {
        PortScan scan;
        scan.ports << cardPort(QStringLiteral("ttyS4"), c.sysfsClock);
        PortReader reader;
        // Without a reading the reader stays empty, and CheckPorts has to fall back on the sysfs
        // clock.
        if (c.reading)
            reader = [&c](const SerialPortInfo&) { return *c.reading; };
        const CheckReport report = CheckPorts(scan, {JumperChoices{c.clock, c.protocol}}, reader);
        ASSERT_EQ(report.ports.size(), 1) << c.name;
        const PortCheck& port = report.ports.first();
        // RS-422 yields the clock item alone; RS-485, or a protocol not chosen, adds a second
        // item. This must be an ASSERT because items[1] is indexed below.
        ASSERT_EQ(port.items.size(), c.rs485Verdict ? 2 : 1) << c.name;
        EXPECT_EQ(port.items[0].subject, CheckItem::Subject::Clock) << c.name;
        EXPECT_EQ(port.items[0].verdict, c.clockVerdict) << c.name;
        if (c.rs485Verdict) {
            EXPECT_EQ(port.items[1].verdict, *c.rs485Verdict) << c.name;
        }
        QString command;
        QString details;
        for (const CheckItem& one : port.items) {
            // Keeps the first mismatch's command. Where clock and RS-485 are both wrong, that is
            // the setserial line, as the clock item comes first.
            if (command.isEmpty() && one.verdict == D)
                command = one.command;
            // Only a "does not match" offers a command.
            EXPECT_EQ(one.command.isEmpty(), one.verdict != D) << c.name;
            // The separator stops an expected text from matching across the end of one detail and
            // the start of the next.
            details += one.detail + QLatin1Char('|');
        }
        EXPECT_TRUE(command.contains(QLatin1String(c.command)))
            << c.name << ": " << command.toStdString();
        EXPECT_TRUE(details.contains(QLatin1String(c.detailPart)))
            << c.name << ": " << details.toStdString();
        // With a single port, the report's verdict must equal the port's own.
        const Verdict overall = port.Overall();
        EXPECT_EQ(report.verdict, overall) << c.name;
        EXPECT_EQ(report.ExitStatus(), overall == M ? 0 : overall == D ? 1 : 2) << c.name;
        EXPECT_EQ(report.reasons.isEmpty(), overall == M) << c.name;
    }
}

TEST(PortCheck, TheMachineAsAWhole) {
    const JumperChoices x4rs422{X4, Rs422};
    const auto ok = [](const SerialPortInfo&) { return readOk(460800); };
    PortScan none;
    SerialPortInfo legacy;
    legacy.name = QStringLiteral("ttyS0");
    legacy.parent = PortParent::Legacy;
    none.ports << legacy;
    // Counts reader calls, so the test can tell a port that was skipped from one that was read and
    // then ignored.
    int reads = 0;
    const auto counting = [&reads](const SerialPortInfo&) {
        ++reads;
        return readOk(460800);
    };
    const CheckReport noCard = CheckPorts(none, {x4rs422}, counting);
    EXPECT_EQ(noCard.ExitStatus(), 2);
    EXPECT_EQ(reads, 0) << "a port not on the card is never opened";
    EXPECT_TRUE(noCard.reasons.join(QString()).contains(QStringLiteral("no port of a PCI")));

    // A listing that failed must end as undecided, even though the reader would succeed.
    PortScan unlisted;
    unlisted.error = QStringLiteral("/sys/class/tty cannot be read");
    EXPECT_EQ(CheckPorts(unlisted, {x4rs422}, ok).ExitStatus(), 2);

    PortScan card;
    // The legacy port goes first to show that card numbering skips it: it gets 0, and ttyS4 and
    // ttyS5 get 1 and 2.
    card.ports << legacy << cardPort(QStringLiteral("ttyS4"), kX4Hz)
               << cardPort(QStringLiteral("ttyS5"), kX4Hz);
    const CheckReport noRecord = CheckPorts(card, {}, ok);
    EXPECT_EQ(noRecord.ExitStatus(), 2);
    EXPECT_TRUE(noRecord.reasons.join(QString()).contains(QStringLiteral("no recorded")));

    // A single record serves both card ports, and the legacy port does not spoil the match.
    EXPECT_EQ(CheckPorts(card, {x4rs422}, ok).ExitStatus(), 0);
    const CheckReport numbered = CheckPorts(card, {x4rs422}, ok);
    EXPECT_EQ(numbered.ports[0].cardPort, 0);
    EXPECT_EQ(numbered.ports[1].cardPort, 1);
    EXPECT_EQ(numbered.ports[2].cardPort, 2);

    // Port 2 recorded as RS-485, its mode off: something does not match, which outweighs
    // what cannot be told elsewhere.
    const auto mixed = [](const SerialPortInfo& port) {
        return port.name == QLatin1String("ttyS4") ? readFailed(PortFailure::Busy, "busy")
                                                   : readOk(460800, 0);
    };
    // Two records are assigned in card order: ttyS4 takes the first and ttyS5 the second. ttyS4 is
    // busy, so it is undecided; ttyS5 has flags 0 where RS-485 is wanted, so it mismatches and the
    // exit status is 1.
    const CheckReport perPort = CheckPorts(card, {x4rs422, JumperChoices{X4, Rs485}}, mixed);
    EXPECT_EQ(perPort.ports[1].Overall(), C);
    EXPECT_EQ(perPort.ports[2].Overall(), D);
    EXPECT_EQ(perPort.ExitStatus(), 1);
    EXPECT_EQ(perPort.reasons.size(), 2);
}

// A language that changes every text, as any catalogue does: the report's verdict keys stay.
class EveryTextChanged final : public QTranslator {
public:
    // A translator with no catalogue loaded reports itself empty, and installTranslator would then
    // return false and fail the ASSERT below.
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

TEST(PortCheck, VerdictKeysAreTheSameInEveryLanguage) {
    int argc = 1;
    char name[] = "portcheck_test";
    char* argv[] = {name, nullptr};
    // The application must exist before a translator can be installed. It keeps a reference to
    // argc, so argc and argv are declared first and outlive it.
    const QCoreApplication application(argc, argv);
    EveryTextChanged language;
    ASSERT_TRUE(QCoreApplication::installTranslator(&language));
    const std::pair<Verdict, const char*> keys[] = {
        {M, "matches"}, {D, "does-not-match"}, {C, "cannot-tell"}};
    for (const auto& [verdict, key] : keys) {
        // The bracket proves that the translator is in effect; without it, the unchanged key below
        // would show nothing.
        EXPECT_TRUE(VerdictText(verdict).startsWith(QLatin1Char('['))) << key;
        EXPECT_EQ(VerdictKey(verdict), QLatin1String(key));
    }
    QCoreApplication::removeTranslator(&language);
}

} // namespace
