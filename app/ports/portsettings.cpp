/*
 * Decodes the flag word of the kernel's RS-485 settings and gives port failures their names for
 * output. The three bit tests serve both Text, which words the mode for people, and the JSON
 * report, which writes each bit separately.
 */
#include "app/ports/portsettings.h"

#include <QCoreApplication>
#include <linux/serial.h>

namespace linuxports {

bool Rs485Settings::Enabled() const {
    return (flags & SER_RS485_ENABLED) != 0;
}

bool Rs485Settings::RtsOnSend() const {
    return (flags & SER_RS485_RTS_ON_SEND) != 0;
}

bool Rs485Settings::RtsAfterSend() const {
    return (flags & SER_RS485_RTS_AFTER_SEND) != 0;
}

// The RTS bits and delays may hold values while the mode is off; they are then left out and only
// "off" is returned.
QString Rs485Settings::Text() const {
    if (!Enabled())
        return QCoreApplication::translate("PortSettings", "off");
    QString rts = QCoreApplication::translate("PortSettings", "RTS unchanged while sending");
    // With both RTS bits set, only the first wording is shown. With just the second bit and delays
    // of 1 and 2, the result is "on, RTS high after sending, delays 1 ms before and 2 ms after".
    if (RtsOnSend())
        rts = QCoreApplication::translate("PortSettings", "RTS high while sending");
    else if (RtsAfterSend())
        rts = QCoreApplication::translate("PortSettings", "RTS high after sending");
    return QCoreApplication::translate("PortSettings",
                                       "on, %1, delays %2 ms before and %3 ms after")
        .arg(rts)
        .arg(delayBefore)
        .arg(delayAfter);
}

QString PortFailureKey(PortFailure failure) {
    switch (failure) {
    case PortFailure::None:
        return QStringLiteral("none");
    case PortFailure::NotAPortName:
        return QStringLiteral("not-a-port-name");
    case PortFailure::NoNode:
        return QStringLiteral("no-node");
    case PortFailure::NotCharacterDevice:
        return QStringLiteral("not-a-character-device");
    case PortFailure::DeviceMismatch:
        return QStringLiteral("device-mismatch");
    case PortFailure::PermissionDenied:
        return QStringLiteral("permission-denied");
    case PortFailure::Busy:
        return QStringLiteral("busy");
    case PortFailure::NotATty:
        return QStringLiteral("not-a-tty");
    case PortFailure::NotASerialPort:
        return QStringLiteral("not-a-serial-port");
    case PortFailure::NoRs485Support:
        return QStringLiteral("no-rs485-support");
    case PortFailure::Interrupted:
        return QStringLiteral("interrupted");
    // Shares the final return with any value outside the enum, so the key is never empty.
    case PortFailure::Other:
        break;
    }
    return QStringLiteral("other");
}

} // namespace linuxports
