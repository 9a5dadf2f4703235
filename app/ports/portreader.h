#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "app/ports/portsettings.h"

namespace linuxports {

class PortDevice;

// Where and how ports are opened. Tests point the device folder elsewhere and stand in for
// the system calls.
struct PortAccess {
    QString devRoot = QStringLiteral("/dev");
    QString expectedDevice;       // "4:68" as sysfs's dev file has it; empty: not compared
    PortDevice* device = nullptr; // null: the real system calls
};

// Whether `node` is DEV/ttyS followed by a number: the only names ever opened.
bool IsPortNode(const QString& node, const QString& devRoot);

// Opens `node` (only DEV/ttyS<digits>, and only a character device, through a link or not)
// with O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, takes TIOCGSERIAL and TIOCGRS485 and closes
// it. Sends nothing and leaves the termios alone; opening does raise RTS and DTR for a moment.
PortReading ReadPortSettings(const QString& node, const PortAccess& access = {});

// `--rs485 on|off|show`: the mode to set, and how.
struct Rs485Request {
    enum class Action : uint8_t { Show, On, Off };
    enum class Rts : uint8_t { Keep, OnSend, AfterSend };
    Action action = Action::Show;
    Rts rts = Rts::Keep; // Keep: as the port has it, RTS high while sending when neither
    std::optional<quint32> delayBefore;
    std::optional<quint32> delayAfter;
};

// The mode a request asks for, given what the port holds now.
Rs485Settings WantedRs485(const Rs485Settings& now, const Rs485Request& request);

struct Rs485Outcome {
    PortReading before;                      // the port as found; its failure ends everything
    PortFailure failure = PortFailure::None; // of setting the mode or reading it back
    QString reason;
    std::optional<Rs485Settings> after; // what the kernel holds after setting it

    bool Ok() const { return before.Ok() && failure == PortFailure::None; }
};

// Reads the port, sets the mode with TIOCSRS485 unless only shown, and reads it back.
Rs485Outcome ApplyRs485(const QString& node, const Rs485Request& request,
                        const PortAccess& access = {});

} // namespace linuxports
