#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "app/cardoptions.h"

// What the user marked as set on the card, per port, and where it is kept between runs.
namespace sheet {

class FileOps;

constexpr int kPortCount = 2;

// One port: marked "set on the card" or not, when, and the page's choices at that moment.
struct PortMark {
    bool marked = false;
    QDateTime date;      // UTC; invalid while unmarked
    CardChoices choices; // empty while unmarked

    bool operator==(const PortMark&) const = default;
};

// Port 1 (the upper connector) first, then port 2 (the lower).
struct SheetRecord {
    std::array<PortMark, kPortCount> ports;

    bool operator==(const SheetRecord&) const = default;
    bool AnyMarked() const;
    // The marked port with the latest date; -1 when none is marked.
    int LatestMarkedPort() const;
};

// The record file in the user's configuration folder (XDG_CONFIG_HOME, else ~/.config).
QString DefaultRecordPath();

// Reads the record at start and writes it whenever it changes. A file that is not a regular
// file, cannot be read, does not hold exactly what this program writes, or was written by a
// newer version is never overwritten: it is moved aside (renamed beside itself), the record
// starts empty, and Problem() says what happened.
//
// Several programs may share the file: every change is made under a lock on the folder, to
// the record read again under that lock, so that a change by another program is kept and
// noticed (ChangedElsewhere()).
class RecordStore {
public:
    static constexpr int kFormatVersion = 1;

    explicit RecordStore(QString path = DefaultRecordPath(),
                         std::shared_ptr<FileOps> files = nullptr);

    const QString& Path() const { return m_path; }
    const SheetRecord& Record() const { return m_record; }

    // What was wrong with the file found at start and where it was kept; empty when nothing.
    const QString& Problem() const { return m_problem; }
    // Why the last write failed; empty after a good one.
    const QString& SaveError() const { return m_saveError; }
    // Whether the file, when last read, held another record than this store had: another
    // program changed it. Stays set until a change by this store finds the file as it left it.
    bool ChangedElsewhere() const { return m_changedElsewhere; }

    // Stores the record and writes it in one step (a failed write leaves the old file whole).
    // Returns whether the file was written; the record is kept in memory either way.
    bool SetRecord(const SheetRecord& record);
    // Sets one port's mark in the record as the file holds it now, and writes that.
    bool SetPortMark(int port, const PortMark& mark);
    // Reads the file again unless the last write failed (the record held is then newer).
    // Returns whether the record changed.
    bool Reload();

private:
    bool Change(const std::function<void(SheetRecord&)>& change);
    SheetRecord ReadFile();
    void KeepAside(const QString& reason);

    QString m_path;
    std::shared_ptr<FileOps> m_files;
    SheetRecord m_record;
    QString m_problem;
    QString m_saveError;
    bool m_changedElsewhere = false;
};

} // namespace sheet
