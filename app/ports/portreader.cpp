/*
 * Opens a ttyS node, reads its serial settings and, when asked, changes its RS-485 mode.
 * ReadPortSettings and ApplyRs485 both build an OpenedPort, which checks the name, then the node,
 * then the opened descriptor, and records a failure in the PortReading it was given. Only while
 * that reading is Ok() do readSettings and further ioctls follow. Calls on the port go through
 * PortDevice and fail with minus the errno, so the sign is turned before errnoText sees it.
 */
#include "app/ports/portreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>
#include <termios.h>

#include "app/ports/portdevice.h"

namespace linuxports {

namespace {

// O_NONBLOCK keeps the open from waiting for a carrier, and O_NOCTTY keeps the port from becoming
// the program's controlling terminal.
constexpr int kOpenFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
constexpr int kAttempts = 3; // calls interrupted this often give up
constexpr int kGroupBuffer = 4096;

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString groupName(gid_t gid) {
    group entry{};
    group* found = nullptr;
    char buffer[kGroupBuffer];
    // getgrgid_r returns 0 with a null result for an id without a group entry, so both are tested.
    // The bare number then stands in for the name.
    if (::getgrgid_r(gid, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

void fail(PortReading& reading, PortFailure failure, const QString& reason) {
    reading.failure = failure;
    reading.reason = reason;
}

// What the node is before it is opened: only a character device, or a link to one, goes on.
bool checkNode(PortDevice& device, const QByteArray& path, PortReading& reading) {
    struct stat info {};
    if (const int error = device.LinkStat(path, info); error != 0) {
        fail(reading, error == -ENOENT ? PortFailure::NoNode : PortFailure::Other,
             error == -ENOENT ? QCoreApplication::translate("PortReader", "no such node")
                              : errnoText(-error));
        return false;
    }
    const bool link = S_ISLNK(info.st_mode);
    // Stat overwrites info with the target's data, so link had to be saved first, and the device
    // test below judges the target.
    if (link && device.Stat(path, info) != 0) {
        fail(reading, PortFailure::NoNode,
             QCoreApplication::translate("PortReader", "a link that leads nowhere"));
        return false;
    }
    if (!S_ISCHR(info.st_mode)) {
        fail(reading, PortFailure::NotCharacterDevice,
             link ? QCoreApplication::translate(
                        "PortReader", "a link to something other than a character device, not "
                                      "followed")
                  : QCoreApplication::translate("PortReader", "not a character device"));
        return false;
    }
    return true;
}

// A port opened for reading its settings, closed when it goes.
class OpenedPort {
public:
    // A failure up to the open leaves m_fd at -1, so the destructor closes nothing. The
    // constructor reports only through reading, and the caller must look there before it calls
    // Control.
    OpenedPort(PortDevice& device, const QString& node, const PortAccess& access,
               PortReading& reading)
        : m_device(device) {
        if (!IsPortNode(node, access.devRoot)) {
            fail(reading, PortFailure::NotAPortName,
                 QCoreApplication::translate("PortReader",
                                             "only %1/ttyS followed by a number is opened")
                     .arg(access.devRoot));
            return;
        }
        const QByteArray path = QFile::encodeName(node);
        if (!checkNode(device, path, reading))
            return;
        // Starting at -EINTR lets the loop run the first time. After three interrupted tries the
        // value is still -EINTR, and failOpen reports it.
        int fd = -EINTR;
        for (int attempt = 0; attempt < kAttempts && fd == -EINTR; ++attempt)
            fd = device.Open(path, kOpenFlags);
        if (fd < 0) {
            failOpen(path, -fd, reading);
            return;
        }
        // Stored before checkOpened, so the destructor closes the descriptor even when that check
        // fails.
        m_fd = fd;
        checkOpened(access, reading);
    }
    ~OpenedPort() {
        if (m_fd >= 0)
            m_device.Close(m_fd);
    }
    // A copy would close the same descriptor twice.
    OpenedPort(const OpenedPort&) = delete;
    OpenedPort& operator=(const OpenedPort&) = delete;

    // An ioctl, again when interrupted; 0 or minus the errno.
    int Control(unsigned long request, void* argument) {
        int result = -EINTR;
        for (int attempt = 0; attempt < kAttempts && result == -EINTR; ++attempt)
            result = m_device.Control(m_fd, request, argument);
        return result;
    }

private:
    void failOpen(const QByteArray& path, int error, PortReading& reading) {
        struct stat info {};
        switch (error) {
        case EACCES:
        case EPERM:
            fail(reading, PortFailure::PermissionDenied,
                 m_device.Stat(path, info) == 0
                     ? QCoreApplication::translate(
                           "PortReader", "permission denied (the node belongs to the group %1)")
                           .arg(groupName(info.st_gid))
                     : QCoreApplication::translate("PortReader", "permission denied"));
            return;
        case EBUSY:
            fail(reading, PortFailure::Busy,
                 QCoreApplication::translate("PortReader",
                                             "busy: another program holds it open for itself"));
            return;
        case ENOENT:
            fail(reading, PortFailure::NoNode,
                 QCoreApplication::translate("PortReader", "the node vanished"));
            return;
        case EINTR:
            fail(reading, PortFailure::Interrupted,
                 QCoreApplication::translate("PortReader", "opening it was interrupted"));
            return;
        default:
            fail(reading, PortFailure::Other, errnoText(error));
        }
    }

    void checkOpened(const PortAccess& access, PortReading& reading) {
        struct stat info {};
        // Asks the descriptor, not the path, since the path may have come to name something else
        // between checkNode and the open.
        if (m_device.FileStat(m_fd, info) != 0 || !S_ISCHR(info.st_mode)) {
            fail(reading, PortFailure::NotCharacterDevice,
                 QCoreApplication::translate("PortReader", "not a character device"));
            return;
        }
        const QString device =
            QStringLiteral("%1:%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
        // An empty expectedDevice skips the comparison. Otherwise both sides are major:minor in
        // decimal, such as 4:64 for ttyS0.
        if (!access.expectedDevice.isEmpty() && device != access.expectedDevice)
            fail(reading, PortFailure::DeviceMismatch,
                 QCoreApplication::translate(
                     "PortReader", "the node is device %1, but sysfs lists the port as %2")
                     .arg(device, access.expectedDevice));
    }

    PortDevice& m_device;
    int m_fd = -1;
};

// The order narrows down what the node is: TCGETS shows whether it is a terminal, TIOCGSERIAL
// whether it is a serial port. The terminal modes themselves are not used.
void readSettings(OpenedPort& port, PortReading& reading) {
    termios modes{};
    if (const int error = port.Control(TCGETS, &modes); error != 0) {
        fail(reading, error == -ENOTTY ? PortFailure::NotATty : PortFailure::Other,
             error == -ENOTTY ? QCoreApplication::translate("PortReader", "not a terminal")
                              : errnoText(-error));
        return;
    }
    serial_struct serial{};
    if (const int error = port.Control(TIOCGSERIAL, &serial); error != 0) {
        const bool notSerial = error == -ENOTTY || error == -EINVAL;
        fail(reading, notSerial ? PortFailure::NotASerialPort : PortFailure::Other,
             notSerial ? QCoreApplication::translate("PortReader", "not a serial port")
                       : errnoText(-error));
        return;
    }
    reading.serial = {serial.type,  serial.line,      serial.port,          serial.irq,
                      serial.flags, serial.baud_base, serial.custom_divisor};
    serial_rs485 rs485{};
    if (const int error = port.Control(TIOCGRS485, &rs485); error != 0) {
        // Does not call fail: the serial settings already stored stay usable, and only the RS-485
        // mode is left unset, with its own reason.
        reading.rs485Reason = error == -ENOTTY
                                  ? QCoreApplication::translate(
                                        "PortReader", "the driver does not report an RS-485 mode")
                                  : errnoText(-error);
        return;
    }
    reading.rs485 =
        Rs485Settings{rs485.flags, rs485.delay_rts_before_send, rs485.delay_rts_after_send};
}

PortDevice& deviceOf(const PortAccess& access, SystemPortDevice& system) {
    return access.device != nullptr ? *access.device : system;
}

} // namespace

// With /dev as devRoot, /dev/ttyS4 passes, while /dev/ttyUSB0 and /dev/sub/ttyS4 do not.
bool IsPortNode(const QString& node, const QString& devRoot) {
    static const QRegularExpression name(QStringLiteral("^ttyS[0-9]+$"));
    const QString prefix = devRoot + QLatin1Char('/');
    return node.startsWith(prefix) && name.match(node.mid(prefix.size())).hasMatch();
}

PortReading ReadPortSettings(const QString& node, const PortAccess& access) {
    // Declared before port and so destroyed after it, because the destructor of port still calls
    // Close on the device.
    SystemPortDevice system;
    PortReading reading;
    OpenedPort port(deviceOf(access, system), node, access, reading);
    if (reading.Ok())
        readSettings(port, reading);
    return reading;
}

// Works out the new settings without touching the port. It starts from the current ones, so Off
// clears only the enable bit and leaves the RTS flags and delays in place, and an action other
// than On or Off changes nothing.
Rs485Settings WantedRs485(const Rs485Settings& now, const Rs485Request& request) {
    Rs485Settings wanted = now;
    if (request.action == Rs485Request::Action::Off) {
        wanted.flags &= ~quint32(SER_RS485_ENABLED);
        return wanted;
    }
    if (request.action != Rs485Request::Action::On)
        return wanted;
    wanted.flags |= SER_RS485_ENABLED;
    const quint32 both = SER_RS485_RTS_ON_SEND | SER_RS485_RTS_AFTER_SEND;
    Rs485Request::Rts rts = request.rts;
    // Keep has nothing to keep when neither RTS flag is set, so it becomes OnSend: flags 0 turn
    // into enabled plus RTS on send, 1 + 2 = 3. With RTS after send already set, flags 4, Keep
    // gives 1 + 4 = 5.
    if (rts == Rs485Request::Rts::Keep && (now.flags & both) == 0)
        rts = Rs485Request::Rts::OnSend;
    if (rts != Rs485Request::Rts::Keep) {
        wanted.flags &= ~both;
        wanted.flags |= rts == Rs485Request::Rts::OnSend ? quint32(SER_RS485_RTS_ON_SEND)
                                                         : quint32(SER_RS485_RTS_AFTER_SEND);
    }
    wanted.delayBefore = request.delayBefore.value_or(now.delayBefore);
    wanted.delayAfter = request.delayAfter.value_or(now.delayAfter);
    return wanted;
}

// Reads the port, changes it and reads it back over one opened descriptor. A failure to open or
// read is recorded in before and not in the outcome's own failure, so a caller has to look at
// both.
Rs485Outcome ApplyRs485(const QString& node, const Rs485Request& request,
                        const PortAccess& access) {
    SystemPortDevice system;
    Rs485Outcome outcome;
    OpenedPort port(deviceOf(access, system), node, access, outcome.before);
    if (outcome.before.Ok())
        readSettings(port, outcome.before);
    if (!outcome.before.Ok())
        return outcome;
    if (request.action == Rs485Request::Action::Show) {
        outcome.after = outcome.before.rs485;
        return outcome;
    }
    serial_rs485 wanted{};
    // A driver that reported no mode is still asked to set one, starting from default settings;
    // its answer to TIOCSRS485 decides.
    const Rs485Settings settings =
        WantedRs485(outcome.before.rs485.value_or(Rs485Settings{}), request);
    wanted.flags = settings.flags;
    wanted.delay_rts_before_send = settings.delayBefore;
    wanted.delay_rts_after_send = settings.delayAfter;
    if (const int error = port.Control(TIOCSRS485, &wanted); error != 0) {
        outcome.failure = error == -ENOTTY ? PortFailure::NoRs485Support : PortFailure::Other;
        outcome.reason =
            error == -ENOTTY
                ? QCoreApplication::translate("PortReader",
                                              "the driver has no RS-485 support (TIOCSRS485: %1)")
                      .arg(errnoText(ENOTTY))
                : QCoreApplication::translate("PortReader", "TIOCSRS485: %1")
                      .arg(errnoText(-error));
        return outcome;
    }
    serial_rs485 now{};
    // The mode has already been set at this point, so a failure here means that the result is
    // unknown, not that the port is unchanged. A driver may adjust what it is given, so after
    // takes the values read back, not those requested.
    if (const int error = port.Control(TIOCGRS485, &now); error != 0) {
        outcome.failure = PortFailure::Other;
        outcome.reason = QCoreApplication::translate("PortReader", "reading the mode back: %1")
                             .arg(errnoText(-error));
        return outcome;
    }
    outcome.after = Rs485Settings{now.flags, now.delay_rts_before_send, now.delay_rts_after_send};
    return outcome;
}

} // namespace linuxports
