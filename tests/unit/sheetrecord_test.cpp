// The saved record's file: written the way Qt's settings writer writes it, read only when it
// holds exactly that, replaced only after every step of a save worked, and shared safely by
// several programs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/sheet/recordfile.h"
#include "app/sheet/safefile.h"
#include "app/sheet/sheetrecord.h"

using namespace sheet;

namespace {

// A moment in a fixed month, so that tests only vary day and time. UTC makes the ISO text end in
// Z; the parser refuses a date with another offset.
QDateTime utc(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC);
}

// One choice for each of the four options. Only the clock varies: X4 gives index 1, any other text
// gives index 0.
CardChoices choices(const QString& clock) {
    return {{card::OptionId::Protocol, 1},
            {card::OptionId::OutputTermination, 1},
            {card::OptionId::InputTermination, 0},
            {card::OptionId::Clock, clock == QLatin1String("X4") ? 1 : 0}};
}

// The extra 250 ms make the fraction of a second visible in the file. Day 1 is written as
// 2026-12-01T09:30:00.250Z, and a save that dropped the milliseconds would not compare equal.
PortMark mark(int day, const QString& clock = QStringLiteral("X4")) {
    return {true, utc(day, 9, 30).addMSecs(250), choices(clock)};
}

// The ports get different days and clocks, day 1 with X4 and day 2 with X1, so that a mix-up of
// the two is noticed. A port not asked for keeps its default, unmarked state.
SheetRecord record(bool port1, bool port2) {
    SheetRecord result;
    if (port1)
        result.ports[0] = mark(1);
    if (port2)
        result.ports[1] = mark(2, QStringLiteral("X1"));
    return result;
}

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held, and counts a write of fewer bytes than given as a failure.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden and system entries are included, so a temporary file left behind by a save shows up even
// if its name starts with a dot. Sorting by name lets the result be compared with a fixed list.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

// Texts with everything the settings format escapes or quotes.
const QString kAwkwardTexts[] = {QStringLiteral("@at the start"),
                                 QStringLiteral(" spaces around "),
                                 QStringLiteral("a, b; c = d"),
                                 QStringLiteral("quote \" backslash \\ tab \t newline \n"),
                                 QStringLiteral("\x01"
                                                "5 control then digit, \x7f delete"),
                                 QString::fromUtf8("Umlaut \xc3\xa4, euro \xe2\x82\xac, "
                                                   "clef \xf0\x9d\x84\x9e"),
                                 QString::fromLatin1("nul\0b", 5),
                                 QStringLiteral("@String(looks serialized)"),
                                 QStringLiteral("x@Variant(y)")};

// Works on its own copy and changes every occurrence. If the searched text is absent the bytes
// come back unchanged, and a case that expects a refusal then fails because the record is
// accepted.
QByteArray replaced(QByteArray text, const char* from, const char* to) {
    return text.replace(from, to);
}

// Writes up to `size` bytes to a new file, as many as the disk takes.
void fillUp(const QString& path, qint64 size) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray chunk(512, 'x');
    for (qint64 done = 0; done < size;) {
        // At most 512 bytes at a time, the last piece being the rest: 1300 bytes are written as
        // 512, 512 and 276.
        const ssize_t n =
            ::write(fd, chunk.constData(), size_t(std::min<qint64>(512, size - done)));
        // A full disk ends the loop quietly, because filling the disk is what the caller wants.
        if (n <= 0)
            break;
        // Only the bytes really taken count, so a partial write is continued from where it
        // stopped.
        done += n;
    }
    ASSERT_EQ(::close(fd), 0);
}

// Gives each test its own empty folder, removed with the fixture. The file named by path() does
// not exist until a test saves to it.
struct RecordFolder : ::testing::Test {
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("sheet.conf")); }
};

} // namespace

TEST_F(RecordFolder, WrittenByteForByteAsQtsSettingsWriterWritesIt) {
    // The file format is the one Qt's settings writer made for earlier versions.
    int serial = 0;
    // No port, one port and both ports marked, so that the short and the long form of a section
    // are both compared.
    for (const SheetRecord& r : {record(false, false), record(true, false), record(true, true)}) {
        // A new name each time: the settings reader keeps files it has read, by name.
        const QString qtFile = folder.filePath(QStringLiteral("qt-%1.conf").arg(++serial));
        {
            // The inner block matters: QSettings writes its file at the latest when it is
            // destroyed, so the file is complete only after the closing brace.
            QSettings settings(qtFile, QSettings::IniFormat);
            // A key outside any group lands in the section General.
            settings.setValue(QStringLiteral("version"), 1);
            for (int port = 0; port < kPortCount; ++port) {
                const PortMark& m = r.ports[port];
                // Ports count from 0 in the code and from 1 in the file.
                settings.beginGroup(QStringLiteral("Port%1").arg(port + 1));
                settings.setValue(QStringLiteral("marked"),
                                  m.marked ? QStringLiteral("true") : QStringLiteral("false"));
                // An unmarked port has the marked entry alone, without a date or choices.
                if (m.marked) {
                    settings.setValue(QStringLiteral("date"), m.date.toString(Qt::ISODateWithMs));
                    settings.beginWriteArray(QStringLiteral("choices"), int(m.choices.size()));
                    for (int i = 0; i < m.choices.size(); ++i) {
                        // Qt writes array index 0 as 1, so the first choice appears under
                        // choices\1 and the count under choices\size.
                        settings.setArrayIndex(i);
                        settings.setValue(QStringLiteral("option"), m.choices[i].Title());
                        settings.setValue(QStringLiteral("index"), m.choices[i].index);
                        settings.setValue(QStringLiteral("entry"), m.choices[i].Text());
                    }
                    settings.endArray();
                }
                settings.endGroup();
            }
        }
        // The bytes are compared first, then the same bytes are read back, so writer and parser
        // are both held to Qt's format.
        EXPECT_EQ(FormatRecord(r), readAll(qtFile));
        const ParsedRecord parsed = ParseRecord(readAll(qtFile));
        EXPECT_EQ(parsed.outcome, ParsedRecord::Outcome::Record) << qPrintable(parsed.reason);
        EXPECT_EQ(parsed.record, r);
    }
}

// The record's own texts are plain, but a value is escaped and quoted as Qt's settings writer
// does it, whatever it holds, and reads back as the text it stands for.
TEST_F(RecordFolder, ValuesAreEscapedAsQtsSettingsWriterEscapesThem) {
    int serial = 0;
    for (const QString& text : kAwkwardTexts) {
        SCOPED_TRACE(text.toStdString());
        const QString qtFile = folder.filePath(QStringLiteral("value-%1.conf").arg(++serial));
        {
            // Again in a block of its own, so that the value is on disk before it is read.
            QSettings settings(qtFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("x"), text);
        }
        // The encoded value has to bring its own quotes where Qt uses them; the test adds only the
        // heading, the key and the line end.
        EXPECT_EQ(readAll(qtFile), "[General]\nx=" + EncodeValue(text) + '\n');
        EXPECT_EQ(DecodeValue(EncodeValue(text)), text);
    }
}

TEST(RecordFile, AcceptsTheWritersLinesInAnyOrderAndNothingElse) {
    // Sections last to first, the lines of each below its heading last to first.
    QByteArrayList blocks;
    // The lines of the section being collected, with its heading at index 0.
    QByteArrayList block;
    for (const QByteArray& line : FormatRecord(record(true, true)).split('\n')) {
        // A heading closes the section before it. Putting each finished section in front of the
        // earlier ones reverses their order.
        if (line.startsWith('[') && !block.isEmpty()) {
            blocks.prepend(block.join('\n') + '\n');
            block.clear();
        }
        // The heading stays first and every other line goes in at index 1, pushing the earlier
        // ones down, so that a, b, c become c, b, a. Empty lines are dropped; joining the blocks
        // puts one back between sections.
        if (line.startsWith('['))
            block.append(line);
        else if (!line.isEmpty())
            block.insert(1, line);
    }
    // No heading follows the last section, so it is added here.
    blocks.prepend(block.join('\n') + '\n');
    // Makes sure the order really changed; otherwise the check below would prove nothing.
    ASSERT_NE(blocks.join('\n'), FormatRecord(record(true, true)));
    const ParsedRecord reordered = ParseRecord(blocks.join('\n'));
    EXPECT_EQ(reordered.outcome, ParsedRecord::Outcome::Record) << qPrintable(reordered.reason);
    EXPECT_EQ(reordered.record, record(true, true));

    // Ends with the heading of port 1, so that each case below can append its own variant of that
    // section's lines.
    const QByteArray head = "[General]\nversion=1\n\n[Port2]\nmarked=false\n\n[Port1]\n";
    const QByteArray port1 = "choices\\1\\entry=X4\nchoices\\1\\index=1\n"
                             "choices\\1\\option=Clock Rate\nchoices\\size=1\n"
                             "date=2026-12-01T09:30:00.250Z\nmarked=true\n";
    // The unchanged text is accepted, so a refusal below comes from the one change made in that
    // case.
    ASSERT_EQ(ParseRecord(head + port1).outcome, ParsedRecord::Outcome::Record);
    const struct {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        // Escapes of "@" that Qt's reader cuts to 16 bits or reads as octal.
        {"a long hexadecimal escape of @",
         head + port1 + "[Other]\nx=\\x10040Variant(\\0\\0\\0\\xb\\xff\\xff\\xff\\xf0)\n"},
        {"an escape of @ in the entry", head + replaced(port1, "entry=X4", "entry=\\x40X4")},
        {"a long octal escape of @",
         head + replaced(port1, "entry=X4", "entry=\\200100Variant(x)")},
        {"a serialized value",
         head + replaced(port1, "entry=X4", "entry=@Variant(\\0\\0\\0\\x7f)")},
        {"a serialized byte array", head + replaced(port1, "entry=X4", "entry=@ByteArray(X4)")},
        {"a list of strings", head + replaced(port1, "entry=X4", "entry=X4, X1")},
        {"quotes the writer does not write", head + replaced(port1, "entry=X4", "entry=\"X4\"")},
        {"an escape the writer does not write", head + replaced(port1, "entry=X4", "entry=X\\x34")},
        {"spaces around the value", head + replaced(port1, "entry=X4", "entry= X4")},
        {"cut after a complete line within port 1", head + port1.left(port1.indexOf("date"))},
        {"cut within a line", head + port1.left(port1.size() - 3)},
        {"no port 2", "[General]\nversion=1\n\n[Port1]\n" + port1},
        {"a date without milliseconds", head + replaced(port1, "09:30:00.250Z", "09:30:00Z")},
        {"a date in another zone", head + replaced(port1, ".250Z", ".250+01:00")},
        {"an index with a sign", head + replaced(port1, "index=1", "index=+1")},
        {"a negative index", head + replaced(port1, "index=1", "index=-1")},
        {"more choices than counted", head + port1 + "choices\\2\\entry=X1\n"},
        {"fewer choices than counted", head + replaced(port1, "size=1", "size=2")},
        {"an entry of an unmarked port", replaced(head, "marked=false", "marked=false\ndate=x")},
        {"an unknown entry", head + port1 + "colour=red\n"},
        {"an entry twice", head + port1 + "marked=true\n"},
        {"a section twice", head + port1 + "[Port2]\nmarked=false\n"},
        {"a comment", head + port1 + "; note\n"},
        {"a carriage return", head + replaced(port1, "\n", "\r\n")},
        {"spaces around the key", head + replaced(port1, "marked=true", "marked = true")},
        {"a key in another case", head + replaced(port1, "marked=true", "Marked=true")},
        {"a number of choices with a leading zero", head + replaced(port1, "size=1", "size=01")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const ParsedRecord parsed = ParseRecord(c.bytes);
        // Any outcome but Record will do here, as long as a reason comes with it.
        EXPECT_NE(parsed.outcome, ParsedRecord::Outcome::Record);
        EXPECT_FALSE(parsed.reason.isEmpty());
    }
}

TEST_F(RecordFolder, AnythingButARegularFileIsKeptAsideWithoutBeingOpened) {
    const QString link = folder.filePath(QStringLiteral("elsewhere.conf"));
    // The target holds a valid record, so the link is refused for being a link and not for its
    // contents.
    ASSERT_TRUE(writeFile(link, FormatRecord(record(true, false))));
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
    } cases[] = {
        // Opened for reading, a FIFO waits for a writer: the program would hang at start.
        {"a FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p), 0600) == 0; }},
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }},
        {"a symbolic link", [&link](const QString& p) { return QFile::link(link, p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that the entries can be counted.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.conf"));
        ASSERT_TRUE(c.make(file));
        RecordStore store(file);
        EXPECT_EQ(store.Record(), SheetRecord{});
        EXPECT_TRUE(store.Problem().contains(QLatin1String("not a file")))
            << qPrintable(store.Problem());
        // One entry before and one after: the odd object was not deleted, and nothing was added
        // beside it. The filter also lists folders, FIFOs and links.
        ASSERT_EQ(QDir(dir.path())
                      .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                      .size(),
                  1);
        // The name can be used again for a real file, although a folder or a FIFO had taken it.
        EXPECT_TRUE(store.SetRecord(record(false, true)));
        EXPECT_EQ(RecordStore(file).Record(), record(false, true));
    }
    EXPECT_EQ(RecordStore(link).Record(), record(true, false)); // the link's target is untouched
}

namespace {

// Makes one of the calls of a save fail, once its turn comes.
class FailingFiles : public FileOps {
public:
    // ShortWrite fails only after part of the data was written. OpenFolder and FsyncFolder concern
    // the folder, which a save handles after the rename.
    enum class Step { OpenNew, Write, ShortWrite, Fsync, Close, Rename, OpenFolder, FsyncFolder };
    // The error is the errno value that the failing call leaves behind.
    FailingFiles(Step step, int error) : m_step(step), m_error(error) {}

    int Open(const char* path, int flags, mode_t mode) override {
        // A save opens both the new file and its folder with this call; the O_DIRECTORY flag tells
        // them apart.
        const Step step = (flags & O_DIRECTORY) != 0 ? Step::OpenFolder : Step::OpenNew;
        const int fd = fail(step) ? -1 : FileOps::Open(path, flags, mode);
        // Remembered so that Fsync and Close, which get only a number, can tell the folder from
        // the file.
        if ((flags & O_DIRECTORY) != 0)
            m_folderFd = fd;
        return fd;
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        // Half of what is asked is written until one byte remains. If the caller always asks for
        // the rest, 100 bytes leave 50, 25, 13, 7, 4, 2 and 1, and the call for the last byte
        // fails.
        if (m_step == Step::ShortWrite && size > 1 && !m_done)
            return FileOps::Write(fd, data, size / 2); // a short write first, then the failure
        return fail(Step::Write) || fail(Step::ShortWrite) ? -1 : FileOps::Write(fd, data, size);
    }
    int Fsync(int fd) override {
        // The descriptor decides which of the two steps this is, so a failure meant for the folder
        // leaves the file's own sync working.
        return fail(fd == m_folderFd ? Step::FsyncFolder : Step::Fsync) ? -1 : FileOps::Fsync(fd);
    }
    int Close(int fd) override {
        // The descriptor is really closed even when a failure is reported, so the tests do not
        // leak it. Closing the folder is not made to fail.
        const int closed = FileOps::Close(fd);
        return fd != m_folderFd && fail(Step::Close) ? -1 : closed;
    }
    int Rename(const char* from, const char* to) override {
        // A failing rename is not carried out at all, so the old file stays under its name.
        return fail(Step::Rename) ? -1 : FileOps::Rename(from, to);
    }

private:
    // True just once, at the chosen step, with errno set as a failed system call would set it.
    // Afterwards all calls work again, so the store can clean up after the failure.
    bool fail(Step step) {
        if (step != m_step || m_done)
            return false;
        m_done = true;
        errno = m_error;
        return true;
    }

    Step m_step;
    int m_error;
    // Starts at -2, which is neither a valid descriptor nor the -1 of a failed open.
    int m_folderFd = -2;
    bool m_done = false;
};

} // namespace

TEST_F(RecordFolder, AFailureAtAnyStepOfASaveIsReportedAndKeepsTheOldRecord) {
    using Step = FailingFiles::Step;
    // Up to and including the rename a failure leaves the old file in place. The two folder steps
    // come after it, so there the new record can already be read although the save is reported as
    // failed.
    const struct {
        Step step;
        int error;
        bool replaced; // the new record is in place although the save is not sure
    } cases[] = {
        {Step::OpenNew, EACCES, false},    {Step::Write, ENOSPC, false},
        {Step::ShortWrite, ENOSPC, false}, {Step::Fsync, EIO, false},
        {Step::Close, EIO, false},         {Step::Rename, EXDEV, false},
        {Step::OpenFolder, EMFILE, true},  {Step::FsyncFolder, EIO, true},
    };
    // The mode 0640 in Qt's terms. Qt reports the rights of the current user separately, and that
    // user owns the file here.
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                 QFileDevice::ReadGroup;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.step));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.conf"));
        // The first record is saved with the real calls, so that there is something to lose.
        ASSERT_TRUE(RecordStore(file).SetRecord(record(true, false)));
        // A mode set on purpose, since a save puts a new file in place of the old one and has to
        // carry the permissions over.
        ASSERT_EQ(::chmod(QFile::encodeName(file), 0640), 0);
        const QByteArray old = readAll(file);

        RecordStore store(file, std::make_shared<FailingFiles>(c.step, c.error));
        EXPECT_FALSE(store.SetPortMark(1, record(false, true).ports[1]));
        // The message has to contain the system's own text for the error, so the user learns the
        // cause, such as a full disk.
        EXPECT_TRUE(store.SaveError().contains(QString::fromLocal8Bit(std::strerror(c.error))))
            << qPrintable(store.SaveError());
        EXPECT_EQ(store.Record(), record(true, true)); // kept in memory
        // No temporary file stays behind, whichever step failed.
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("sheet.conf")});
        EXPECT_EQ(readAll(file), c.replaced ? FormatRecord(record(true, true)) : old);
        EXPECT_EQ(QFileInfo(file).permissions(), permissions);

        // The next save that works clears the report.
        store = RecordStore(file);
        // Where the new record was already in place this sets the same mark again, which has to
        // succeed as well.
        EXPECT_TRUE(store.SetPortMark(1, record(false, true).ports[1]));
        EXPECT_TRUE(store.SaveError().isEmpty());
        EXPECT_EQ(RecordStore(file).Record(), record(true, true));
        EXPECT_EQ(QFileInfo(file).permissions(), permissions);
    }
}

TEST(RecordOnASmallDisk, EverySaveIsEitherWholeOrReportedWithTheOldRecordKept) {
    // Skipped, not failed, without the rights to mount a file system.
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root; run as root to check saves on a "
                        "full disk";
    QTemporaryDir mountPoint;
    const QByteArray where = QFile::encodeName(mountPoint.path());
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(errno);
    const QString file = mountPoint.filePath(QStringLiteral("sheet.conf"));
    const QString filler = mountPoint.filePath(QStringLiteral("filler"));
    int failed = 0;
    int saved = 0;
    // From a full disk to one with room for a whole record: 16 KiB, in steps smaller than one
    // page, so that the record and the new file fit, fit in part or do not fit at all.
    for (qint64 free = 0; free <= 12 * 1024; free += 700) {
        SCOPED_TRACE(free);
        // Both files go first, so that the old record is saved on an empty disk and only the
        // second save meets the shortage.
        QFile::remove(file);
        QFile::remove(filler);
        ASSERT_TRUE(RecordStore(file).SetRecord(record(true, false)));
        const QByteArray old = readAll(file);
        // What is left after the record and the wanted free space. With a record of 500 bytes and
        // 700 free the filler gets 15184 bytes. A tmpfs hands out whole pages, so the real space
        // can differ, and fillUp stops early when the disk is full.
        fillUp(filler, 16 * 1024 - QFileInfo(file).size() - free);

        RecordStore store(file);
        if (store.SetPortMark(1, record(false, true).ports[1])) {
            ++saved;
            // Read by a new store, so the check is on what reached the disk and not on what the
            // first store remembers.
            EXPECT_EQ(RecordStore(file).Record(), record(true, true));
        } else {
            ++failed;
            EXPECT_FALSE(store.SaveError().isEmpty());
            // Byte for byte the old file, not merely one that still parses.
            EXPECT_EQ(readAll(file), old);
            EXPECT_EQ(RecordStore(file).Record(), record(true, false));
        }
        // Checked after success and failure alike: a temporary file left here would also take
        // space from the next round.
        EXPECT_EQ(filesIn(mountPoint.path()),
                  (QStringList{QStringLiteral("filler"), QStringLiteral("sheet.conf")}));
    }
    // Both outcomes must have occurred, or the chosen sizes missed the edge between them.
    EXPECT_GT(failed, 0);
    EXPECT_GT(saved, 0);
    // Detached before mountPoint is destroyed, so that the temporary folder underneath can be
    // removed.
    ASSERT_EQ(::umount2(where.constData(), MNT_DETACH), 0);
}

TEST_F(RecordFolder, TwoStoresEachChangeTheirPortAndNoticeTheOther) {
    // Both stores are opened before the file exists, so each starts with an empty record.
    RecordStore first(path());
    RecordStore second(path());
    EXPECT_TRUE(first.SetPortMark(0, mark(1)));
    // A store's own save does not count as a change from elsewhere.
    EXPECT_FALSE(first.ChangedElsewhere());
    // The second store does not know of the first mark yet. It has to take up the file's current
    // state and change only its own port, or the save would wipe out port 1.
    EXPECT_TRUE(second.SetPortMark(1, mark(2, QStringLiteral("X1"))));
    EXPECT_TRUE(second.ChangedElsewhere());
    EXPECT_EQ(second.Record(), record(true, true));
    EXPECT_EQ(RecordStore(path()).Record(), record(true, true));

    // The first sees the second's mark when it reads again.
    EXPECT_TRUE(first.Reload());
    EXPECT_TRUE(first.ChangedElsewhere());
    EXPECT_EQ(first.Record(), record(true, true));
    // Nothing has changed since the last read, so the second call reports no news.
    EXPECT_FALSE(first.Reload());
}

TEST_F(RecordFolder, TwoProgramsMarkingAtTheSameTimeLoseNoMark) {
    // The file exists with both ports unmarked before the processes start.
    ASSERT_TRUE(RecordStore(path()).SetRecord(SheetRecord{}));
    constexpr int kRounds = 150;
    // Each process toggles its own port, ending marked; without the lock around the whole
    // change, one overwrites the other's last mark.
    pid_t children[kPortCount];
    for (int port = 0; port < kPortCount; ++port) {
        // Each child opens its own store after the fork, so the two share only the file, as two
        // programs would.
        children[port] = ::fork();
        ASSERT_GE(children[port], 0);
        // The child reports through its exit code, because a failed expectation recorded in it
        // would not reach the parent. Leaving with _exit runs no destructors, so the child does
        // not remove the parent's temporary folder.
        if (children[port] == 0) {
            RecordStore store(path());
            bool ok = true;
            // Odd rounds mark and even rounds unmark. The save stands before the && so that it
            // runs in every round, even after one has failed.
            for (int round = 1; round <= kRounds; ++round)
                ok = store.SetPortMark(port, round % 2 == 1 ? mark(port + 1) : PortMark{}) && ok;
            // Round 150 is even and leaves the port unmarked, so one more save sets the mark that
            // the parent looks for.
            ok = store.SetPortMark(port, mark(port + 1)) && ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child ended by a signal has no exit code, so WIFEXITED is checked before the status is
        // used.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const RecordStore after(path());
    // Also shows that the file was left whole, not a mixture of two saves.
    EXPECT_TRUE(after.Problem().isEmpty()) << qPrintable(after.Problem());
    EXPECT_TRUE(after.Record().ports[0].marked);
    EXPECT_TRUE(after.Record().ports[1].marked);
}
