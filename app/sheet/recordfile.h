#pragma once

#include <QByteArray>
#include <QString>

#include "app/sheet/sheetrecord.h"

// The record's file: a settings file in the INI format, laid out and escaped the way Qt's
// settings writer does, which earlier versions of this program used:
//
//   [General]
//   version=1
//
//   [Port1]
//   choices\1\entry=RS-422
//   choices\1\index=1
//   choices\1\option=Communication Protocol
//   choices\size=1
//   date=2026-12-01T09:30:00.250Z
//   marked=true
//
//   [Port2]
//   marked=false
//
// The reader accepts exactly what the writer writes, in any order of sections and lines: every
// value must be written the way the writer would write it, and every key the writer writes
// must be there. Anything else (a serialized Qt value, an escape the writer never makes, an
// entry it never writes, a file cut short) is refused with the reason.
namespace sheet {

QByteArray FormatRecord(const SheetRecord& record);

struct ParsedRecord {
    enum class Outcome { Record, NoRecord, Newer, Foreign, Damaged };
    Outcome outcome = Outcome::NoRecord;
    SheetRecord record; // when read
    QString reason;     // why it was refused, to follow "it" ("is damaged (…)")
};

ParsedRecord ParseRecord(const QByteArray& bytes);

// A text as the writer writes it as a value, and the text such a value stands for (nothing
// when the writer would never have written it).
QByteArray EncodeValue(const QString& text);
std::optional<QString> DecodeValue(const QByteArray& value);

} // namespace sheet
