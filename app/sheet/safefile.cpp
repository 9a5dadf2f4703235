/*
 * Reads a small regular file whole, replaces a file by way of a temporary one beside it, and locks
 * folders with flock. ReplaceFile examines the target, has openTemporary create the neighbour and
 * fillTemporary write and flush it, then closes it, renames it and flushes the folder. That order
 * matters: a rename before the flush could leave an incomplete file under the real name after a
 * crash. Failures pass from errno through systemError into translated text, where an empty string
 * means success. Neither reading nor replacing takes a FolderLock, so a caller that needs both to
 * be one step must hold it around them.
 */
#include "app/sheet/safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sheet {

namespace {

// Bounds the search for an unused name, so that a folder where every try collides gives an error
// and not an endless loop.
constexpr int kTemporaryNameTries = 100;

// Takes the number as an argument, so errno is read before anything in here can change it.
// strerror answers in the locale's encoding, hence fromLocal8Bit.
QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a file name that is there cannot be replaced, by what it turned out to be: a reason
// that follows "because" or a file's name and a colon.
QString notRegular(mode_t mode) {
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SheetRecord", "it is a folder, not a regular file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("SheetRecord", "it is a FIFO, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("SheetRecord", "it is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("SheetRecord", "it is a socket, not a regular file");
    if (S_ISLNK(mode))
        return QCoreApplication::translate("SheetRecord",
                                           "it is a symbolic link, not a regular file");
    return QCoreApplication::translate("SheetRecord", "it is not a regular file");
}

// Why a record that is there cannot be read, by what it turned out to be.
QString notAFile(mode_t mode) {
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SheetRecord", "it is not a file (a folder)");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("SheetRecord", "it is not a file (a FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("SheetRecord", "it is not a file (a device)");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("SheetRecord", "it is not a file (a socket)");
    if (S_ISLNK(mode))
        return QCoreApplication::translate("SheetRecord", "it is not a file (a symbolic link)");
    return QCoreApplication::translate("SheetRecord", "it is not a file");
}

// Opens a new file beside `target` that no one else has opened; -1 when none could be made.
int openTemporary(FileOps& ops, const QByteArray& target, QByteArray& name) {
    // Only a name already taken is worth another try; any other error would come back for the next
    // name too. After the last try errno is still EEXIST, which the caller reports.
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        // The name stays in the target's folder because rename cannot cross file systems. In base
        // 36 the 32-bit number takes at most seven characters: 4294967295 becomes 1z141z3.
        name = target + ".new-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL refuses a name that exists, even as a dangling link, so the file is new and no
        // other content is overwritten. The umask cuts 0666 down, which settles the permissions
        // when there is no old file to copy them from.
        const int fd =
            ops.Open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives the new file the old one's permissions and, when run as root, its owner.
bool keepAttributes(int fd, const struct stat& old) {
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky:
    // 0100640 becomes 0640. Unlike the mode given to open, this one is not cut by the umask.
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        return false;
    // Without root the owner is not even tried and that counts as success, since an ordinary user
    // may not give files away.
    return ::geteuid() != 0 || ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

// One write may take fewer bytes than offered, so the loop goes on from `done`: if 4 of 10 bytes
// are taken, the next call offers 6 from offset 4. Empty content makes no call and succeeds.
bool writeAll(FileOps& ops, int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ops.Write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so one is supplied here; otherwise the caller
            // would report a leftover error.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Writes and flushes the new file; why it failed, or an empty string.
QString fillTemporary(FileOps& ops, int fd, const QByteArray& bytes, const struct stat* old) {
    // Done before the first byte is written, so the content does not sit under wider permissions
    // than the old file had. `old` is null when there was no target.
    if (old != nullptr && !keepAttributes(fd, *old))
        return QCoreApplication::translate("SheetRecord", "its permissions could not be kept: %1")
            .arg(systemError(errno));
    if (!writeAll(ops, fd, bytes))
        return QCoreApplication::translate("SheetRecord", "writing failed: %1")
            .arg(systemError(errno));
    // A successful write may have reached only the system's cache. Disk errors that surface later
    // are caught here, while the old file is still in place.
    if (ops.Fsync(fd) != 0)
        return QCoreApplication::translate("SheetRecord", "writing to the disk failed: %1")
            .arg(systemError(errno));
    return QString();
}

// A rename changes the folder and not the file, so the new name is sure to outlast a crash only
// once the folder itself is flushed.
QString syncFolder(FileOps& ops, const QByteArray& folder) {
    const int fd = ops.Open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return QCoreApplication::translate("SheetRecord", "its folder could not be opened: %1")
            .arg(systemError(errno));
    QString error;
    if (ops.Fsync(fd) != 0)
        error = QCoreApplication::translate("SheetRecord",
                                            "its folder could not be written to the disk: %1")
                    .arg(systemError(errno));
    // The folder is closed even after a failed flush, and the earlier error is the one kept.
    if (ops.Close(fd) != 0 && error.isEmpty())
        error = QCoreApplication::translate("SheetRecord", "its folder could not be closed: %1")
                    .arg(systemError(errno));
    return error;
}

} // namespace

int FileOps::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileOps::Write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int FileOps::Fsync(int fd) {
    return ::fsync(fd);
}

int FileOps::Close(int fd) {
    return ::close(fd);
}

int FileOps::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

FileRead ReadRegularFile(const QString& path, qint64 maxBytes) {
    FileRead result;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // Checked before opening: opening a device may act on it, and a FIFO waits for a writer.
    if (::lstat(name.constData(), &info) != 0) {
        result.outcome = errno == ENOENT ? FileRead::Outcome::Absent : FileRead::Outcome::Failed;
        result.error = systemError(errno);
        return result;
    }
    const int fd =
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // O_NOFOLLOW makes opening a link fail with ELOOP, so the reason is picked with the link's
        // type and not from the errno text.
        result.outcome = errno == ELOOP ? FileRead::Outcome::NotAFile : FileRead::Outcome::Failed;
        result.error = errno == ELOOP ? notAFile(S_IFLNK) : systemError(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode) || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.outcome = FileRead::Outcome::NotAFile;
        result.error = notAFile(info.st_mode);
    } else if (info.st_size > maxBytes) {
        result.outcome = FileRead::Outcome::TooLarge;
    } else {
        result.outcome = FileRead::Outcome::Read;
        // One byte more than allowed, to notice a file that grew after its size was taken. With a
        // limit of 100 the buffer holds 101: a file of exactly 100 ends on a read of 0, a longer
        // one fills the buffer and is too large.
        QByteArray bytes(qsizetype(maxBytes) + 1, Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result.outcome = FileRead::Outcome::Failed;
                result.error = systemError(errno);
            }
            if (n <= 0)
                break;
            done += n;
        }
        bytes.truncate(done);
        // The bytes are handed over only if the outcome is still Read, so a caller gets no partial
        // content after an error or an overrun.
        if (done > maxBytes)
            result.outcome = FileRead::Outcome::TooLarge;
        else if (result.outcome == FileRead::Outcome::Read)
            result.bytes = bytes;
    }
    ::close(fd);
    return result;
}

// lstat judges a link itself and not what it points to. The answer holds only for this moment, so
// ReplaceFile looks again.
bool IsReplaceable(const QString& path, QString* why) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    if (S_ISREG(info.st_mode))
        return true;
    if (why != nullptr)
        *why = notRegular(info.st_mode);
    return false;
}

QString ReplaceFile(FileOps& ops, const QString& path, const QByteArray& bytes) {
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    const bool exists = ::lstat(target.constData(), &old) == 0;
    // ENOENT also comes when the folder is missing; such a target passes as absent here and fails
    // in openTemporary.
    if (!exists && errno != ENOENT)
        return systemError(errno);
    if (exists && !S_ISREG(old.st_mode))
        return notRegular(old.st_mode);
    QByteArray temporary;
    const int fd = openTemporary(ops, target, temporary);
    if (fd < 0)
        return QCoreApplication::translate("SheetRecord", "no file could be made beside it: %1")
            .arg(systemError(errno));
    QString error = fillTemporary(ops, fd, bytes, exists ? &old : nullptr);
    // Closed even after a failure, so the descriptor is not leaked, and before the rename, because
    // close can still report a write error.
    if (ops.Close(fd) != 0 && error.isEmpty())
        error = QCoreApplication::translate("SheetRecord", "closing failed: %1")
                    .arg(systemError(errno));
    // The rename swaps the files in one step: another program opening the name gets either the
    // whole old file or the whole new one.
    if (error.isEmpty() && ops.Rename(temporary.constData(), target.constData()) != 0)
        error = QCoreApplication::translate("SheetRecord", "it could not be replaced: %1")
                    .arg(systemError(errno));
    if (!error.isEmpty()) {
        // What was written is incomplete and replaces nothing; the old file is untouched.
        static_cast<void>(::unlink(temporary.constData()));
        return error;
    }
    // absolutePath supplies the current folder for a bare file name, which has no folder part to
    // open.
    return syncFolder(ops, QFile::encodeName(QFileInfo(path).absolutePath()));
}

// Waits without limit until the lock is free. Each object opens the folder anew and so has a lock
// of its own: taking a second one for the same folder on the same thread would wait for ever.
// Failure shows only in Held().
FolderLock::FolderLock(const QString& folder)
    : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd < 0)
        return;
    int locked = -1;
    // A signal can interrupt the wait; that is no refusal, so it waits again.
    do
        locked = ::flock(m_fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(m_fd);
        // Makes Held() false and keeps the destructor from closing the descriptor a second time.
        m_fd = -1;
    }
}

FolderLock::~FolderLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace sheet
