#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// A sysfs tree as the serial-port scanner reads it, built in a folder for tests and
// benchmarks: sys/class/tty/ttySN links to the port's folder under sys/devices, whose device
// link leads to the parent (a PCI function with vendor, device and class files, or the legacy
// platform device); dev/ holds a plain file for each node that exists.
class FakeSysfs {
public:
    explicit FakeSysfs(const QString& folder) : m_folder(folder) {
        QDir(m_folder).mkpath(QStringLiteral("sys/class/tty"));
        QDir(m_folder).mkpath(QStringLiteral("sys/devices/platform/serial8250"));
        QDir(m_folder).mkpath(QStringLiteral("dev"));
    }

    QString SysfsRoot() const { return m_folder + QStringLiteral("/sys"); }
    QString DevRoot() const { return m_folder + QStringLiteral("/dev"); }

    // A PCI function such as "0000:03:00.0" with its ID files.
    void AddPciFunction(const QString& address, const QString& vendor, const QString& device,
                        const QString& cls) {
        const QString dir = pciFolder(address);
        QDir().mkpath(dir);
        write(dir + QStringLiteral("/vendor"), vendor);
        write(dir + QStringLiteral("/device"), device);
        write(dir + QStringLiteral("/class"), cls);
    }

    // A port on a PCI function added before, or on the legacy platform device when `pci` is
    // empty. `type` and `uartclk` are written as given; a null string leaves the file out.
    void AddPort(const QString& name, const QString& type, const QString& uartclk,
                 const QString& pci = QString(), bool withNode = true) {
        const QString parent = pci.isEmpty() ? QStringLiteral("sys/devices/platform/serial8250")
                                             : pciFolder(pci).mid(m_folder.size() + 1);
        const QString portDir =
            m_folder + QLatin1Char('/') + parent + QStringLiteral("/tty/") + name;
        QDir().mkpath(portDir);
        if (!type.isNull())
            write(portDir + QStringLiteral("/type"), type);
        if (!uartclk.isNull())
            write(portDir + QStringLiteral("/uartclk"), uartclk);
        // As the kernel writes it: up to the parent's parent, then down by the parent's name.
        QFile::link(QStringLiteral("../../../") + parent.section(QLatin1Char('/'), -1),
                    portDir + QStringLiteral("/device"));
        QFile::link(QStringLiteral("../../") + parent.mid(4) + QStringLiteral("/tty/") + name,
                    SysfsRoot() + QStringLiteral("/class/tty/") + name);
        if (withNode)
            write(DevRoot() + QLatin1Char('/') + name, QString());
    }

    // A port whose class link leads nowhere.
    void AddDanglingPort(const QString& name) {
        QFile::link(QStringLiteral("../../devices/gone/tty/") + name,
                    SysfsRoot() + QStringLiteral("/class/tty/") + name);
    }

    // Removes a port's parent link.
    void BreakParentLink(const QString& name) {
        const QString link =
            SysfsRoot() + QStringLiteral("/class/tty/") + name + QStringLiteral("/device");
        QFile::remove(link);
        QFile::link(QStringLiteral("../../nowhere"), link);
    }

private:
    QString pciFolder(const QString& address) const {
        return m_folder + QStringLiteral("/sys/devices/pci0000:00/") + address;
    }

    static void write(const QString& path, const QString& text) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.isEmpty() ? QByteArray() : (text + QLatin1Char('\n')).toUtf8());
    }

    QString m_folder;
};
