#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace linuxports {

// What TIOCGSERIAL reports for a port.
struct SerialSettings {
    int type = 0;
    int line = 0;
    quint64 port = 0; // the I/O port base
    int irq = 0;
    int flags = 0; // ASYNC_* flags, spd_* among them
    int baudBase = 0;
    int customDivisor = 0;
};

// What TIOCGRS485 reports, or what TIOCSRS485 is to set.
struct Rs485Settings {
    quint32 flags = 0;       // SER_RS485_*
    quint32 delayBefore = 0; // ms, RTS before sending
    quint32 delayAfter = 0;  // ms, RTS after sending

    bool Enabled() const;
    bool RtsOnSend() const;
    bool RtsAfterSend() const;
    // "on, RTS high while sending, delays 0 ms before and 0 ms after" or "off".
    QString Text() const;
};

// Why a port could not be read or set.
enum class PortFailure : uint8_t {
    None,
    NotAPortName,       // not /dev/ttyS<digits>: refused, nothing opened
    NoNode,             // no node, or it vanished
    NotCharacterDevice, // a regular file, a folder, a FIFO, or a link to one
    DeviceMismatch,     // the node is another device than sysfs lists for the port
    PermissionDenied,
    Busy, // held open exclusively (TIOCEXCL) by another program
    NotATty,
    NotASerialPort, // a tty without serial settings, such as a pseudo-terminal
    NoRs485Support, // TIOCSRS485 refused with ENOTTY
    Interrupted,    // EINTR, again and again
    Other,          // another errno; the reason holds its text
};

// A stable name for machine-readable output: "permission-denied".
QString PortFailureKey(PortFailure failure);

// The kernel's view of one port, or why it could not be had.
struct PortReading {
    PortFailure failure = PortFailure::None;
    QString reason; // for people: "permission denied (the node belongs to the group dialout)"
    SerialSettings serial;
    std::optional<Rs485Settings> rs485; // unset when the kernel does not report it
    QString rs485Reason;                // why it is unset

    bool Ok() const { return failure == PortFailure::None; }
};

} // namespace linuxports
