/*
 * Forwards the PortDevice calls to the system calls behind them and folds the C convention of -1
 * plus errno into one return value. Nothing is retried here, so an interrupted call reaches the
 * caller as -EINTR.
 */
#include "app/ports/portdevice.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace linuxports {

namespace {
// errno is read straight after the call, before another call can overwrite it.
int result(int value) {
    return value < 0 ? -errno : value;
}
} // namespace

int SystemPortDevice::LinkStat(const QByteArray& path, struct stat& info) {
    return result(::lstat(path.constData(), &info));
}

int SystemPortDevice::Stat(const QByteArray& path, struct stat& info) {
    return result(::stat(path.constData(), &info));
}

int SystemPortDevice::Open(const QByteArray& path, int flags) {
    return result(::open(path.constData(), flags));
}

int SystemPortDevice::FileStat(int fd, struct stat& info) {
    return result(::fstat(fd, &info));
}

int SystemPortDevice::Control(int fd, unsigned long request, void* argument) {
    return result(::ioctl(fd, request, argument));
}

void SystemPortDevice::Close(int fd) {
    ::close(fd);
}

} // namespace linuxports
