// The saved configuration record on arbitrary bytes: the store starts with the record the file
// holds or, reporting why, with an empty one and the file kept aside; never a crash or a hang.
// A file it accepts holds exactly the lines the writer writes for that record (in any order);
// only then does Qt's settings reader see it, and it must read the same record. The record is
// written again and must read back the same from the written file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/sheet/recordfile.h"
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

// The lines that are not empty, sorted.
QByteArrayList lines(const QByteArray& text) {
    QByteArrayList result = text.split('\n');
    result.removeAll(QByteArray());
    std::sort(result.begin(), result.end());
    return result;
}

// The record as Qt's settings reader reads the file.
sheet::SheetRecord readByQt(const QString& path) {
    QSettings settings(path, QSettings::IniFormat);
    sheet::SheetRecord record;
    for (int port = 0; port < sheet::kPortCount; ++port) {
        sheet::PortMark& mark = record.ports[port];
        settings.beginGroup(QStringLiteral("Port%1").arg(port + 1));
        mark.marked = settings.value(QStringLiteral("marked")).toString() == QLatin1String("true");
        if (mark.marked) {
            mark.date = QDateTime::fromString(settings.value(QStringLiteral("date")).toString(),
                                              Qt::ISODateWithMs)
                            .toUTC();
            const int count = settings.beginReadArray(QStringLiteral("choices"));
            for (int i = 0; i < count; ++i) {
                settings.setArrayIndex(i);
                const std::optional<CardChoice> choice =
                    CardChoiceFromRecord(settings.value(QStringLiteral("option")).toString(),
                                         settings.value(QStringLiteral("index")).toInt(),
                                         settings.value(QStringLiteral("entry")).toString());
                check(choice.has_value());
                mark.choices << *choice;
            }
            settings.endArray();
        }
        settings.endGroup();
    }
    check(settings.status() == QSettings::NoError &&
          settings.value(QStringLiteral("version")).toInt() == 1);
    return record;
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
        const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        check(lines(input) == lines(sheet::FormatRecord(record)));
        check(readByQt(path) == record);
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
