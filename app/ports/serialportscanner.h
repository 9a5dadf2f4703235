#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace linuxports {

// What a serial port is attached to in the device tree.
enum class PortParent : uint8_t { Unknown, Legacy, Pci };

// One ttyS port with a UART as sysfs and the device folder describe it. A fact that could not
// be read is empty (text) or unset (numbers, yes/no).
struct SerialPortInfo {
    QString name;                // "ttyS4"
    std::optional<int> uartType; // the kernel's UART type
    PortParent parent = PortParent::Unknown;
    QString pciAddress; // "0000:03:00.0"
    QString pciVendor;  // "0x1d44", as sysfs writes it
    QString pciDevice;
    QString pciClass;                // "0x070002"
    std::optional<qint64> uartClock; // Hz
    QString nodePath;                // "/dev/ttyS4"
    QString device;                  // "4:68": the device numbers of its node, as sysfs says
    std::optional<bool> nodeExists;
    QString nodeGroup;             // group name, or its number when it has no name
    std::optional<bool> readWrite; // the current user may open the node for both
    // Facts left unread, and why: "uartclk: not a file" (a FIFO, a link, a device or a folder
    // in place of an attribute), "device: leads out of /sys".
    QStringList unread;

    // The highest baud rate the clock allows: uartclk / 16.
    std::optional<qint64> BaudBase() const;
    // On a PCI serial controller (class 0x0700xx): a port of a plug-in card.
    bool OnPciSerialCard() const;
};

struct PortScan {
    QList<SerialPortInfo> ports; // by port number
    QString error;               // why the tty class could not be listed; empty when it could
};

// The sysfs root: SYSFS_PATH when set and not empty, else /sys.
QString SysfsRoot();

// Every ttyS port of SYSFS/class/tty whose UART type is not 0 (a port whose type cannot be
// read is listed too, with what can be read). Reads attribute files, only regular ones of a
// few kilobytes and never through a link of their own or one leading out of the sysfs root,
// and checks the node in DEV with stat() and access(); never opens a port, since opening one
// toggles its control lines.
PortScan ScanSerialPorts(const QString& sysfsRoot, const QString& devRoot = QStringLiteral("/dev"));

} // namespace linuxports
