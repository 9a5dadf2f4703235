// The serial-port scanner on an arbitrary sysfs and /dev tree: a list of ports or a message,
// never a crash, a hang or a read outside the tree.
//
// The input describes the tree, one entry a line, paths relative to the tree's root (which
// holds sys/ and dev/):
//
//   d PATH            a folder
//   f PATH CONTENT    a file; "\n" in CONTENT stands for a line break
//   l PATH TARGET     a symbolic link, relative as the kernel writes them: some "../" first,
//                     no more than the link's depth, then only downward
//
// Folders on the way are made as needed. An entry that would escape the root (an absolute
// or ".." path, a link leading above the root) or go through a file or link is left out, so
// everything the scanner reaches lies inside the tree. The tree is built in a folder of this
// process (in /dev/shm when there is one) and removed after each input.
#include <QFileInfo>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/ports/serialportscanner.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

constexpr size_t kMaxEntries = 64;
constexpr size_t kMaxDepth = 12;

std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The entry's path below `root` with its folders made; empty when the path is unusable.
std::string prepare(const std::string& root, std::string_view relative, size_t& depth) {
    const std::vector<std::string_view> parts = split(relative);
    if (parts.empty() || parts.size() > kMaxDepth || relative.front() == '/')
        return {};
    std::string path = root;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == "..")
            return {};
        path += '/';
        path += parts[i];
        if (i + 1 == parts.size())
            break;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (::mkdir(path.c_str(), 0755) != 0)
                return {};
        } else if (!S_ISDIR(info.st_mode)) {
            return {}; // a file or a link on the way
        }
    }
    depth = parts.size() - 1;
    return path;
}

// Leading ".." no more than `depth`, none after the first name.
bool staysInside(std::string_view target, size_t depth) {
    if (target.empty() || target.front() == '/')
        return false;
    size_t up = 0;
    bool down = false;
    for (const std::string_view part : split(target)) {
        if (part != "..")
            down = true;
        else if (down || ++up > depth)
            return false;
    }
    return true;
}

std::string unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void addEntry(const std::string& root, std::string_view line) {
    if (line.size() < 3 || line[1] != ' ')
        return;
    const char kind = line[0];
    line.remove_prefix(2);
    const size_t space = line.find(' ');
    const std::string_view relative = line.substr(0, space);
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    size_t depth = 0;
    const std::string path = prepare(root, relative, depth);
    if (path.empty())
        return;
    switch (kind) {
    case 'd':
        ::mkdir(path.c_str(), 0755);
        break;
    case 'f': {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
        if (fd < 0)
            return;
        const std::string content = unescape(rest);
        const bool written =
            ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
        ::close(fd);
        if (!written)
            std::abort(); // the tree is not what the input says
        break;
    }
    case 'l':
        if (staysInside(rest, depth))
            ::symlink(std::string(rest).c_str(), path.c_str());
        break;
    default:
        break;
    }
}

void removeTree(const std::string& root) {
    ::nftw(
        root.c_str(),
        [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string root = FuzzScratchFolder().toStdString() + "/tree";
    if (::mkdir(root.c_str(), 0755) != 0)
        std::abort(); // the last tree was not removed
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (size_t entries = 0; !input.empty() && entries < kMaxEntries; ++entries) {
        const size_t newline = input.find('\n');
        const std::string_view line = input.substr(0, newline);
        if (line.find('\0') == std::string_view::npos)
            addEntry(root, line);
        input.remove_prefix(newline == std::string_view::npos ? input.size() : newline + 1);
    }

    const QString sysfs = QString::fromStdString(root + "/sys");
    const QString dev = QString::fromStdString(root + "/dev");
    const linuxports::PortScan scan = linuxports::ScanSerialPorts(sysfs, dev);
    // The class folder could be listed exactly when the message is empty.
    if (scan.error.isEmpty() != QFileInfo(sysfs + QStringLiteral("/class/tty")).isDir())
        std::abort();
    for (const linuxports::SerialPortInfo& port : scan.ports) {
        if (!port.name.startsWith(QStringLiteral("ttyS")) || port.uartType == 0 ||
            port.nodePath != dev + QLatin1Char('/') + port.name ||
            (port.uartClock && *port.uartClock <= 0) ||
            (port.parent == linuxports::PortParent::Pci) == port.pciAddress.isEmpty() ||
            port.readWrite.has_value() != (port.nodeExists == true))
            std::abort();
    }
    removeTree(root);
    return 0;
}
