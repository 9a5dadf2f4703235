#include "tests/pseudo/pseudotext.h"

#include <QRegularExpression>
#include <QStringList>

namespace pseudo {

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The length of the RTF token at `at` that is not text: a control word with its parameter and
// the one space that ends it, a control symbol (\{, \~, \'hh), or a group's brace. 0 for text.
qsizetype rtfControlLength(const QString& line, qsizetype at) {
    const QChar c = line[at];
    if (c == u'{' || c == u'}')
        return 1;
    if (c != u'\\' || at + 1 >= line.size())
        return 0;
    qsizetype end = at + 1;
    if (line[end] == u'\'')
        return std::min<qsizetype>(4, line.size() - at);
    if (!isAsciiLetter(line[end]))
        return 2;
    while (end < line.size() && isAsciiLetter(line[end]))
        ++end;
    if (end < line.size() && line[end] == u'-')
        ++end;
    while (end < line.size() && line[end].isDigit())
        ++end;
    if (end < line.size() && line[end] == u' ')
        ++end;
    return end - at;
}

// The number of characters a reader sees in `line`.
qsizetype visibleLength(const QString& line, Markup markup) {
    if (markup == Markup::Plain)
        return line.size();
    qsizetype visible = 0;
    for (qsizetype at = 0; at < line.size();) {
        const qsizetype control = rtfControlLength(line, at);
        if (control > 0) {
            // \'hh and the control symbols that stand for a character show one.
            if (line[at] == u'\\' && (line[at + 1] == u'\'' || !isAsciiLetter(line[at + 1])))
                ++visible;
            at += control;
        } else {
            ++visible;
            ++at;
        }
    }
    return visible;
}

// Where the text's trailing spaces begin; in RTF a space that ends a control word is kept.
qsizetype trailingSpaceStart(const QString& line, Markup markup) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].isSpace())
        --end;
    if (markup == Markup::Rtf && end < line.size()) {
        for (qsizetype at = 0; at < end;) {
            const qsizetype control = rtfControlLength(line, at);
            if (control > 0 && at + control > end)
                return at + control;
            at += std::max<qsizetype>(control, 1);
        }
    }
    return end;
}

// True when `core` is nothing but placeholders and spaces ("%2", "%1 %2"): a line a
// translator leaves as it is.
bool onlyPlaceholders(const QString& core) {
    static const QRegularExpression placeholders(QStringLiteral("^(\\s*%L?(\\d+|n))+\\s*$"));
    return placeholders.match(core).hasMatch();
}

QString pseudoLine(const QString& line, Markup markup) {
    qsizetype begin = 0;
    while (begin < line.size() && line[begin].isSpace())
        ++begin;
    const qsizetype end = std::max(begin, trailingSpaceStart(line, markup));
    if (begin == end || onlyPlaceholders(line.mid(begin, end - begin)))
        return line;
    const QString core = line.mid(begin, end - begin);
    const qsizetype fill = (visibleLength(core, markup) * kLengthening + 99) / 100;
    return line.left(begin) + QChar(kPseudoOpen) + core + QString(fill, QChar(kPseudoFill)) +
           QChar(kPseudoClose) + line.mid(end);
}

} // namespace

QString PseudoText(const QString& source, Markup markup) {
    QStringList lines = source.split(u'\n');
    for (QString& line : lines)
        line = pseudoLine(line, markup);
    return lines.join(u'\n');
}

} // namespace pseudo
