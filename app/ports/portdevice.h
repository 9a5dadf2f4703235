#pragma once

#include <QByteArray>
#include <sys/stat.h>

namespace linuxports {

// The system calls the port reader makes, behind one seam so that tests can stand in for a
// port. Each returns 0 (Open: a descriptor) on success, else minus the errno.
class PortDevice {
public:
    virtual ~PortDevice() = default;
    virtual int LinkStat(const QByteArray& path, struct stat& info) = 0; // lstat()
    virtual int Stat(const QByteArray& path, struct stat& info) = 0;
    virtual int Open(const QByteArray& path, int flags) = 0;
    virtual int FileStat(int fd, struct stat& info) = 0;
    virtual int Control(int fd, unsigned long request, void* argument) = 0; // ioctl()
    virtual void Close(int fd) = 0;
};

// The real calls.
class SystemPortDevice : public PortDevice {
public:
    int LinkStat(const QByteArray& path, struct stat& info) override;
    int Stat(const QByteArray& path, struct stat& info) override;
    int Open(const QByteArray& path, int flags) override;
    int FileStat(int fd, struct stat& info) override;
    int Control(int fd, unsigned long request, void* argument) override;
    void Close(int fd) override;
};

} // namespace linuxports
