#include "app/ports/serialportscanner.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace linuxports {

namespace {

constexpr qint64 kClockPerBaud = 16;
constexpr int kAttributeBytes = 256;           // sysfs attributes of interest are a line or two
constexpr off_t kMaxAttributeSize = 64 * 1024; // sysfs gives every attribute a page
constexpr uint32_t kSerialClassMask = 0xffff00;
constexpr uint32_t kSerialControllerClass = 0x070000;

// An open sysfs folder: its files are read relative to it, so the links leading to it are
// followed once, and only when they stay within the sysfs root. Invalid (-1) when it cannot be
// opened or lies elsewhere.
class Folder {
public:
    Folder(int at, const char* path, const QByteArray& root) {
        char resolved[PATH_MAX];
        const int fd = ::openat(at, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (::realpath(self.constData(), resolved) == nullptr ||
            !(QByteArray(resolved) + '/').startsWith(root + '/')) {
            ::close(fd);
            m_outside = true;
            return;
        }
        m_fd = fd;
    }
    ~Folder() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int fd() const { return m_fd; }
    // The folder was found, but outside the sysfs root.
    bool outside() const { return m_outside; }

private:
    int m_fd = -1;
    bool m_outside = false;
};

// The first line of a small attribute file, trimmed; nothing when it cannot be read, with the
// reason in `unread` when it is no regular file. Opening never waits (a FIFO) and never
// follows a link.
std::optional<QByteArray> readAttribute(const Folder& folder, const char* name,
                                        QStringList* unread = nullptr) {
    if (folder.fd() < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstatat(folder.fd(), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    int fd = -1;
    if (S_ISREG(info.st_mode))
        fd = ::openat(folder.fd(), name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0 &&
        (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxAttributeSize)) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        if (unread != nullptr && (!S_ISREG(info.st_mode) || info.st_size > kMaxAttributeSize))
            *unread << QCoreApplication::translate("PortScanner", "%1: not a file")
                           .arg(QLatin1String(name));
        return std::nullopt;
    }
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

std::optional<qint64> readNumber(const Folder& folder, const char* name, QStringList& unread) {
    const std::optional<QByteArray> text = readAttribute(folder, name, &unread);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// A sysfs ID such as "0x1d44": kept as written when it is a hexadecimal number.
QString readHexId(const Folder& folder, const char* name, QStringList& unread) {
    const std::optional<QByteArray> text = readAttribute(folder, name, &unread);
    if (!text || !text->startsWith("0x"))
        return QString();
    bool ok = false;
    text->mid(2).toULongLong(&ok, 16);
    return ok ? QString::fromLatin1(text->toLower()) : QString();
}

// "ttyS" followed by a port number.
bool isPortName(const char* name) {
    if (std::strncmp(name, "ttyS", 4) != 0 || name[4] == '\0')
        return false;
    for (const char* c = name + 4; *c != '\0'; ++c)
        if (*c < '0' || *c > '9')
            return false;
    return true;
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

QString outsideNote(const char* link, const QByteArray& root) {
    return QCoreApplication::translate("PortScanner", "%1: leads out of %2, not followed")
        .arg(QLatin1String(link), QFile::decodeName(root));
}

// What a port's parent device says; the ports of one PCI function share it.
struct ParentFacts {
    PortParent parent = PortParent::Unknown;
    QString pciVendor;
    QString pciDevice;
    QString pciClass;
    QStringList unread;
};

// The parent is named by the last part of the device link's target, which must lead to an
// existing folder. PCI functions are read once per scan.
class ParentReader {
public:
    explicit ParentReader(QByteArray root) : m_root(std::move(root)) {}

    void Read(const Folder& portFolder, SerialPortInfo& port) {
        if (portFolder.fd() < 0)
            return;
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(portFolder.fd(), "device", target, sizeof target - 1);
        if (length <= 0)
            return; // no link
        const QByteArray path(target, static_cast<int>(length));
        const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
        const bool pci = isPciAddress(name);
        const auto known = pci ? m_functions.find(name) : m_functions.end();
        const ParentFacts facts =
            known != m_functions.end() ? known->second : readFacts(portFolder, pci);
        if (pci && known == m_functions.end())
            m_functions.emplace(name, facts);
        port.parent = facts.parent;
        if (facts.parent == PortParent::Pci)
            port.pciAddress = QString::fromLatin1(name);
        port.pciVendor = facts.pciVendor;
        port.pciDevice = facts.pciDevice;
        port.pciClass = facts.pciClass;
        port.unread << facts.unread;
    }

private:
    ParentFacts readFacts(const Folder& portFolder, bool pci) const {
        ParentFacts facts;
        if (!pci) {
            if (::faccessat(portFolder.fd(), "device", F_OK, 0) == 0)
                facts.parent = PortParent::Legacy;
            return facts;
        }
        const Folder parent(portFolder.fd(), "device", m_root);
        if (parent.outside())
            facts.unread << outsideNote("device", m_root);
        if (parent.fd() < 0)
            return facts; // the link leads nowhere, or out of the sysfs root
        facts.parent = PortParent::Pci;
        facts.pciVendor = readHexId(parent, "vendor", facts.unread);
        facts.pciDevice = readHexId(parent, "device", facts.unread);
        facts.pciClass = readHexId(parent, "class", facts.unread);
        return facts;
    }

    QByteArray m_root;
    std::map<QByteArray, ParentFacts> m_functions;
};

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

// Port numbers in order however many digits they have: "ttyS9" before "ttyS10".
bool byNumber(const SerialPortInfo& a, const SerialPortInfo& b) {
    const QStringView x = QStringView(a.name).mid(4);
    const QStringView y = QStringView(b.name).mid(4);
    return x.size() != y.size() ? x.size() < y.size() : x < y;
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
    const QByteArray classPath = QFile::encodeName(classDir);
    DIR* dir = ::opendir(classPath.constData());
    if (dir == nullptr) {
        scan.error = QCoreApplication::translate("PortScanner", "%1 cannot be read: %2")
                         .arg(classDir, QString::fromLocal8Bit(std::strerror(errno)));
        return scan;
    }
    QByteArrayList names;
    while (const dirent* entry = ::readdir(dir))
        if (isPortName(entry->d_name))
            names << QByteArray(entry->d_name);
    ::closedir(dir);

    char resolved[PATH_MAX];
    const QByteArray root =
        ::realpath(QFile::encodeName(sysfsRoot).constData(), resolved) != nullptr
            ? QByteArray(resolved)
            : QFile::encodeName(sysfsRoot);
    GroupNames groups;
    ParentReader parents(root);
    for (const QByteArray& name : names) {
        const Folder portFolder(AT_FDCWD, (classPath + '/' + name).constData(), root);
        SerialPortInfo port;
        port.name = QString::fromLatin1(name);
        if (portFolder.outside())
            port.unread << outsideNote("the port's folder", root);
        // A type beyond any the kernel knows is kept as unknown, not cut to a number.
        if (const std::optional<qint64> type = readNumber(portFolder, "type", port.unread);
            type && *type >= INT_MIN && *type <= INT_MAX)
            port.uartType = static_cast<int>(*type);
        if (port.uartType == 0)
            continue; // no UART behind this port number
        if (const std::optional<qint64> clock = readNumber(portFolder, "uartclk", port.unread);
            clock && *clock > 0)
            port.uartClock = clock;
        if (const std::optional<QByteArray> device = readAttribute(portFolder, "dev");
            device && device->contains(':'))
            port.device = QString::fromLatin1(*device);
        parents.Read(portFolder, port);
        readNode(devRoot, groups, port);
        scan.ports.append(port);
    }
    std::sort(scan.ports.begin(), scan.ports.end(), byNumber);
    return scan;
}

} // namespace linuxports
