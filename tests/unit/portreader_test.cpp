/*
 * Tests ReadPortSettings, ApplyRs485 and WantedRs485, which open a serial port node, read its
 * settings and change its RS-485 mode. Most tests pass a FakeDevice whose results are set
 * beforehand, so each failing step can be provoked on its own and opens, closes and set requests
 * can be counted. The others use the real system: a pseudo-terminal and a plain file in a
 * temporary folder, and /dev/ttyS0 where it can be used. The tests follow the order of a read:
 * name, node type, open, a second look at the opened descriptor, then the terminal and serial
 * requests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/serial.h>
#include <map>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "app/ports/portdevice.h"
#include "app/ports/portreader.h"

using namespace linuxports;

namespace {

// The descriptor FakeDevice hands out. Control and Close expect it back, which catches a call made
// with some other value.
constexpr int kFd = 7;
const QString kNode = QStringLiteral("/dev/ttyS4");

// A port as the system calls show it; each call's result is set per test, and the calls made
// are counted so that a refusal can be seen to open nothing.
struct FakeDevice : PortDevice {
    // Results follow one convention throughout: 0 or a descriptor on success, a negative errno
    // value on failure. The errno variable is not involved.
    mode_t linkMode = S_IFCHR;
    int linkError = 0;
    mode_t targetMode = S_IFCHR;
    int targetError = 0;
    // Must hold at least one entry, since Open computes opens.size() - 1 on an unsigned value.
    std::vector<int> opens = {kFd}; // one result per attempt; the last repeats
    mode_t openedMode = S_IFCHR;
    // Agrees with the "4:68" that the failure table passes as the numbers listed by sysfs.
    dev_t openedDevice = makedev(4, 68);
    std::map<unsigned long, int> errors; // by request
    int setErrorAfter = 0;               // TIOCSRS485 fails with this, 0: accepted
    serial_struct serial{};
    serial_rs485 rs485{};
    int openCalls = 0;
    int closeCalls = 0;
    int setCalls = 0;

    FakeDevice() {
        serial.type = PORT_16550A;
        serial.line = 4;
        serial.baud_base = 115200;
    }
    // Describes the node itself, so a symbolic link shows up as S_IFLNK; Stat describes what the
    // link leads to. Separate fields let a test combine a link with a bad target.
    int LinkStat(const QByteArray&, struct stat& info) override {
        info.st_mode = linkMode;
        return linkError;
    }
    int Stat(const QByteArray&, struct stat& info) override {
        info.st_mode = targetMode;
        // Group 0 is what makes the permission message name the group root.
        info.st_gid = 0;
        return targetError;
    }
    int Open(const QByteArray&, int flags) override {
        // O_NONBLOCK keeps the open from waiting for a carrier signal, O_NOCTTY keeps the port
        // from becoming the controlling terminal, and O_CLOEXEC keeps the descriptor out of child
        // programs.
        EXPECT_EQ(flags, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        // With {-EINTR, 7} the first call gives -EINTR and every later one gives 7.
        const size_t at = std::min(size_t(openCalls++), opens.size() - 1);
        return opens[at];
    }
    // Answers for the opened descriptor rather than the path, so a test can model a node swapped
    // between the check and the open.
    int FileStat(int, struct stat& info) override {
        info.st_mode = openedMode;
        info.st_rdev = openedDevice;
        return 0;
    }
    int Control(int fd, unsigned long request, void* argument) override {
        EXPECT_EQ(fd, kFd);
        // A listed error is returned before anything is copied, so a failed request leaves the
        // caller's structure untouched.
        if (const auto found = errors.find(request); found != errors.end())
            return found->second;
        if (request == TIOCGSERIAL)
            *static_cast<serial_struct*>(argument) = serial;
        if (request == TIOCGRS485)
            *static_cast<serial_rs485*>(argument) = rs485;
        if (request == TIOCSRS485) {
            // Counted before the error check, so a refused set still shows as an attempt.
            ++setCalls;
            if (setErrorAfter != 0)
                return setErrorAfter;
            // Storing the request makes a following TIOCGRS485 return it, which the read-back in
            // ApplyRs485 depends on.
            rs485 = *static_cast<serial_rs485*>(argument);
        }
        return 0;
    }
    void Close(int fd) override {
        EXPECT_EQ(fd, kFd);
        ++closeCalls;
    }
};

// The setUp member is a plain function pointer, so the lambdas in the table cannot capture
// anything. The opened flag is false also where Open was called and failed, as there is then no
// descriptor to close.
struct ReadCase {
    const char* name;
    QString node;
    void (*setUp)(FakeDevice&);
    PortFailure failure;
    const char* reasonPart;
    bool opened; // whether the node was opened (and so closed again)
};

void nothing(FakeDevice&) {}

TEST(PortReader, FailuresAreTypedAndRefusalsOpenNothing) {
    const ReadCase cases[] = {
        {"a name outside /dev", QStringLiteral("/tmp/ttyS4"), nothing, PortFailure::NotAPortName,
         "ttyS", false},
        {"not ttyS and digits", QStringLiteral("/dev/ttyUSB0"), nothing, PortFailure::NotAPortName,
         "ttyS", false},
        {"a way out of /dev", QStringLiteral("/dev/../etc/ttyS1"), nothing,
         PortFailure::NotAPortName, "ttyS", false},
        {"no node", kNode, [](FakeDevice& d) { d.linkError = -ENOENT; }, PortFailure::NoNode,
         "no such node", false},
        {"a regular file", kNode, [](FakeDevice& d) { d.linkMode = S_IFREG; },
         PortFailure::NotCharacterDevice, "not a character device", false},
        {"a FIFO", kNode, [](FakeDevice& d) { d.linkMode = S_IFIFO; },
         PortFailure::NotCharacterDevice, "not a character device", false},
        {"a link to a regular file", kNode,
         [](FakeDevice& d) {
             // Link cases set both modes, because the node is looked at first and its target
             // second.
             d.linkMode = S_IFLNK;
             d.targetMode = S_IFREG;
         },
         PortFailure::NotCharacterDevice, "not followed", false},
        {"a dangling link", kNode,
         [](FakeDevice& d) {
             d.linkMode = S_IFLNK;
             d.targetError = -ENOENT;
         },
         PortFailure::NoNode, "leads nowhere", false},
        {"vanished before opening", kNode, [](FakeDevice& d) { d.opens = {-ENOENT}; },
         PortFailure::NoNode, "vanished", false},
        {"permission denied", kNode, [](FakeDevice& d) { d.opens = {-EACCES}; },
         PortFailure::PermissionDenied, "belongs to the group root", false},
        {"held exclusively", kNode, [](FakeDevice& d) { d.opens = {-EBUSY}; }, PortFailure::Busy,
         "another program", false},
        {"interrupted for good", kNode, [](FakeDevice& d) { d.opens = {-EINTR}; },
         PortFailure::Interrupted, "interrupted", false},
        {"no device behind the node", kNode, [](FakeDevice& d) { d.opens = {-ENXIO}; },
         PortFailure::Other, "No such device or address", false},
        {"replaced by a file after the check", kNode, [](FakeDevice& d) { d.openedMode = S_IFREG; },
         PortFailure::NotCharacterDevice, "not a character device", true},
        {"another device than sysfs lists", kNode,
         [](FakeDevice& d) { d.openedDevice = makedev(4, 70); }, PortFailure::DeviceMismatch,
         "4:70, but sysfs lists the port as 4:68", true},
        {"not a terminal", kNode, [](FakeDevice& d) { d.errors[TCGETS] = -ENOTTY; },
         PortFailure::NotATty, "not a terminal", true},
        {"a terminal but not a serial port", kNode,
         [](FakeDevice& d) { d.errors[TIOCGSERIAL] = -ENOTTY; }, PortFailure::NotASerialPort,
         "not a serial port", true},
        {"an I/O error", kNode, [](FakeDevice& d) { d.errors[TIOCGSERIAL] = -EIO; },
         PortFailure::Other, "Input/output error", true},
    };
    for (const ReadCase& c : cases) {
        FakeDevice device;
        c.setUp(device);
        // The options give the folder that node names must lie in, the device numbers expected,
        // and the device to call.
        const PortReading reading =
            ReadPortSettings(c.node, {QStringLiteral("/dev"), QStringLiteral("4:68"), &device});
        EXPECT_EQ(reading.failure, c.failure) << c.name;
        EXPECT_TRUE(reading.reason.contains(QLatin1String(c.reasonPart)))
            << c.name << ": " << reading.reason.toStdString();
        // Each successful open needs exactly one close, including when a later check or request
        // fails.
        EXPECT_EQ(device.closeCalls, c.opened ? 1 : 0) << c.name;
        if (c.failure == PortFailure::NotAPortName) {
            EXPECT_EQ(device.openCalls, 0) << c.name;
        }
    }
}

TEST(PortReader, ReadsSerialAndRs485AndRetriesAnInterruptedOpen) {
    FakeDevice device;
    // One interruption is retried. The table's "interrupted for good" row repeats -EINTR without
    // end, so the retries must also stop at some point.
    device.opens = {-EINTR, kFd};
    device.linkMode = S_IFLNK; // a link to a character device is followed
    device.serial.flags = ASYNC_SPD_CUST;
    device.serial.custom_divisor = 3;
    device.rs485.flags = SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND;
    device.rs485.delay_rts_after_send = 2;
    const PortReading reading = ReadPortSettings(kNode, {QStringLiteral("/dev"), {}, &device});
    ASSERT_TRUE(reading.Ok()) << reading.reason.toStdString();
    EXPECT_EQ(device.openCalls, 2);
    EXPECT_EQ(device.closeCalls, 1);
    EXPECT_EQ(reading.serial.baudBase, 115200);
    EXPECT_EQ(reading.serial.line, 4);
    EXPECT_EQ(reading.serial.customDivisor, 3);
    EXPECT_EQ(reading.serial.flags, ASYNC_SPD_CUST);
    ASSERT_TRUE(reading.rs485.has_value());
    EXPECT_EQ(reading.rs485->Text(),
              QStringLiteral("on, RTS high while sending, delays 0 ms before and 2 ms after"));

    // A missing RS-485 mode does not fail the reading: the serial settings still count, and the
    // reason is kept apart in rs485Reason.
    FakeDevice old;
    old.errors[TIOCGRS485] = -ENOTTY; // a driver that does not report the mode
    const PortReading noMode = ReadPortSettings(kNode, {QStringLiteral("/dev"), {}, &old});
    EXPECT_TRUE(noMode.Ok());
    EXPECT_FALSE(noMode.rs485.has_value());
    EXPECT_TRUE(noMode.rs485Reason.contains(QStringLiteral("does not report")));
}

TEST(PortReader, SettingRs485ReadsBackWhatTheKernelHolds) {
    // No RTS choice is made here, and the result below shows the default: RTS on while sending.
    Rs485Request on;
    on.action = Rs485Request::Action::On;
    on.delayBefore = 1;
    FakeDevice device;
    const Rs485Outcome set = ApplyRs485(kNode, on, {QStringLiteral("/dev"), {}, &device});
    ASSERT_TRUE(set.Ok()) << set.reason.toStdString();
    ASSERT_TRUE(set.after.has_value());
    EXPECT_EQ(set.after->flags, quint32(SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND));
    EXPECT_EQ(set.after->delayBefore, 1u);
    // The before reading must hold the state from ahead of the change, not the one just written.
    EXPECT_FALSE(set.before.rs485->Enabled());

    // Changes the RTS choice and withdraws the delay. WantedRs485 has to replace the on-send bit
    // rather than add to it, and take the unset delay from the current settings, here 1.
    Rs485Request afterSend = on;
    afterSend.rts = Rs485Request::Rts::AfterSend;
    afterSend.delayBefore.reset();
    const Rs485Settings wanted = WantedRs485(*set.after, afterSend);
    EXPECT_EQ(wanted.flags, quint32(SER_RS485_ENABLED | SER_RS485_RTS_AFTER_SEND));
    EXPECT_EQ(wanted.delayBefore, 1u); // kept

    Rs485Request off;
    off.action = Rs485Request::Action::Off;
    // Switching off clears the enabled bit alone; the RTS bit stays as it was.
    EXPECT_EQ(WantedRs485(wanted, off).flags, quint32(SER_RS485_RTS_AFTER_SEND));

    // Here reading the mode works and only setting it fails, so the refusal has to come from
    // TIOCSRS485. No after value may be reported.
    FakeDevice plain;
    plain.setErrorAfter = -ENOTTY;
    const Rs485Outcome refused = ApplyRs485(kNode, on, {QStringLiteral("/dev"), {}, &plain});
    EXPECT_EQ(refused.failure, PortFailure::NoRs485Support);
    EXPECT_TRUE(refused.reason.contains(QStringLiteral("no RS-485 support")));
    EXPECT_FALSE(refused.after.has_value());

    FakeDevice shown;
    // A request left at its defaults only shows the settings, so nothing may be written to the
    // port.
    Rs485Request show;
    const Rs485Outcome shownOutcome = ApplyRs485(kNode, show, {QStringLiteral("/dev"), {}, &shown});
    EXPECT_TRUE(shownOutcome.Ok());
    EXPECT_EQ(shown.setCalls, 0);
}

// A pseudo-terminal behind a ttyS name in a folder standing in for /dev.
TEST(PortReader, APseudoTerminalIsNotASerialPort) {
    // The slave side can be opened only after grantpt and unlockpt have succeeded on the master.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // ptsname returns a static buffer that a later call may overwrite, so the name is copied at
    // once.
    const QString slave = QString::fromLocal8Bit(::ptsname(master));
    QTemporaryDir dev;
    ASSERT_TRUE(QFile::link(slave, dev.path() + QStringLiteral("/ttyS7")));
    // The temporary folder takes the place of /dev, so the name ttyS7 is accepted. The master
    // stays open until the reading is done, since closing it hangs up the slave. A pseudo-terminal
    // is a terminal but has no serial settings, so it has to fail at that later step.
    const PortReading reading =
        ReadPortSettings(dev.path() + QStringLiteral("/ttyS7"), {dev.path(), {}, nullptr});
    ::close(master);
    EXPECT_EQ(reading.failure, PortFailure::NotASerialPort) << reading.reason.toStdString();
    EXPECT_EQ(reading.reason, QStringLiteral("not a serial port"));

    QFile plain(dev.path() + QStringLiteral("/ttyS8"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(ReadPortSettings(plain.fileName(), {dev.path(), {}, nullptr}).failure,
              PortFailure::NotCharacterDevice);
}

// This machine's first legacy port, where it has one that can be opened: a 16550A without
// RS-485 support in its driver.
TEST(PortReader, TheRealFirstPort) {
    const QString node = QStringLiteral("/dev/ttyS0");
    if (!QFile::exists(node))
        GTEST_SKIP() << "this machine has no /dev/ttyS0";
    const PortReading reading = ReadPortSettings(node);
    // These failures depend on the machine and the user running the test, so they skip it; other
    // failures go on to the ASSERT below.
    if (reading.failure == PortFailure::PermissionDenied || reading.failure == PortFailure::Busy ||
        reading.failure == PortFailure::Other)
        GTEST_SKIP() << "/dev/ttyS0 cannot be opened here: " << reading.reason.toStdString();
    ASSERT_TRUE(reading.Ok()) << reading.reason.toStdString();
    EXPECT_EQ(reading.serial.line, 0);
    if (reading.serial.type != PORT_16550A)
        GTEST_SKIP() << "/dev/ttyS0 is UART type " << reading.serial.type << ", not a 16550A";
    EXPECT_EQ(reading.serial.baudBase, 115200);
    ASSERT_TRUE(reading.rs485.has_value()) << reading.rs485Reason.toStdString();
    // RS-485 must be off at the start, because the branch below undoes its change by switching it
    // off.
    ASSERT_FALSE(reading.rs485->Enabled());

    Rs485Request on;
    on.action = Rs485Request::Action::On;
    const Rs485Outcome outcome = ApplyRs485(node, on);
    if (outcome.Ok()) { // a driver with RS-485 support after all: leave it as found
        Rs485Request off;
        off.action = Rs485Request::Action::Off;
        EXPECT_TRUE(ApplyRs485(node, off).Ok());
        GTEST_SKIP() << "/dev/ttyS0's driver supports RS-485";
    }
    EXPECT_EQ(outcome.failure, PortFailure::NoRs485Support) << outcome.reason.toStdString();
    // Reads the port again, since a refused change must leave the flags as they were.
    const PortReading afterwards = ReadPortSettings(node);
    ASSERT_TRUE(afterwards.rs485.has_value());
    EXPECT_EQ(afterwards.rs485->flags, reading.rs485->flags);
}

} // namespace
