#include "app/sheet/sheetrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstring>
#include <optional>

namespace sheet {

namespace {

constexpr const char* kFolder = "qx-link-2-settings";
constexpr const char* kFileName = "configuration-sheet.conf";
// A record is a few kilobytes; Qt's settings reader holds a whole file in memory.
constexpr qint64 kMaxRecordBytes = 1 << 20;

QString portGroup(int port) {
    return QStringLiteral("Port%1").arg(port + 1);
}

QString describe(QSettings::Status status) {
    switch (status) {
    case QSettings::AccessError:
        return QStringLiteral("it could not be read");
    case QSettings::FormatError:
        return QStringLiteral("it is not a settings file");
    case QSettings::NoError:
        break;
    }
    return QString();
}

// The start of a run of digits, leading zeros dropped.
QByteArray digitsFrom(const QByteArray& text, qsizetype from, const char* digits) {
    qsizetype end = from;
    while (end < text.size() && text[end] != '\0' && std::strchr(digits, text[end]) != nullptr)
        ++end;
    QByteArray run = text.mid(from, end - from);
    while (run.startsWith('0'))
        run.remove(0, 1);
    return run;
}

// Qt's settings reader turns a value that begins with "@" into a serialized Qt object, and one
// such object (a list that claims millions of entries) makes it ask for gigabytes at once.
// This program writes text and numbers only: a leading "@" doubled, and text that holds a NUL
// character as "@String(...)". A file with any other "@", written out or as an escape
// (hexadecimal 40, octal 100, however many digits follow), holds something it never wrote.
bool HoldsSerializedValues(const QByteArray& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '@') {
            if (i + 1 < text.size() && text[i + 1] == '@') {
                ++i;
                continue;
            }
            if (text.mid(i, 8) == "@String(")
                continue;
            return true;
        }
        if (text[i] != '\\' || i + 1 >= text.size())
            continue;
        const char next = text[i + 1];
        if ((next == 'x' || next == 'X') &&
            digitsFrom(text, i + 2, "0123456789abcdefABCDEF").startsWith("40"))
            return true;
        if (next >= '0' && next <= '7' && digitsFrom(text, i + 1, "01234567").startsWith("100"))
            return true;
    }
    return false;
}

// One port as the file holds it; nothing, with `error` set, when the entries make no sense.
std::optional<PortMark> readPort(QSettings& settings, int port, QString& error) {
    PortMark mark;
    settings.beginGroup(portGroup(port));
    const QString marked =
        settings.value(QStringLiteral("marked"), QStringLiteral("false")).toString();
    if (marked != QLatin1String("true") && marked != QLatin1String("false")) {
        error = QStringLiteral("port %1's mark reads \"%2\"").arg(port + 1).arg(marked);
        settings.endGroup();
        return std::nullopt;
    }
    mark.marked = marked == QLatin1String("true");
    if (mark.marked) {
        mark.date =
            QDateTime::fromString(settings.value(QStringLiteral("date")).toString(), Qt::ISODate)
                .toUTC();
        const int count = settings.beginReadArray(QStringLiteral("choices"));
        for (int i = 0; i < count; ++i) {
            settings.setArrayIndex(i);
            bool indexOk = false;
            const QString title = settings.value(QStringLiteral("option")).toString();
            const int index = settings.value(QStringLiteral("index")).toInt(&indexOk);
            const QString text = settings.value(QStringLiteral("entry")).toString();
            // The first entry the file lacks ends the reading: the count may claim billions.
            if (title.isEmpty() || text.isEmpty() || !indexOk || index < 0) {
                error =
                    QStringLiteral("port %1's choice %2 is incomplete").arg(port + 1).arg(i + 1);
                break;
            }
            const std::optional<CardChoice> choice = CardChoiceFromRecord(title, index, text);
            if (!choice) {
                error = QStringLiteral("port %1's choice %2 is not one of this card's")
                            .arg(port + 1)
                            .arg(i + 1);
                break;
            }
            mark.choices << *choice;
        }
        settings.endArray();
        if (!mark.date.isValid())
            error = QStringLiteral("port %1's date is missing").arg(port + 1);
        else if (error.isEmpty() && mark.choices.isEmpty())
            error = QStringLiteral("port %1 has no choices").arg(port + 1);
    }
    settings.endGroup();
    if (!error.isEmpty())
        return std::nullopt;
    return mark;
}

void writePort(QSettings& settings, int port, const PortMark& mark) {
    settings.beginGroup(portGroup(port));
    settings.setValue(QStringLiteral("marked"),
                      mark.marked ? QStringLiteral("true") : QStringLiteral("false"));
    if (mark.marked) {
        settings.setValue(QStringLiteral("date"), mark.date.toUTC().toString(Qt::ISODateWithMs));
        settings.beginWriteArray(QStringLiteral("choices"), int(mark.choices.size()));
        for (int i = 0; i < mark.choices.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("option"), mark.choices[i].Title());
            settings.setValue(QStringLiteral("index"), mark.choices[i].index);
            settings.setValue(QStringLiteral("entry"), mark.choices[i].Text());
        }
        settings.endArray();
    }
    settings.endGroup();
}

// A free name beside `path` for a file kept aside.
QString asideName(const QString& path) {
    const QString stem =
        path + QStringLiteral(".kept-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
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
    for (int port = 0; port < kPortCount; ++port)
        if (ports[port].marked && (latest < 0 || ports[port].date > ports[latest].date))
            latest = port;
    return latest;
}

QString DefaultRecordPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QLatin1String(kFolder) + QLatin1Char('/') + QLatin1String(kFileName);
}

RecordStore::RecordStore(QString path) : m_path(std::move(path)) {
    Load();
}

void RecordStore::Load() {
    const QFileInfo info(m_path);
    if (!info.exists())
        return;
    if (!info.isReadable()) {
        KeepAside(QStringLiteral("it could not be read"));
        return;
    }
    if (info.size() > kMaxRecordBytes) {
        KeepAside(QStringLiteral("it is larger than any record of this program"));
        return;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        KeepAside(QStringLiteral("it could not be read"));
        return;
    }
    const bool serialized = HoldsSerializedValues(file.read(kMaxRecordBytes));
    file.close();
    if (serialized) {
        KeepAside(QStringLiteral("it holds values this program never writes"));
        return;
    }
    QSettings settings(m_path, QSettings::IniFormat);
    // Sections are parsed when first used: listing every key parses them all, so that a broken
    // one this reader never asks for cannot pass here and then fail the first save (which
    // parses the whole file) although the file was written.
    static_cast<void>(settings.allKeys());
    if (settings.status() != QSettings::NoError) {
        KeepAside(describe(settings.status()));
        return;
    }
    bool versionOk = false;
    const int version = settings.value(QStringLiteral("version")).toInt(&versionOk);
    if (!versionOk || version < 1) {
        KeepAside(QStringLiteral("it holds no record of this program"));
        return;
    }
    if (version > kFormatVersion) {
        KeepAside(QStringLiteral("it was written by a newer version of this program (format %1)")
                      .arg(version));
        return;
    }
    SheetRecord record;
    for (int port = 0; port < kPortCount; ++port) {
        QString error;
        const std::optional<PortMark> mark = readPort(settings, port, error);
        if (!mark) {
            KeepAside(QStringLiteral("it is damaged (%1)").arg(error));
            return;
        }
        record.ports[port] = *mark;
    }
    m_record = record;
}

void RecordStore::KeepAside(const QString& reason) {
    const QString aside = asideName(m_path);
    QFile file(m_path);
    if (file.rename(aside)) {
        m_problem =
            QStringLiteral("The earlier record %1 was not used because %2; it was kept "
                           "as %3. This sheet started empty.")
                .arg(QDir::toNativeSeparators(m_path), reason, QDir::toNativeSeparators(aside));
        return;
    }
    // The file stays where it is, so nothing of this session may be written over it.
    m_problem = QStringLiteral("The earlier record %1 was not used because %2, and it could not "
                               "be kept aside (%3). This sheet started empty and is not saved.")
                    .arg(QDir::toNativeSeparators(m_path), reason, file.errorString());
    m_path.clear();
}

bool RecordStore::SetRecord(const SheetRecord& record) {
    m_record = record;
    if (m_path.isEmpty()) {
        m_saveError = QStringLiteral("the record is not saved in this session");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        m_saveError = QStringLiteral("the folder %1 could not be made")
                          .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()));
        return false;
    }
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    settings.clear();
    settings.setValue(QStringLiteral("version"), kFormatVersion);
    for (int port = 0; port < kPortCount; ++port)
        writePort(settings, port, record.ports[port]);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        m_saveError =
            QStringLiteral("%1 could not be written").arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    m_saveError.clear();
    return true;
}

} // namespace sheet
