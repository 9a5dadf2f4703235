/*
 * Converts the sheet's record to and from INI text in the form of Qt's settings files, and accepts
 * on reading only what the writer would produce. Writing collects the entries in sorted maps and
 * encodes each value. Reading first splits the bytes into sections with decoded values and
 * remembered line numbers, then checks the version, the section names and at last port after port.
 * The first refusal ends the reading and travels up as a ParsedRecord with its outcome and reason;
 * the steps in between return nothing when they accept.
 */
#include "app/sheet/recordfile.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <cstring>
#include <map>
#include <optional>

namespace sheet {

namespace {

constexpr int kMaxEscapeDigits = 4; // a UTF-16 unit

const QByteArray kGeneral = "General";
const QByteArray kVersion = "version";
const QByteArray kMarked = "marked";
const QByteArray kDate = "date";
// The backslash is part of the key. A list is kept as Qt's settings arrays are: a size, and
// entries numbered from 1.
const QByteArray kSize = "choices\\size";

// Ports count from 0 in the code and from 1 in the file: port 0 is "Port1".
QByteArray portSection(int port) {
    return "Port" + QByteArray::number(port + 1);
}

// Compares with the names the writer makes instead of parsing a number, so "Port0" and "Port01"
// are refused.
bool isPortSection(const QByteArray& name) {
    for (int port = 0; port < kPortCount; ++port)
        if (name == portSection(port))
            return true;
    return false;
}

// The first choice, i = 0, has its title under choices\1\option.
QByteArray choiceKey(int i, const char* field) {
    return "choices\\" + QByteArray::number(i + 1) + '\\' + field;
}

bool isHexDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Null means that the character has no short escape; escapeIni() then writes it as a number or as
// it is.
const char* simpleEscape(char16_t c) {
    switch (c) {
    case '\0':
        return "\\0";
    case '\a':
        return "\\a";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '\v':
        return "\\v";
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    default:
        return nullptr;
    }
}

// Qt's INI escaping of a string: control characters escaped (a hexadecimal digit right after
// a numeric escape escaped too, so that it is not read as part of it), other characters in
// UTF-8, and the whole in quotes when it holds a separator or starts or ends with a space.
QByteArray escapeIni(const QString& text) {
    QByteArray result;
    // Gathered as UTF-16 and converted in one go, since the two halves of a surrogate pair give
    // valid UTF-8 only together.
    QString plain; // characters written as they are, in UTF-8
    bool needsQuotes = false;
    bool escapeHexDigit = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        needsQuotes = needsQuotes || c == ';' || c == ',' || c == '=';
        const char* simple = simpleEscape(c);
        // The character U+0001 followed by "ab" becomes \x1\x61\x62: each escaped digit is itself
        // a numeric escape, so the next digit needs escaping too. A "g" ends the run.
        const bool numeric = (escapeHexDigit && isHexDigit(c)) || (simple == nullptr && c <= 0x1f);
        if (simple == nullptr && !numeric) {
            plain += ch;
            escapeHexDigit = false;
            continue;
        }
        // The plain characters gathered so far come before the escape and have to be written
        // first.
        result += plain.toUtf8();
        plain.clear();
        result += numeric ? "\\x" + QByteArray::number(c, 16) : QByteArray(simple);
        // The short escape \0 counts as numeric here, so a "7" after it is written as \x37.
        escapeHexDigit = numeric || c == '\0';
    }
    result += plain.toUtf8();
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

// The reverse of escapeIni for what it writes; nothing for anything else it reads.
std::optional<QString> unescapeIni(const QByteArray& value) {
    QByteArray body = value;
    if (body.startsWith('"')) {
        // A lone quote both starts and ends the value, hence the test of the size.
        if (body.size() < 2 || !body.endsWith('"'))
            return std::nullopt;
        body = body.mid(1, body.size() - 2);
    }
    QString text;
    QByteArray plain;
    // One decoder serves all the pieces, so an invalid sequence in any of them still shows in
    // hasError() at the end.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const auto flush = [&] {
        text += utf8.decode(plain);
        plain.clear();
    };
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char c = body[i];
        // The writer escapes quotes within the text, so a bare one cannot be its work.
        if (c == '"')
            return std::nullopt;
        if (c != '\\') {
            plain += c;
            continue;
        }
        flush();
        // A backslash as the last character escapes nothing.
        if (++i >= body.size())
            return std::nullopt;
        const char next = body[i];
        if (next == 'x') {
            qsizetype end = i + 1;
            // Stops after four digits, so the code is at most 0xffff and fits the char16_t below.
            // Without any digit the conversion fails and the value is refused.
            while (end < body.size() && end - i <= kMaxEscapeDigits && isHexDigit(body[end]))
                ++end;
            bool ok = false;
            const uint code = body.mid(i + 1, end - i - 1).toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            text += QChar(char16_t(code));
            // Stays on the last digit, because the loop itself steps on.
            i = end - 1;
            continue;
        }
        // The two strings run in parallel: a letter's position in the first is its character's
        // position in the second, so they must be changed together.
        static const char kLetters[] = "0abfnrtv\"\\";
        static const char kCharacters[] = "\0\a\b\f\n\r\t\v\"\\";
        // strchr() also finds the terminating zero, so a zero byte after the backslash has to be
        // kept out beforehand.
        const char* found = next == '\0' ? nullptr : std::strchr(kLetters, next);
        if (found == nullptr)
            return std::nullopt;
        text += QChar(kCharacters[found - kLetters]);
    }
    flush();
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// A whole number as the writer writes it: no sign, no leading zero.
std::optional<int> readCount(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // Writing the number again and comparing catches what toInt() tolerates: "07", "+7" and "-0"
    // are all refused, as is a number too large for an int.
    if (!ok || value < 0 || QString::number(value) != text)
        return std::nullopt;
    return value;
}

using Section = std::map<QByteArray, QString>;

// A section's header is kept in `lines` under the bare section name. isKey() admits no slash in
// either part, so a header and an entry cannot share a key.
struct Reading {
    std::map<QByteArray, Section> sections;
    std::map<QByteArray, int> lines; // "section/key" → line number
};

ParsedRecord refusal(ParsedRecord::Outcome outcome, const QString& reason) {
    ParsedRecord parsed;
    parsed.outcome = outcome;
    parsed.reason = reason;
    return parsed;
}

// `what` is one of the sentences below, marked for translation.
ParsedRecord foreignLine(int line, const char* what) {
    // The sentence is looked up at run time; QT_TRANSLATE_NOOP at the callers is what makes it
    // known to the translation tools.
    return refusal(ParsedRecord::Outcome::Foreign,
                   QCoreApplication::translate("SheetRecord", what).arg(line));
}

ParsedRecord damage(const QString& what) {
    return refusal(ParsedRecord::Outcome::Damaged,
                   QCoreApplication::translate("SheetRecord", "it is damaged (%1)").arg(what));
}

// Used for section names as well as keys. Spaces are not admitted, so "version =1" is refused.
bool isKey(const QByteArray& key) {
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '\\'))
            return false;
    return !key.isEmpty();
}

// Sections and their decoded values; a refusal when a line is not one the writer writes.
std::optional<ParsedRecord> readLines(const QByteArray& bytes, Reading& reading) {
    // Catches a file cut off within a line. One cut off at a line's end passes here and is found
    // later by the entries it lacks.
    if (!bytes.endsWith('\n'))
        return damage(QCoreApplication::translate("SheetRecord", "it ends within a line"));
    QByteArray section;
    // The last line end is taken off first, or the split would give an extra empty line.
    const QList<QByteArray> lines = bytes.left(bytes.size() - 1).split('\n');
    for (int n = 1; n <= lines.size(); ++n) {
        const QByteArray& line = lines[n - 1];
        if (line.isEmpty())
            continue;
        // A header must fill its line exactly: one followed by a carriage return is no header and,
        // having no equals sign, is refused below.
        if (line.startsWith('[') && line.endsWith(']') && isKey(line.mid(1, line.size() - 2))) {
            section = line.mid(1, line.size() - 2);
            // Registers the section even if no entry follows, so that an empty one is still found
            // and checked.
            if (!reading.sections.try_emplace(section).second)
                return damage(
                    QCoreApplication::translate("SheetRecord", "line %1 repeats a section").arg(n));
            reading.lines[section] = n;
            continue;
        }
        // The first equals sign divides the line: a key cannot contain one, while a value can.
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals);
        if (section.isEmpty() || equals < 0 || !isKey(key))
            return refusal(ParsedRecord::Outcome::Foreign,
                           QCoreApplication::translate(
                               "SheetRecord", "it is not a settings file this program wrote "
                                              "(line %1)")
                               .arg(n));
        const std::optional<QString> value = DecodeValue(line.mid(equals + 1));
        if (!value)
            return foreignLine(
                n, QT_TRANSLATE_NOOP("SheetRecord",
                                     "it holds values this program never writes (line %1)"));
        // A repeated key is refused; neither of its values is preferred to the other.
        if (!reading.sections[section].emplace(key, *value).second)
            return damage(
                QCoreApplication::translate("SheetRecord", "line %1 repeats an entry").arg(n));
        reading.lines[section + '/' + key] = n;
    }
    return std::nullopt;
}

// The entries of a section beyond `expected`: the first of them as a refusal.
std::optional<ParsedRecord> unexpectedEntry(const Reading& reading, const QByteArray& name,
                                            const QList<QByteArray>& expected) {
    // The map is walked in key order, so the line reported belongs to the first surplus entry by
    // name, which need not be the first in the file.
    for (const auto& [key, value] : reading.sections.at(name))
        if (!expected.contains(key))
            return foreignLine(
                reading.lines.at(name + '/' + key),
                QT_TRANSLATE_NOOP("SheetRecord",
                                  "it holds entries this program never writes (line %1)"));
    return std::nullopt;
}

// Adds the keys it has used to `keys`, from which readPort() tells surplus entries. Choices
// already added to the mark when a later one is refused are dropped with the whole record.
std::optional<ParsedRecord> readChoices(const Section& section, int port, PortMark& mark,
                                        QList<QByteArray>& keys) {
    const auto size = section.find(kSize);
    if (size == section.end())
        return damage(QCoreApplication::translate("SheetRecord", "port %1's choices are missing")
                          .arg(port + 1));
    const std::optional<int> count = readCount(size->second);
    // A marked port must have at least one choice, so a count of 0 is damage.
    if (!count || *count == 0)
        return damage(
            QCoreApplication::translate("SheetRecord", "port %1 has no choices").arg(port + 1));
    keys << kSize;
    // Entry by entry, up to the first the file lacks: the count may claim billions.
    for (int i = 0; i < *count; ++i) {
        const auto title = section.find(choiceKey(i, "option"));
        const auto index = section.find(choiceKey(i, "index"));
        const auto text = section.find(choiceKey(i, "entry"));
        const std::optional<int> number =
            index == section.end() ? std::nullopt : readCount(index->second);
        // All three parts are required, and neither the title nor the text may be empty.
        if (title == section.end() || text == section.end() || !number || title->second.isEmpty() ||
            text->second.isEmpty())
            return damage(
                QCoreApplication::translate("SheetRecord", "port %1's choice %2 is incomplete")
                    .arg(port + 1)
                    .arg(i + 1));
        const std::optional<CardChoice> choice =
            CardChoiceFromRecord(title->second, *number, text->second);
        if (!choice)
            return damage(QCoreApplication::translate(
                              "SheetRecord", "port %1's choice %2 is not one of this card's")
                              .arg(port + 1)
                              .arg(i + 1));
        mark.choices << *choice;
        keys << title->first << index->first << text->first;
    }
    return std::nullopt;
}

// Collects in `keys` the entries that belong to the port as it reads them. An unmarked port may
// hold only its mark: a date or choices left beside "false" are refused.
std::optional<ParsedRecord> readPort(const Reading& reading, int port, PortMark& mark) {
    const QByteArray name = portSection(port);
    const auto found = reading.sections.find(name);
    if (found == reading.sections.end())
        return damage(
            QCoreApplication::translate("SheetRecord", "port %1 is missing").arg(port + 1));
    const Section& section = found->second;
    const auto marked = section.find(kMarked);
    if (marked == section.end())
        return damage(
            QCoreApplication::translate("SheetRecord", "port %1's mark is missing").arg(port + 1));
    if (marked->second != QLatin1String("true") && marked->second != QLatin1String("false"))
        return damage(QCoreApplication::translate("SheetRecord", "port %1's mark reads \"%2\"")
                          .arg(port + 1)
                          .arg(marked->second));
    QList<QByteArray> keys{kMarked};
    mark.marked = marked->second == QLatin1String("true");
    if (mark.marked) {
        const auto date = section.find(kDate);
        if (date == section.end())
            return damage(QCoreApplication::translate("SheetRecord", "port %1's date is missing")
                              .arg(port + 1));
        mark.date = QDateTime::fromString(date->second, Qt::ISODateWithMs).toUTC();
        // The date must read back as the same text, in UTC with milliseconds. A time ending in "Z"
        // can pass; the same moment written with "+01:00" cannot.
        if (!mark.date.isValid() || mark.date.toString(Qt::ISODateWithMs) != date->second)
            return damage(QCoreApplication::translate("SheetRecord", "port %1's date reads \"%2\"")
                              .arg(port + 1)
                              .arg(date->second));
        keys << kDate;
        if (std::optional<ParsedRecord> refused = readChoices(section, port, mark, keys))
            return refused;
    }
    // Comes last, when `keys` holds all that the port may contain.
    return unexpectedEntry(reading, name, keys);
}

} // namespace

// A leading "@" has a meaning of its own in Qt's settings, so "@x" is written as "@@x". Text with
// a null character is wrapped as a whole instead; that test comes first, so wrapped text gets no
// second "@".
QByteArray EncodeValue(const QString& text) {
    if (text.contains(QChar::Null))
        return escapeIni(QStringLiteral("@String(") + text + QLatin1Char(')'));
    if (text.startsWith(QLatin1Char('@')))
        return escapeIni(QLatin1Char('@') + text);
    return escapeIni(text);
}

// Undoes EncodeValue(). The wrapper takes eight characters in front and one behind, so a wrapped
// text of 3 characters is 12 long and mid(8, 3) takes it out.
std::optional<QString> DecodeValue(const QByteArray& value) {
    std::optional<QString> text = unescapeIni(value);
    if (!text)
        return std::nullopt;
    // Qt's settings reader turns a value that starts with "@" into a serialized Qt object; the
    // writer writes only these two forms.
    if (text->startsWith(QLatin1String("@@")))
        text = text->mid(1);
    else if (text->startsWith(QLatin1String("@String(")) && text->endsWith(QLatin1Char(')')))
        text = text->mid(8, text->size() - 9);
    else if (text->startsWith(QLatin1Char('@')))
        return std::nullopt;
    // Accepts only the writer's own spelling. A needlessly quoted "abc" decodes well but would be
    // written without quotes, and a tab given as \x9 would be written as \t; both are refused.
    if (EncodeValue(*text) != value)
        return std::nullopt;
    return text;
}

// The maps sort sections and keys by their bytes, so equal records give equal files. The reader
// looks entries up by name and does not depend on that order.
QByteArray FormatRecord(const SheetRecord& record) {
    std::map<QByteArray, Section> sections;
    sections[kGeneral][kVersion] = QString::number(RecordStore::kFormatVersion);
    for (int port = 0; port < kPortCount; ++port) {
        const PortMark& mark = record.ports[port];
        Section& section = sections[portSection(port)];
        section[kMarked] = mark.marked ? QStringLiteral("true") : QStringLiteral("false");
        // Whatever date or choices an unmarked port still holds are left out, as readPort()
        // demands.
        if (!mark.marked)
            continue;
        // The same form that readPort() compares with, so the two must change together.
        section[kDate] = mark.date.toUTC().toString(Qt::ISODateWithMs);
        section[kSize] = QString::number(mark.choices.size());
        for (int i = 0; i < mark.choices.size(); ++i) {
            section[choiceKey(i, "option")] = mark.choices[i].Title();
            section[choiceKey(i, "index")] = QString::number(mark.choices[i].index);
            section[choiceKey(i, "entry")] = mark.choices[i].Text();
        }
    }
    QByteArrayList parts;
    for (const auto& [name, section] : sections) {
        QByteArray part = '[' + name + "]\n";
        for (const auto& [key, value] : section)
            part += key + '=' + EncodeValue(value) + '\n';
        parts << part;
    }
    // Each part ends its last line itself, so the joint adds a blank line between sections and the
    // file ends in the single line end that readLines() requires.
    return parts.join('\n');
}

ParsedRecord ParseRecord(const QByteArray& bytes) {
    const ParsedRecord noRecord =
        refusal(ParsedRecord::Outcome::NoRecord,
                QCoreApplication::translate("SheetRecord", "it holds no record of this program"));
    // Tested before readLines(), which would call an empty file damaged for want of a line end.
    if (bytes.isEmpty())
        return noRecord;
    Reading reading;
    if (std::optional<ParsedRecord> refused = readLines(bytes, reading))
        return *refused;
    const auto general = reading.sections.find(kGeneral);
    // A well-formed settings file without a version entry counts as holding no record, not as
    // damaged.
    if (general == reading.sections.end() || !general->second.count(kVersion))
        return noRecord;
    const std::optional<int> version = readCount(general->second.at(kVersion));
    if (!version || *version < 1)
        return noRecord;
    // Comes before the checks for surplus entries and sections, so that a later format which adds
    // some is reported as newer and not as foreign.
    if (*version > RecordStore::kFormatVersion)
        return refusal(ParsedRecord::Outcome::Newer,
                       QCoreApplication::translate(
                           "SheetRecord", "it was written by a newer version of this program "
                                          "(format %1)")
                           .arg(*version));
    if (std::optional<ParsedRecord> refused = unexpectedEntry(reading, kGeneral, {kVersion}))
        return *refused;
    // Runs before the ports are read, so a strange section is reported ahead of a missing or
    // damaged port.
    for (const auto& [name, section] : reading.sections)
        if (name != kGeneral && !isPortSection(name))
            return foreignLine(
                reading.lines.at(name),
                QT_TRANSLATE_NOOP("SheetRecord",
                                  "it holds sections this program never writes (line %1)"));
    ParsedRecord parsed;
    for (int port = 0; port < kPortCount; ++port)
        if (std::optional<ParsedRecord> refused =
                readPort(reading, port, parsed.record.ports[port]))
            return *refused;
    // Set only when every port has been read; each refusal above returns a ParsedRecord of its
    // own.
    parsed.outcome = ParsedRecord::Outcome::Record;
    return parsed;
}

} // namespace sheet
