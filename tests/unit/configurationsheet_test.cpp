/*
 * Checks the configuration sheet, which records per port the choices set on the card, from its
 * settings file through its text and pictures to its window and PDF. RecordFolder gives a test an
 * empty temporary folder, and SheetFormTest adds a card page and a sheet window over it. The
 * window is created by open(), so a test can first write a record file or set the page. What was
 * saved is mostly checked through a second RecordStore on the same path, so that the answer comes
 * from the file and not from memory. The PDF test also runs the poppler tools pdfinfo and
 * pdftotext.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "app/cardchoices.h"
#include "app/mainform.h"
#include "app/sheet/safefile.h"
#include "app/sheet/sheetcontent.h"
#include "app/sheet/sheetdocument.h"
#include "app/sheet/sheetform.h"
#include "app/sheet/sheetrecord.h"
#include "setupctrls/panels/threejumper.h"
#include "setupctrls/panels/twojumper.h"

using namespace sheet;

namespace {

using card::OptionId;

// Each option at its first (false) or second (true) entry.
CardChoices choices(bool second) {
    // The same index goes to all four options: false gives RS-485, both terminations on and X1,
    // while true gives RS-422, both terminations off and X4.
    const int i = second ? 1 : 0;
    return {{OptionId::Protocol, i},
            {OptionId::OutputTermination, i},
            {OptionId::InputTermination, i},
            {OptionId::Clock, i}};
}

// A date in December 2026, UTC.
QDateTime utc(int day, int hour, int minute) {
    // Built in UTC so that the record does not depend on the time zone of the machine. The file
    // stores its dates in UTC as well, with a trailing Z.
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC);
}

// Only the first port is marked, with the second entry of each option. Ports count from 0 in the
// array but from 1 in the file and on the sheet, so ports[0] is "Port 1".
SheetRecord markedRecord() {
    SheetRecord record;
    record.ports[0] = {true, utc(1, 9, 30), choices(true)};
    return record;
}

// A file that cannot be opened reads as empty, the same as an empty file, so callers compare with
// content that is known not to be empty.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the missing folders first, since the conf folder of RecordFolder does not exist at the
// start. A failed assertion leaves only this helper, and the calling test runs on. The bytes are
// on disk once the file object is destroyed at the end.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs a poppler tool on a file and returns its standard output.
QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // waitForFinished also returns false if the tool could not be started, so a missing tool ends
    // up here too, as does one that runs longer than 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Uses ADD_FAILURE because the fatal assertions of GoogleTest can only be used in
        // functions that return void. The error output is added to the message, and the caller
        // goes on with an empty text.
        ADD_FAILURE() << qPrintable(tool) << " failed: " << qPrintable(process.errorString())
                      << process.readAllStandardError().constData();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The path lies in a conf folder that does not exist yet, so a first save has to create it. The
// temporary folder is removed together with the fixture.
struct RecordFolder : ::testing::Test {
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("conf/sheet.conf")); }
};

// The card page with a sheet window over a record in a temporary folder.
struct SheetFormTest : RecordFolder {
    // Declared before the form, so it is destroyed after it: the window is built on a reference to
    // this page and must not outlive it.
    TMainForm page;
    std::unique_ptr<TConfigurationSheetForm> form;

    // Uses the default file operations. A test that needs a failing disk builds the form itself
    // with its own store.
    void open() {
        form = std::make_unique<TConfigurationSheetForm>(
            page, std::make_shared<RecordStore>(path()), nullptr);
    }
    // Collects the entry texts from column 1 of a port's grid, top to bottom, with their markup,
    // such as "<b>X4</b>". Grid positions with nothing in that column are skipped. The cast is
    // unchecked, so the column must hold labels only.
    QStringList rowTexts(int port) const {
        QStringList out;
        QGridLayout* rows = form->PortRows(port);
        for (int r = 0; r < rows->rowCount(); ++r)
            if (auto* entry = rows->itemAtPosition(r, 1))
                out << static_cast<QLabel*>(entry->widget())->text();
        return out;
    }
};

} // namespace

TEST_F(RecordFolder, RoundTripThroughTheSettingsFile) {
    SheetRecord record = markedRecord();
    {
        // The inner scope ends the first store before the second one is made, so the record read
        // below can only have come from the file. A path without a file counts as an empty record.
        RecordStore store(path());
        EXPECT_EQ(store.Record(), SheetRecord{});
        EXPECT_TRUE(store.SetRecord(record));
        EXPECT_TRUE(store.SaveError().isEmpty());
    }
    RecordStore again(path());
    EXPECT_EQ(again.Record(), record);
    EXPECT_TRUE(again.Problem().isEmpty());
    // After saving, the folder must list sheet.conf alone, with no temporary or set-aside file
    // beside it.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("conf"))).entryList(QDir::Files),
              QStringList{QStringLiteral("sheet.conf")});

    // Unmarking drops the snapshot from the file as well; a mark's time, taken from the clock,
    // comes back to the millisecond.
    record.ports[0] = PortMark{};
    record.ports[1] = {true, utc(2, 8, 0).addMSecs(250), choices(false)};
    EXPECT_TRUE(again.SetRecord(record));
    EXPECT_EQ(RecordStore(path()).Record(), record);
    // X4 was the clock entry of port 1, and the new mark of port 2 holds only first entries, thus
    // X1. An X4 in the file would be left over from the dropped snapshot.
    EXPECT_FALSE(readAll(path()).contains("X4"));
}

// A record as the program wrote it before its options had ids (version 1, entries by text).
const QByteArray kVersionOneRecord = R"([General]
version=1

[Port1]
choices\1\entry=RS-422
choices\1\index=1
choices\1\option=Communication Protocol
choices\2\entry=Termination off
choices\2\index=1
choices\2\option=Output Termination
choices\3\entry=Termination on
choices\3\index=0
choices\3\option=Input Termination
choices\4\entry=X4
choices\4\index=1
choices\4\option=Clock Rate
choices\size=4
date=2026-12-01T09:30:00.250Z
marked=true

[Port2]
choices\1\entry=RS-485
choices\1\index=0
choices\1\option=Communication Protocol
choices\2\entry=Termination on
choices\2\index=0
choices\2\option=Output Termination
choices\3\entry=Termination off
choices\3\index=1
choices\3\option=Input Termination
choices\4\entry=X1
choices\4\index=0
choices\4\option=Clock Rate
choices\size=4
date=2026-12-02T08:00:00.000Z
marked=true
)";

// Works on a copy, since replace() changes the array in place, and it changes each match. The
// clock option line stands in both ports, so both are altered, while the entry X4 stands in port 1
// only. Text that does not match would give back the valid record unchanged.
QByteArray versionOneWith(const char* from, const char* to) {
    return QByteArray(kVersionOneRecord).replace(from, to);
}

// Such a record loads with nothing lost, and saving it again writes the same bytes.
TEST_F(RecordFolder, AVersionOneRecordLoadsAndSavesUnchanged) {
    const QByteArray written = kVersionOneRecord;
    writeFile(path(), written);
    SheetRecord expected;
    // Written out by hand from the text above. In both ports the two terminations differ, and they
    // share the same entry texts, so a mix-up of output and input termination would be noticed.
    expected.ports[0] = {true,
                         utc(1, 9, 30).addMSecs(250),
                         {{OptionId::Protocol, 1},
                          {OptionId::OutputTermination, 1},
                          {OptionId::InputTermination, 0},
                          {OptionId::Clock, 1}}};
    expected.ports[1] = {true,
                         utc(2, 8, 0),
                         {{OptionId::Protocol, 0},
                          {OptionId::OutputTermination, 0},
                          {OptionId::InputTermination, 1},
                          {OptionId::Clock, 0}}};
    RecordStore store(path());
    EXPECT_TRUE(store.Problem().isEmpty()) << qPrintable(store.Problem());
    EXPECT_EQ(store.Record(), expected);
    // The old file is removed first, so the bytes compared at the end must have been written by
    // SetRecord and cannot be those the test put there.
    ASSERT_TRUE(QFile::remove(path()));
    EXPECT_TRUE(store.SetRecord(expected));
    EXPECT_EQ(readAll(path()), written);
}

// Each case is a file that must not be accepted. The store then has to start from an empty record,
// keep the file under another name with its bytes unchanged, and give a reason that names it.
TEST_F(RecordFolder, AFileThatIsNoRecordIsKeptAsideAndReported) {
    const struct {
        const char* name;
        QByteArray bytes;
        // A part of the expected message. The garbage case leaves it empty, and since each text
        // contains the empty string, that case relies on the other checks in the loop.
        const char* reason;
    } cases[] = {
        {"garbage", "\x01\x02 not [a settings file\n=\n\xff\xfe", ""},
        {"newer", "[General]\nversion=7\n", "newer version"},
        {"marked without a date", "[General]\nversion=1\n[Port1]\nmarked=true\n", "date"},
        {"a mark that is no yes or no",
         "[General]\nversion=1\n[Port1]\nmarked=false\n[Port2]\nmarked=maybe\n", "maybe"},
        {"a broken section of no port", "[General]\nversion=1\n[Other]\nno value\n",
         "not a settings file"},
        // Serialized Qt values, which this program never writes; the first claims a list of
        // 185 million strings, for which Qt's reader would ask for gigabytes at once.
        {"a serialized list", "[General]\nversion=1\nx=@Variant(\\0\\0\\0\\xb\\x30\\0\\0\\0)\n",
         "never writes"},
        {"a serialized value in a list", "[General]\nversion=1\nx=a, @ByteArray(b)\n",
         "never writes"},
        {"an escaped @", "[General]\nversion=1\nx=\\x0040Variant(x)\n", "never writes"},
        {"an @ in octal", "[General]\nversion=1\nx=\\100Variant(x)\n", "never writes"},
        // Qt's reader keeps the low 16 bits of a long escape: 0x10040 and octal 200100 are "@".
        {"an @ in a long escape",
         "[General]\nversion=1\nx=\\x10040Variant(\\0\\0\\0\\xb\\xff\\xff\\xff\\xf0)\n",
         "never writes"},
        {"an @ in a long octal escape", "[General]\nversion=1\nx=\\200100Variant(x)\n",
         "never writes"},
        // A record the program wrote has every entry it writes.
        {"cut after a line of port 1",
         "[General]\nversion=1\n\n[Port1]\nchoices\\1\\entry=RS-422\n", "damaged"},
        {"without port 2", "[General]\nversion=1\n\n[Port1]\nmarked=false\n", "damaged"},
        {"too large", "[General]\nversion=1\n" + QByteArray(1 << 20, ';'), "larger"},
        {"an option this card lacks",
         versionOneWith("choices\\4\\option=Clock Rate", "choices\\4\\option=Parity"),
         "not one of this card's"},
        {"an index that is not its entry's",
         versionOneWith("choices\\4\\entry=X4", "choices\\4\\entry=X1"), "not one of this card's"},
        // Read entry by entry, a list as long as it claims would take hours.
        {"a list that claims two billion choices",
         "[General]\nversion=1\n[Port1]\nmarked=true\ndate=2026-12-02T08:00:00.000Z\n"
         "choices\\size=2000000000\n",
         "choice 1 is incomplete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that exactly one kept file can be expected further down.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.conf"));
        writeFile(file, c.bytes);

        RecordStore store(file);
        EXPECT_EQ(store.Record(), SheetRecord{});
        EXPECT_TRUE(store.Problem().contains(QLatin1String(c.reason)))
            << qPrintable(store.Problem());
        // The end of the kept file's name varies, so it is found by pattern. The assertion on the
        // count also guards the calls to first() below.
        const QStringList kept =
            QDir(dir.path()).entryList({QStringLiteral("sheet.conf.kept-*")}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(readAll(dir.filePath(kept.first())), c.bytes);
        EXPECT_TRUE(store.Problem().contains(kept.first()));

        // The sheet says so, and a new record goes to the usual place; the kept file stays.
        SheetContent content =
            BuildSheet(store.Record(), std::nullopt, QDateTime::currentDateTime());
        // BuildSheet is given the record but not the store, so the problem text has to be copied
        // into the content for the sheet to print it.
        content.notice = store.Problem();
        EXPECT_TRUE(SheetText(content).contains(kept.first()));
        EXPECT_TRUE(store.SetRecord(markedRecord()));
        // Read through a new store, this shows that the usual path works again after the bad file
        // was moved away. The check after it shows that the save did not touch the kept file.
        EXPECT_EQ(RecordStore(file).Record(), markedRecord());
        EXPECT_EQ(readAll(dir.filePath(kept.first())), c.bytes);
    }
}

TEST(SheetText, PortsWithTheirSnapshotsAndJumpers) {
    SheetContent content = BuildSheet(markedRecord(), std::nullopt, QDateTime::currentDateTime());
    const QStringList lines = SheetText(content).split(QLatin1Char('\n'));
    // The date is formatted with SheetDate as on the sheet, so the expected line does not tie the
    // test to one date format.
    const QString marked =
        QStringLiteral("Port 1: set on the card (%1)").arg(SheetDate(markedRecord().ports[0].date));
    const qsizetype at = lines.indexOf(marked);
    ASSERT_GE(at, 0) << qPrintable(lines.join(QLatin1Char('\n')));
    QStringList options;
    // Gathers the options of port 1 by starting after its heading and stopping at the next line
    // that begins with "Port". Indented lines such as "    jumper: RS422 fitted, RS485-A open"
    // also contain a colon and are left out by their leading space. "Port 2: not yet set" has one
    // too, so the first condition must exclude it for the loop to reach the break.
    for (const QString& line : lines.mid(at + 1))
        if (line.contains(QLatin1String(": ")) && !line.startsWith(QLatin1Char(' ')) &&
            !line.startsWith(QLatin1String("Port")))
            options << line;
        else if (line.startsWith(QLatin1String("Port")))
            break;
    EXPECT_EQ(options, (QStringList{QStringLiteral("Communication Protocol: RS-422"),
                                    QStringLiteral("Output Termination: Termination off"),
                                    QStringLiteral("Input Termination: Termination off"),
                                    QStringLiteral("Clock Rate: X4")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("    jumper: RS422 fitted, RS485-A open")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Port 2: not yet set")));
}

TEST(JumperPicture, DrawnByTheKitsJumperPainting) {
    // The clock picture is the page's 43x18 three-pin jumper; X4 puts the shunt on the right.
    const QImage x1 = JumperPicture(OptionId::Clock, 0);
    const QImage x4 = JumperPicture(OptionId::Clock, 1);
    // Asserted because pixel() needs coordinates inside the image, and the size also gives the
    // probe points their meaning.
    ASSERT_EQ(x1.size(), QSize(43, 18));
    const QRgb maroon = qRgb(128, 0, 0);
    // The columns 3 and 39 mirror each other in a picture 43 wide, whose columns run from 0 to 42,
    // and row 9 is about half of its height of 18. A maroon pixel at one end and not at the other
    // therefore tells on which side the shunt sits.
    EXPECT_EQ(x1.pixel(3, 9), maroon);
    EXPECT_NE(x1.pixel(39, 9), maroon);
    EXPECT_EQ(x4.pixel(39, 9), maroon);
    EXPECT_NE(x4.pixel(3, 9), maroon);
    // Termination: the fitted jumper is a maroon shunt, the open one a grey base.
    EXPECT_EQ(JumperPicture(OptionId::InputTermination, 0).pixel(4, 4), maroon);
    EXPECT_EQ(JumperPicture(OptionId::InputTermination, 1).pixel(4, 4), qRgb(128, 128, 128));
    // The third argument scales the picture: 43 by 18 times 3 is 129 by 54.
    EXPECT_EQ(JumperPicture(OptionId::Clock, 1, 3).size(), QSize(129, 54));
    // The clock has the entries 0 and 1, so 2 is out of range and gives a null image.
    EXPECT_TRUE(JumperPicture(OptionId::Clock, 2).isNull());
}

TEST_F(SheetFormTest, AMarkedPortShowsWhereThePageDiffersAndKeepsItsMark) {
    // Set before the window opens, so that its first rows already have to show the second entries.
    SetCardChoices(page, choices(true));
    open();
    EXPECT_EQ(
        rowTexts(0),
        (QStringList{QStringLiteral("<b>RS-422</b>"), QStringLiteral("<b>Termination off</b>"),
                     QStringLiteral("<b>Termination off</b>"), QStringLiteral("<b>X4</b>")}));
    // click() acts as the user does, toggling the box and emitting its signals. The mark records
    // what the page shows at that moment, so there is no difference to report yet.
    form->PortCheckBox(0)->click();
    EXPECT_TRUE(form->PortCheckBox(0)->isChecked());
    // The window is never shown in this test, so isHidden() is used: it tells whether the label
    // itself was hidden, which isVisible() could not.
    EXPECT_TRUE(form->PortDifferences(0)->isHidden());

    // The user goes back to X1 on the page: the sheet follows at once.
    page.ClockBox()->SetItemIndex(0);
    // The handler is run with the box as its sender, after the index was set, so that it already
    // finds X1 selected.
    tk::Fire(page.ClockBox()->OnChange(), page.ClockBox());
    EXPECT_FALSE(form->PortDifferences(0)->isHidden());
    EXPECT_TRUE(form->PortDifferences(0)->text().contains(
        QStringLiteral("Clock Rate: the page shows X1, X4 was recorded")));
    EXPECT_TRUE(form->PortCheckBox(0)->isChecked());
    // The clock is the last row. A marked port keeps showing its recorded X4, while the page has
    // moved to X1.
    EXPECT_EQ(rowTexts(0).last(), QStringLiteral("<b>X4</b>"));
    // The unmarked port shows the page's choices now.
    EXPECT_EQ(rowTexts(1).last(), QStringLiteral("<b>X1</b>"));

    // Nothing in the test asks for a save, so the click on the check box must have written the
    // file. The later change on the page must not have altered the recorded choices.
    const SheetRecord saved = RecordStore(path()).Record();
    EXPECT_TRUE(saved.ports[0].marked);
    EXPECT_EQ(saved.ports[0].choices, choices(true));
    EXPECT_FALSE(saved.ports[1].marked);

    // Unchecking clears the snapshot.
    form->PortCheckBox(0)->click();
    // Port 2 was never marked, so clearing port 1 leaves a record equal to an empty one. With no
    // snapshot left there is nothing to restore, and the button must be disabled.
    EXPECT_EQ(RecordStore(path()).Record(), SheetRecord{});
    EXPECT_TRUE(form->PortDifferences(0)->isHidden());
    EXPECT_FALSE(form->RestoreButton()->isEnabled());
}

TEST_F(SheetFormTest, RestoreSetsListsAndDrawingsToTheLatestSnapshot) {
    // Port 2 has the later date, 3 December against 1 December, and the other entries. A restore
    // that simply took the first marked port would therefore set the wrong values.
    SheetRecord record;
    record.ports[0] = {true, utc(1, 9, 0), choices(false)};
    record.ports[1] = {true, utc(3, 9, 0), choices(true)};
    ASSERT_TRUE(RecordStore(path()).SetRecord(record));
    open();
    // Opening the sheet must not change the page by itself: the list is still without a selection
    // and the drawing is as stored.
    EXPECT_EQ(page.ClockBox()->ItemIndex(), -1);
    EXPECT_EQ(page.ClockJumper()->JumperState(), jsLeft);

    form->RestoreButton()->click();
    EXPECT_EQ(ReadCardChoices(page), choices(true));
    // The drawings are checked as well as the choices read back, since a restore that set only the
    // lists would leave them behind. RS-422 means its jumper is closed and the RS-485 one open,
    // and "Termination off" means an open jumper.
    EXPECT_EQ(page.ClockJumper()->JumperState(), jsRight);
    EXPECT_TRUE(page._422Jumper()->Closed());
    EXPECT_FALSE(page._485Jumper()->Closed());
    EXPECT_FALSE(page.TermoutJumper()->Closed());
    EXPECT_FALSE(page.TerminateInJumper()->Closed());

    form->ClearButton()->click();
    EXPECT_EQ(RecordStore(path()).Record(), SheetRecord{});
    EXPECT_FALSE(form->PortCheckBox(0)->isChecked());
    EXPECT_FALSE(form->PortCheckBox(1)->isChecked());
}

TEST_F(SheetFormTest, AMarkMadeMeanwhileByAnotherInstanceIsKeptAndShown) {
    // The window opens before the other store writes, so what it knows of the file is out of date
    // when the box is clicked. Until then it shows no notice.
    open();
    SheetRecord other;
    other.ports[1] = {true, utc(2, 8, 0), choices(false)};
    ASSERT_TRUE(RecordStore(path()).SetRecord(other));
    EXPECT_TRUE(form->Notice()->isHidden());

    form->PortCheckBox(0)->click();
    const SheetRecord saved = RecordStore(path()).Record();
    EXPECT_TRUE(saved.ports[0].marked);
    // The click changes port 1 only. Port 2 must come from the file as it is now, because writing
    // back the window's older view would erase the other instance's mark.
    EXPECT_EQ(saved.ports[1], other.ports[1]);
    EXPECT_TRUE(form->PortCheckBox(1)->isChecked());
    EXPECT_FALSE(form->Notice()->isHidden());
    EXPECT_TRUE(form->Notice()->text().contains(QLatin1String("another instance")));
}

TEST_F(SheetFormTest, ASaveThatFailsIsShownAndTheOldRecordStays) {
    ASSERT_TRUE(RecordStore(path()).SetRecord(markedRecord()));
    // The exact bytes are kept for the comparison at the end, where even a file that still loads
    // but was rewritten would fail.
    const QByteArray old = readAll(path());
    // Overrides only the write operation and fails as the system call does, returning -1 with
    // errno set to ENOSPC. The remaining operations are inherited, so the save gets as far as
    // writing its data.
    struct FullDisk : FileOps {
        ssize_t Write(int, const void*, size_t) override {
            errno = ENOSPC;
            return -1;
        }
    };
    // Builds the window directly because open() gives its store the default file operations.
    form = std::make_unique<TConfigurationSheetForm>(
        page, std::make_shared<RecordStore>(path(), std::make_shared<FullDisk>()), nullptr);
    form->PortCheckBox(1)->click();
    EXPECT_FALSE(form->Notice()->isHidden());
    // The expected reason is taken from strerror, so the check holds in whatever language the
    // system words it.
    EXPECT_TRUE(form->Notice()->text().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << qPrintable(form->Notice()->text());
    EXPECT_TRUE(form->PortCheckBox(1)->isChecked()); // kept in this session
    EXPECT_EQ(readAll(path()), old);
}

TEST_F(SheetFormTest, ACorruptRecordIsReportedInTheWindow) {
    // A version the program does not know must be reported when the window opens, without a click
    // from the user.
    writeFile(path(), "[General]\nversion=99\n");
    open();
    EXPECT_FALSE(form->Notice()->isHidden());
    EXPECT_TRUE(form->Notice()->text().contains(QLatin1String("newer version")));
}

TEST_F(RecordFolder, PdfIsOnePageWithEveryOptionAndEntry) {
    SheetRecord record = markedRecord();
    // Port 1 holds the second entries and port 2 the first ones, so both entries of each option
    // have to appear in the document.
    record.ports[1] = {true, utc(2, 8, 0), choices(false)};
    SheetContent content = BuildSheet(record, choices(false), QDateTime::currentDateTime());
    // Guidance is added so that the one-page limit is tested on a sheet that carries this section
    // as well.
    content.guidance = linuxports::BuildGuidance(
        {linuxports::ClockChoice::X4, linuxports::ProtocolChoice::Rs485,
         linuxports::TerminationChoice::On, linuxports::TerminationChoice::On},
        {});
    // Kept among the test artifacts for a person to look at.
    QDir().mkpath(QStringLiteral(QX_ARTIFACT_DIR));
    // The folder macro is joined with the file name by the compiler, so it must be defined as a
    // string literal.
    const QString pdf = QStringLiteral(QX_ARTIFACT_DIR "/configuration-sheet.pdf");
    // WriteSheetPdf returns the reason for a failure and an empty text on success. The test stops
    // here on failure, because the tools below need the file.
    ASSERT_EQ(WriteSheetPdf(content, pdf), QString());
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF-"));
    // The page count stands on a line inside a longer output, so the multiline option is needed
    // for ^ and $ to match at line ends. The $ also matters for the number, since "Pages: 12"
    // would otherwise pass.
    EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                                 QRegularExpression::MultilineOption)));
    // The -layout option keeps the arrangement of the page in the extracted text, and the final
    // dash sends it to standard output, where runTool collects it.
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The two lists together hold eight choices, four options with two entries each, and both the
    // title and the entry text are looked for.
    for (const CardChoice& choice : choices(false) + choices(true)) {
        EXPECT_TRUE(text.contains(choice.Title())) << qPrintable(choice.Title());
        EXPECT_TRUE(text.contains(choice.Text())) << qPrintable(choice.Text());
    }
    EXPECT_TRUE(text.contains(QLatin1String("Port 1: set on the card")));
    EXPECT_TRUE(text.contains(QLatin1String("QX-LINK-2 configuration sheet")));

    // A file that cannot be written gives a reason and leaves nothing behind.
    const QString nowhere = folder.filePath(QStringLiteral("missing/sheet.pdf"));
    // The folder "missing" does not exist, so the file cannot be created, and the returned reason
    // must not be empty.
    EXPECT_FALSE(WriteSheetPdf(content, nowhere).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// Printing comes from its own module, loaded when the user prints: the print dialog opens over
// the sheet (a module that cannot be loaded would show the failure's message box instead), and
// cancelling it prints nothing and reports nothing.
TEST_F(SheetFormTest, PrintAsksForAPrinterWithTheDialogFromThePrintModule) {
    open();
    // Collects the class name of each modal window the timer meets. An extra window, such as a
    // message box after the cancelled dialog, would lengthen the list and fail the comparison at
    // the end.
    QStringList modalWindows;
    QTimer answer;
    // The click below does not return while the dialog is open, so the dialog must be answered
    // from a timer started beforehand. Checks every 10 milliseconds do nothing until a modal
    // window appears.
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&modalWindows] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        modalWindows << QString::fromLatin1(modal->metaObject()->className());
        // Closing the dialog counts as cancelling it and lets the blocked click return. The timer
        // keeps running, so a window that followed would be closed as well and could not hang the
        // test.
        modal->close();
    });
    answer.start();
    form->PrintButton()->click();
    EXPECT_EQ(modalWindows.join(QLatin1Char(' ')).toStdString(), "QPrintDialog");
}

TEST_F(SheetFormTest, EveryButtonAndCheckBoxHasItsOwnMnemonic) {
    open();
    QStringList keys;
    // Searches through all levels below the form, and the common base class covers push buttons
    // and check boxes alike.
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        // Takes the letter after the ampersand, in lower case because mnemonics ignore case, so
        // "&Print" gives "p". A text without an ampersand, or with one at its very end, adds
        // nothing.
        if (amp >= 0 && amp + 1 < text.size())
            keys << text.mid(amp + 1, 1).toLower();
    }
    EXPECT_EQ(keys.size(), 7); // five buttons and two check boxes; "Close" goes with Escape
    // A set drops duplicates, so equal sizes mean that no letter is used twice. The count is
    // checked separately above, because an empty list would pass this comparison.
    EXPECT_EQ(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size())
        << qPrintable(keys.join(' '));
}
