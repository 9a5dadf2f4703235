#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "app/ports/installguidance.h"
#include "app/ports/portsettings.h"
#include "app/ports/serialportscanner.h"

namespace linuxports {

enum class Verdict : uint8_t { Matches, DoesNotMatch, CannotTell };

// "matches", "does not match", "cannot tell".
QString VerdictText(Verdict verdict);
// For machine-readable output: "matches", "does-not-match", "cannot-tell".
QString VerdictKey(Verdict verdict);

// One thing compared on one port.
struct CheckItem {
    enum class Subject : uint8_t { Clock, Rs485Mode };
    Subject subject = Subject::Clock;
    Verdict verdict = Verdict::CannotTell;
    QString detail;
    QString command; // the one command that fixes a "does not match"
};

QString SubjectKey(CheckItem::Subject subject); // "clock", "rs485"

struct PortCheck {
    SerialPortInfo port;
    int cardPort = 0; // 1 for the card's first port, 2 for its second; 0: not the card's
    std::optional<JumperChoices> choices;
    std::optional<PortReading> reading; // unset when the port was not opened
    QList<CheckItem> items;

    Verdict Overall() const;
};

struct CheckReport {
    QList<PortCheck> ports; // every port of the scan
    Verdict verdict = Verdict::CannotTell;
    QStringList reasons;   // what does not match or cannot be told, port by port
    QString machineReason; // what concerns no single port: no card, no list of ports

    // 0 when everything matches, 1 when something does not match, 2 when it cannot tell.
    int ExitStatus() const;
};

// The kernel's view of a port, however it is had; tests pass a fake.
using PortReader = std::function<PortReading(const SerialPortInfo&)>;

// Reads a port's node in `devRoot`, checked against the device numbers sysfs lists for it.
PortReader SystemPortReader(const QString& devRoot);

// The program's command that sets RS-485 mode on a node.
QString Rs485OnCommand(const QString& node);

// Compares each port of the card (in the order of the scan) with the choices for it: the first
// port with choicesByPort[0], the second with [1]; a later port with the last. Only the card's
// ports are read, and only with a reader; without one the clock comes from sysfs.
CheckReport CheckPorts(const PortScan& scan, const QList<JumperChoices>& choicesByPort,
                       const PortReader& reader);

} // namespace linuxports
