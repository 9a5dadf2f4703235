#include "serialportscanner.h"

#include <QByteArray>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace linuxports {

namespace {

constexpr qint64 kClockPerBaud = 16;
constexpr int kAttributeBytes = 256; // sysfs attributes of interest are a line or two
constexpr uint32_t kSerialClassMask = 0xffff00;
constexpr uint32_t kSerialControllerClass = 0x070000;

// The first line of a small attribute file, trimmed; nothing when it cannot be read.
std::optional<QByteArray> readAttribute(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char buffer[kAttributeBytes];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n < 0)
        return std::nullopt;
    QByteArray text(buffer, static_cast<int>(n));
    const int newline = text.indexOf('\n');
    if (newline >= 0)
        text.truncate(newline);
    return text.trimmed();
}

std::optional<qint64> readNumber(const QByteArray& path, int base = 10) {
    const std::optional<QByteArray> text = readAttribute(path);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok, base);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// A sysfs ID such as "0x1d44": kept as written when it is a hexadecimal number.
QString readHexId(const QByteArray& path) {
    const std::optional<QByteArray> text = readAttribute(path);
    if (!text || !text->startsWith("0x"))
        return QString();
    bool ok = false;
    text->mid(2).toULongLong(&ok, 16);
    return ok ? QString::fromLatin1(text->toLower()) : QString();
}

std::optional<QByteArray> canonicalPath(const QByteArray& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.constData(), resolved) == nullptr)
        return std::nullopt;
    return QByteArray(resolved);
}

bool isPciAddress(const QByteArray& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9a-f]{4,}:[0-9a-f]{2}:[0-9a-f]{2}\\.[0-7]$"));
    return pattern.match(QString::fromLatin1(name)).hasMatch();
}

// Group names by number, looked up once per scan.
class GroupNames {
public:
    QString Name(gid_t gid) {
        const auto found = m_names.find(gid);
        if (found != m_names.end())
            return found->second;
        group entry{};
        group* result = nullptr;
        char buffer[4096];
        QString name = QString::number(gid);
        if (::getgrgid_r(gid, &entry, buffer, sizeof buffer, &result) == 0 && result != nullptr)
            name = QString::fromLocal8Bit(result->gr_name);
        m_names.emplace(gid, name);
        return name;
    }

private:
    std::unordered_map<gid_t, QString> m_names;
};

void readParent(const QByteArray& portDir, SerialPortInfo& port) {
    const std::optional<QByteArray> parent = canonicalPath(portDir + "/device");
    if (!parent)
        return; // no link, or one that leads nowhere
    const QByteArray name = parent->mid(parent->lastIndexOf('/') + 1);
    if (!isPciAddress(name)) {
        port.parent = PortParent::Legacy;
        return;
    }
    port.parent = PortParent::Pci;
    port.pciAddress = QString::fromLatin1(name);
    port.pciVendor = readHexId(*parent + "/vendor");
    port.pciDevice = readHexId(*parent + "/device");
    port.pciClass = readHexId(*parent + "/class");
}

void readNode(const QString& devRoot, GroupNames& groups, SerialPortInfo& port) {
    port.nodePath = devRoot + QLatin1Char('/') + port.name;
    const QByteArray path = QFile::encodeName(port.nodePath);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        port.nodeExists = errno == ENOENT ? std::optional<bool>(false) : std::nullopt;
        return;
    }
    port.nodeExists = true;
    port.nodeGroup = groups.Name(info.st_gid);
    port.readWrite = ::access(path.constData(), R_OK | W_OK) == 0;
}

int portNumber(const QString& name) {
    return QStringView(name).mid(4).toInt();
}

} // namespace

std::optional<qint64> SerialPortInfo::BaudBase() const {
    if (!uartClock)
        return std::nullopt;
    return *uartClock / kClockPerBaud;
}

bool SerialPortInfo::OnPciSerialCard() const {
    if (parent != PortParent::Pci || pciClass.isEmpty())
        return false;
    bool ok = false;
    const uint32_t cls = pciClass.mid(2).toUInt(&ok, 16);
    return ok && (cls & kSerialClassMask) == kSerialControllerClass;
}

QString SysfsRoot() {
    const QString fromEnvironment = qEnvironmentVariable("SYSFS_PATH");
    return fromEnvironment.isEmpty() ? QStringLiteral("/sys") : fromEnvironment;
}

PortScan ScanSerialPorts(const QString& sysfsRoot, const QString& devRoot) {
    PortScan scan;
    const QString classDir = sysfsRoot + QStringLiteral("/class/tty");
    const QDir dir(classDir);
    if (!dir.exists()) {
        scan.error = QStringLiteral("%1 cannot be read").arg(classDir);
        return scan;
    }
    static const QRegularExpression portName(QStringLiteral("^ttyS[0-9]+$"));
    GroupNames groups;
    const QStringList names =
        dir.entryList({QStringLiteral("ttyS*")}, QDir::AllEntries | QDir::System);
    for (const QString& name : names) {
        if (!portName.match(name).hasMatch())
            continue;
        const QByteArray portDir = QFile::encodeName(classDir + QLatin1Char('/') + name);
        SerialPortInfo port;
        port.name = name;
        if (const std::optional<qint64> type = readNumber(portDir + "/type"))
            port.uartType = static_cast<int>(*type);
        if (port.uartType == 0)
            continue; // no UART behind this port number
        if (const std::optional<qint64> clock = readNumber(portDir + "/uartclk");
            clock && *clock > 0)
            port.uartClock = clock;
        readParent(portDir, port);
        readNode(devRoot, groups, port);
        scan.ports.append(port);
    }
    std::sort(scan.ports.begin(), scan.ports.end(),
              [](const SerialPortInfo& a, const SerialPortInfo& b) {
                  return portNumber(a.name) < portNumber(b.name);
              });
    return scan;
}

} // namespace linuxports
