/*
 * Keeps the user's per-port marks in one file that several programs may share. Both setters go
 * through Change(), which locks the folder, reads the file again, applies the caller's function to
 * that fresh record and replaces the file; Reload() follows the same path without writing.
 * ReadFile() turns an unusable file into an empty record after KeepAside() has dealt with it. An
 * empty m_path marks a session that must not write, and a non-empty m_saveError stops Reload()
 * from dropping newer marks held in memory.
 */
#include "app/sheet/sheetrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/sheet/recordfile.h"
#include "app/sheet/safefile.h"

namespace sheet {

namespace {

constexpr const char* kFolder = "qx-link-2-settings";
constexpr const char* kFileName = "configuration-sheet.conf";
// A record is a few kilobytes.
constexpr qint64 kMaxRecordBytes = 1 << 20;

// A free name beside `path` for a file kept aside.
QString asideName(const QString& path) {
    const QString stem =
        path + QStringLiteral(".kept-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // rename() silently replaces an existing target, so the name has to be free. The stamp counts
    // whole seconds: a second file within one second gets "-2", a third "-3".
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

} // namespace

bool SheetRecord::AnyMarked() const {
    return LatestMarkedPort() >= 0;
}

int SheetRecord::LatestMarkedPort() const {
    int latest = -1;
    // Only a strictly later date wins, so of two equal dates the lower port stays. The test for
    // latest < 0 takes the first marked port whatever its date.
    for (int port = 0; port < kPortCount; ++port)
        if (ports[port].marked && (latest < 0 || ports[port].date > ports[latest].date))
            latest = port;
    return latest;
}

QString DefaultRecordPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QLatin1String(kFolder) + QLatin1Char('/') + QLatin1String(kFileName);
}

RecordStore::RecordStore(QString path, std::shared_ptr<FileOps> files)
    : m_path(std::move(path)), m_files(files ? std::move(files) : std::make_shared<FileOps>()) {
    // Without the folder there is no record to read; Change() makes the folder when something is
    // first stored.
    if (!QFileInfo::exists(QFileInfo(m_path).absolutePath()))
        return;
    const FolderLock lock(QFileInfo(m_path).absolutePath());
    m_record = ReadFile();
}

SheetRecord RecordStore::ReadFile() {
    // The outcomes that refuse a file call KeepAside() first, so the empty record returned for it
    // cannot later overwrite it. An absent file is the normal first run and leaves m_problem
    // alone.
    const FileRead read = ReadRegularFile(m_path, kMaxRecordBytes);
    switch (read.outcome) {
    case FileRead::Outcome::Absent:
        return {};
    case FileRead::Outcome::NotAFile:
        KeepAside(read.error);
        return {};
    case FileRead::Outcome::TooLarge:
        KeepAside(QCoreApplication::translate("SheetRecord",
                                              "it is larger than any record of this program"));
        return {};
    case FileRead::Outcome::Failed:
        KeepAside(QCoreApplication::translate("SheetRecord", "it could not be read (%1)")
                      .arg(read.error));
        return {};
    case FileRead::Outcome::Read:
        break;
    }
    const ParsedRecord parsed = ParseRecord(read.bytes);
    if (parsed.outcome != ParsedRecord::Outcome::Record) {
        KeepAside(parsed.reason);
        return {};
    }
    return parsed.record;
}

void RecordStore::KeepAside(const QString& reason) {
    const QString aside = asideName(m_path);
    // Renamed, never copied: a copy would open what may be a FIFO or a device.
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(aside).constData()) ==
        0) {
        m_problem =
            QCoreApplication::translate(
                "SheetRecord", "The earlier record %1 was not used because %2; it was kept "
                               "as %3. This sheet started empty.")
                .arg(QDir::toNativeSeparators(m_path), reason, QDir::toNativeSeparators(aside));
        return;
    }
    // The file stays where it is, so nothing of this session may be written over it.
    m_problem =
        QCoreApplication::translate(
            "SheetRecord", "The earlier record %1 was not used because %2, and it could not "
                           "be kept aside (%3). This sheet started empty and is not saved.")
            .arg(QDir::toNativeSeparators(m_path), reason,
                 QString::fromLocal8Bit(std::strerror(errno)));
    // Cleared only after the message has used it. From here on Change() keeps marks in memory
    // alone and Reload() returns at once.
    m_path.clear();
}

bool RecordStore::SetRecord(const SheetRecord& record) {
    return Change([&record](SheetRecord& current) { current = record; });
}

bool RecordStore::SetPortMark(int port, const PortMark& mark) {
    // `port` is an index from 0 to kPortCount - 1. The other port keeps what the file holds, even
    // if another program has just set it.
    return Change([port, &mark](SheetRecord& current) { current.ports[port] = mark; });
}

bool RecordStore::Reload() {
    if (m_path.isEmpty() || !m_saveError.isEmpty())
        return false;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QFileInfo::exists(folder))
        return false;
    const FolderLock lock(folder);
    const SheetRecord current = ReadFile();
    // An unusable file comes back as an empty record, which counts as a change when marks were
    // held here.
    if (current == m_record)
        return false;
    m_record = current;
    m_changedElsewhere = true;
    return true;
}

bool RecordStore::Change(const std::function<void(SheetRecord&)>& change) {
    const QString folder = QFileInfo(m_path).absolutePath();
    // m_path is tested first, so no folder is made for a session that does not save.
    if (m_path.isEmpty() || !QDir().mkpath(folder)) {
        change(m_record);
        m_saveError =
            m_path.isEmpty()
                ? QCoreApplication::translate("SheetRecord",
                                              "the record is not saved in this session")
                : QCoreApplication::translate("SheetRecord", "the folder %1 could not be made")
                      .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Read again under the lock: what another program wrote since is kept.
    const FolderLock lock(folder);
    // This may end in KeepAside() and clear m_path, hence the second test of m_path below.
    SheetRecord current = ReadFile();
    // Compared before the change is applied; afterwards this store's own change would look like
    // another program's.
    m_changedElsewhere = current != m_record;
    change(current);
    m_record = current;
    if (m_path.isEmpty()) {
        m_saveError =
            QCoreApplication::translate("SheetRecord", "the record is not saved in this session");
        return false;
    }
    const QString error = ReplaceFile(*m_files, m_path, FormatRecord(m_record));
    m_saveError = error.isEmpty()
                      ? QString()
                      : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), error);
    return error.isEmpty();
}

} // namespace sheet
