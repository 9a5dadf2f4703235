#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// Reading and writing the small files the program keeps for the user, one checked step at a
// time: only regular files are read, and a file is replaced only after its new content is on
// the disk, so that a failure at any step leaves the old file as it was.
namespace sheet {

// The calls a save makes, each returning what the system call returns (errno set on
// failure); tests make any one of them fail.
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
};

struct FileRead {
    enum class Outcome { Read, Absent, NotAFile, TooLarge, Failed };
    Outcome outcome = Outcome::Failed;
    QByteArray bytes; // the content when read
    QString error;    // why it could not be read: a few words, or for NotAFile the reason
};

// The content of `path` when it is a regular file (not a link, device, FIFO or folder) of at
// most `maxBytes`. Opening never waits: a FIFO is refused without being opened for reading.
FileRead ReadRegularFile(const QString& path, qint64 maxBytes);

// Replaces `path` with `bytes`: writes a new file beside it, flushes it to the disk, renames
// it over the old one and flushes the folder, checking every step. Only an absent target or a
// regular file is replaced; an existing file keeps its permissions. Returns why it failed
// (the target then stays as it was, and nothing is left beside it), or an empty string.
QString ReplaceFile(FileOps& ops, const QString& path, const QByteArray& bytes);

// Whether `path` may be replaced by ReplaceFile: it is absent or a regular file. `why` says
// what it is otherwise.
bool IsReplaceable(const QString& path, QString* why = nullptr);

// An exclusive lock on a folder, held by this object and released with it (flock(2): two
// programs, or two locks in one program, exclude each other). Not held when the folder cannot
// be opened.
class FolderLock {
public:
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace sheet
