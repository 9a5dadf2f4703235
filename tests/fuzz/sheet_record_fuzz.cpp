// The saved configuration record on arbitrary bytes: the store starts with the record the file
// holds or, reporting why, with an empty one and the file kept aside; never a crash or a hang.
// A record it accepts is written again and must read back the same from the written file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "app/sheet/sheetrecord.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// A new name for every file: the settings reader keeps files it has read, by name.
QString freshPath(const QString& folder) {
    static int serial = 0;
    return folder + QStringLiteral("/record-%1.conf").arg(++serial);
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

void check(bool condition, int line = __builtin_LINE()) {
    if (condition)
        return;
    std::fprintf(stderr, "sheet_record_fuzz.cpp:%d: the check failed\n", line);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = FuzzScratchFolder() + QStringLiteral("/record");
    check(QDir().mkpath(folder));
    const QString path = freshPath(folder);
    write(path, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    sheet::RecordStore store(path);
    const sheet::SheetRecord record = store.Record();
    if (!store.Problem().isEmpty()) {
        // Refused: kept aside, and the session starts empty.
        check(record == sheet::SheetRecord{} && !QFileInfo::exists(path));
    } else {
        for (const sheet::PortMark& mark : record.ports)
            check(mark.marked ? mark.date.isValid() && !mark.choices.isEmpty()
                              : mark == sheet::PortMark{});
        // Written again, the file gives the same record.
        check(store.SetRecord(record));
        const QString copy = freshPath(folder);
        check(QFile::copy(path, copy));
        const sheet::RecordStore again(copy);
        check(again.Problem().isEmpty() && again.Record() == record);
    }
    check(QDir(folder).removeRecursively());
    return 0;
}
