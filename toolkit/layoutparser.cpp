/*
 * Turns the text form of a layout into a tree of LayoutNode values, or into one error message with
 * a line number. Parser splits the text into lines, and nextLine hands them out trimmed, without
 * blanks and comments. parseComponent calls itself for nested components and passes other lines to
 * parseProperty, which leaves the value to parseValue or, for a list spread over several lines, to
 * parseListLines. These methods share one line cursor, m_index, so each must consume exactly the
 * lines of its own construct. A false result travels up to Run, which reports the message left in
 * m_error.
 */
#include "toolkit/layoutparser.h"

namespace tk {

namespace {

// Layout text is read without regular expressions: the few shapes a line can take are scanned
// by hand, which keeps the pattern engine out of the program's start.

bool isIdentifierStart(QChar c) {
    // Compared by ASCII range, not with QChar::isLetter, which would also accept accented and
    // non-Latin letters.
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_');
}

bool isIdentifierPart(QChar c) {
    return isIdentifierStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// ASCII white space: space, tab, line feed, vertical tab, form feed, carriage return.
bool isAsciiSpace(QChar c) {
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

// A cursor over one line.
class LineScanner {
public:
    explicit LineScanner(const QString& text) : m_text(text) {}

    // The identifier ([A-Za-z_][A-Za-z0-9_]*) at the cursor, moving past it; empty when the
    // cursor is not at one.
    QString identifier() {
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && isIdentifierStart(m_text[m_pos])) {
            ++m_pos;
            while (m_pos < m_text.size() && isIdentifierPart(m_text[m_pos]))
                ++m_pos;
        }
        return m_text.mid(start, m_pos - start);
    }

    void skipSpace() {
        while (m_pos < m_text.size() && isAsciiSpace(m_text[m_pos]))
            ++m_pos;
    }

    // Moves past `c` when the cursor is at it.
    bool take(QChar c) {
        if (m_pos >= m_text.size() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }

    bool atEnd() const { return m_pos == m_text.size(); }
    QString rest() const { return m_text.mid(m_pos); }

private:
    // Held by reference, so the scanned string must outlive the scanner and stay unchanged while
    // it is in use.
    const QString& m_text;
    qsizetype m_pos = 0;
};

// The whole text must be one identifier: for "ak Left" the scan stops at the space, atEnd() is
// false and the text is refused.
bool isIdentifier(const QString& text) {
    LineScanner scanner(text);
    return !scanner.identifier().isEmpty() && scanner.atEnd();
}

class Parser {
public:
    explicit Parser(const QString& text) : m_lines(text.split(QLatin1Char('\n'))) {}

    LayoutParseResult Run() {
        LayoutParseResult result;
        QString line;
        if (!nextLine(line))
            return fail(QStringLiteral("the layout is empty"));
        if (!parseComponent(line, result.root))
            return fail(m_error);
        if (nextLine(line))
            return fail(QStringLiteral("text after the root component"));
        return result;
    }

private:
    // Builds a fresh result, so a partly filled tree never reaches the caller together with an
    // error.
    LayoutParseResult fail(const QString& message) {
        LayoutParseResult result;
        result.error = QStringLiteral("line %1: %2").arg(m_index).arg(message);
        return result;
    }

    bool error(const QString& message) {
        m_error = message;
        return false;
    }

    // The next line that is neither blank nor a comment, trimmed.
    bool nextLine(QString& line) {
        while (m_index < m_lines.size()) {
            // m_index steps past the line as it is read, so afterwards it is the one-based number
            // of the line returned: reading m_lines[0] leaves 1. Error messages and the stored
            // line fields rely on this. Trimming also removes the carriage return that a CRLF file
            // leaves after the split.
            line = m_lines[m_index++].trimmed();
            if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                return true;
        }
        return false;
    }

    // Takes the header line already read, then consumes lines up to and including the matching
    // "}". Spaces between the header's parts are optional, so "A:B{" is accepted as well.
    bool parseComponent(const QString& header, LayoutNode& node) {
        // Name: Class {
        LineScanner scanner(header);
        node.name = scanner.identifier();
        scanner.skipSpace();
        const bool colon = scanner.take(QLatin1Char(':'));
        scanner.skipSpace();
        node.className = scanner.identifier();
        scanner.skipSpace();
        if (node.name.isEmpty() || !colon || node.className.isEmpty() ||
            !scanner.take(QLatin1Char('{')) || !scanner.atEnd())
            return error(QStringLiteral("expected 'Name: Class {'"));
        // Must be stored before the body is read, because nextLine moves m_index on.
        node.line = m_index;
        QString line;
        while (nextLine(line)) {
            if (line == QLatin1String("}"))
                return true;
            // An opening brace at the end of the line is what marks a child, so this test comes
            // before parseProperty. A set value must therefore close on its own line: "Anchors =
            // {" is read as a component header and refused.
            if (line.endsWith(QLatin1Char('{'))) {
                LayoutNode child;
                if (!parseComponent(line, child))
                    return false;
                node.children.append(std::move(child));
            } else if (!parseProperty(line, node)) {
                return false;
            }
        }
        return error(QStringLiteral("component %1 is not closed with '}'").arg(node.name));
    }

    bool parseProperty(const QString& line, LayoutNode& node) {
        // Property = value
        LineScanner scanner(line);
        LayoutProperty property;
        property.name = scanner.identifier();
        scanner.skipSpace();
        const bool equals = scanner.take(QLatin1Char('='));
        scanner.skipSpace();
        if (property.name.isEmpty() || !equals || scanner.atEnd())
            return error(QStringLiteral("expected 'Property = value'"));
        // Taken before the value is parsed, so a list over several lines is recorded at the line
        // that names the property, not at its closing bracket.
        property.line = m_index;
        const QString text = scanner.rest().trimmed();
        // Only a bracket with nothing after it opens the form with one string per line. A list
        // with text after the bracket must also end on this line and goes to parseValue.
        if (text == QLatin1String("[")) {
            QStringList list;
            if (!parseListLines(list))
                return false;
            property.value = list;
        } else if (!parseValue(text, property.value)) {
            return false;
        }
        node.properties.append(std::move(property));
        return true;
    }

    bool parseListLines(QStringList& list) {
        QString line;
        while (nextLine(line)) {
            if (line == QLatin1String("]"))
                return true;
            // The comma between items is optional here. One inside the quotes is kept, since such
            // a line ends with the quote: "a", loses its last character, while "a," stays whole.
            // Blank lines never arrive here, so an empty item has to be written as "".
            if (line.endsWith(QLatin1Char(',')))
                line.chop(1);
            QString item;
            int end = 0;
            if (!parseString(line, 0, item, end) || end != line.size())
                return error(QStringLiteral("expected one quoted string per line of the list"));
            list.append(item);
        }
        return error(QStringLiteral("list is not closed with ']'"));
    }

    bool parseValue(const QString& text, LayoutValue& value) {
        // The first character decides, and quotes are tested first, so "{a}" within quotes stays a
        // string. Requiring the string to end where the text ends refuses anything after the
        // closing quote.
        if (text.startsWith(QLatin1Char('"'))) {
            QString s;
            int end = 0;
            if (!parseString(text, 0, s, end) || end != text.size())
                return error(QStringLiteral("malformed string"));
            value = s;
            return true;
        }
        if (text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}'))) {
            LayoutSet set;
            const QString inner = text.mid(1, text.size() - 2).trimmed();
            // Empty braces give an empty set. Without this test the split would yield one empty
            // part, which isIdentifier refuses, just as it refuses the part after the comma in
            // {akLeft,}.
            if (!inner.isEmpty()) {
                for (const QString& part : inner.split(QLatin1Char(','))) {
                    const QString name = part.trimmed();
                    if (!isIdentifier(name))
                        return error(QStringLiteral("malformed set member '%1'").arg(name));
                    set.names.append(name);
                }
            }
            value = set;
            return true;
        }
        if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))) {
            QStringList list;
            int pos = 1;
            const int end = text.size() - 1;
            // Each round reads one string and an optional comma. In ["a", "b"] end is 9: the first
            // string moves pos from 1 to 4, the comma and space bring it to 6, and the second
            // string to 9, which ends the loop. Empty brackets give an empty list, and a comma
            // after the last string is accepted.
            while (true) {
                while (pos < end && text[pos].isSpace())
                    ++pos;
                if (pos >= end)
                    break;
                QString item;
                if (!parseString(text, pos, item, pos))
                    return error(QStringLiteral("malformed list"));
                list.append(item);
                while (pos < end && text[pos].isSpace())
                    ++pos;
                if (pos < end && text[pos] == QLatin1Char(','))
                    ++pos;
                else if (pos < end)
                    return error(QStringLiteral("malformed list"));
            }
            value = list;
            return true;
        }
        if (isIdentifier(text)) {
            value = LayoutIdentifier{text};
            return true;
        }
        bool ok = false;
        // Base 0 lets the prefix choose the base, as in C: 0x10 is 16, -5 is decimal and 010 is
        // octal 8. A number that does not fit in 64 bits clears ok and is refused like any other
        // unreadable text.
        const qint64 number = text.toLongLong(&ok, 0);
        if (!ok)
            return error(QStringLiteral("unreadable value '%1'").arg(text));
        value = number;
        return true;
    }

    // A double-quoted string starting at `start`; `end` is the index after the closing quote.
    static bool parseString(const QString& text, int start, QString& out, int& end) {
        if (start >= text.size() || text[start] != QLatin1Char('"'))
            return false;
        out.clear();
        for (int i = start + 1; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('"')) {
                end = i + 1;
                return true;
            }
            // The escaped character is consumed together with its backslash, so an escaped quote
            // does not end the string: "a\"b" yields a"b. An unknown escape, or a backslash at the
            // end of the text, fails the whole string. On failure `end` is left untouched, while
            // `out` may hold a part.
            if (c == QLatin1Char('\\')) {
                if (++i >= text.size())
                    return false;
                const QChar e = text[i];
                if (e == QLatin1Char('n'))
                    out.append(QLatin1Char('\n'));
                else if (e == QLatin1Char('"') || e == QLatin1Char('\\'))
                    out.append(e);
                else
                    return false;
            } else {
                out.append(c);
            }
        }
        return false;
    }

    QStringList m_lines;
    // Index of the next line to read.
    int m_index = 0;
    QString m_error;
};

} // namespace

LayoutParseResult ParseLayout(const QString& text) {
    return Parser(text).Run();
}

} // namespace tk
