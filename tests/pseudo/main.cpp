// Writes the pseudo-language catalogue from the shipped ones: every message of the given
// catalogues (their English sources), translated into the pseudo language (pseudotext.h).
//   pseudo-catalogue [--rtf-context CONTEXT]... [--verbatim-context CONTEXT]... OUT.ts IN.ts...
// Messages of an RTF context are pieces of an RTF document. Those of a verbatim context are
// settings rather than texts (a locale's name, a date format) and keep their source, as an
// untranslated message would. Build the .qm with lrelease.
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

#include "tests/pseudo/pseudotext.h"

namespace {

// Merges the messages of several Qt translation catalogues into one list and writes a new
// catalogue whose translations are computed from the sources. Data passes through in three stages:
// every input is parsed into a shared list that drops duplicates, the list is sorted by context,
// and the writer then opens a new context element wherever the name changes. That grouping depends
// on the sort, so the stages can't be reordered. Control characters are decoded on reading and
// encoded again on writing, so both sides must agree on the byte element's form. Existing
// translations in the inputs are skipped.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
};

// An element's text as lupdate writes it: characters XML cannot carry are <byte value="xc"/>.
QString readTsText(QXmlStreamReader& xml) {
    QString text;
    // The reader must stand on the element's start tag. Child elements are consumed whole below,
    // so the first end tag seen here is the element's own. Malformed XML also ends the loop, with
    // the text so far; readCatalogue reports the error.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("byte")) {
                const QStringView value = xml.attributes().value(QLatin1String("value"));
                // The leading x is dropped and the rest read as hexadecimal: "x1b" gives "1b", the
                // character 0x1b.
                text += QChar(value.mid(1).toUShort(nullptr, 16));
            }
            xml.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    return text;
}

// Reverse of readTsText: ordinary characters collect in a run, which is flushed before each
// control character so that text and byte elements keep their order. "a", 0x1b, "b" becomes a,
// then a byte element with the value x1b, then b.
void writeTsText(QXmlStreamWriter& xml, const QString& element, const QString& text) {
    xml.writeStartElement(element);
    QString run;
    for (const QChar c : text) {
        // Tab, line feed and carriage return are the only characters below 0x20 that XML 1.0
        // allows, so they stay in the run.
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\t' && c != u'\r') {
            xml.writeCharacters(run);
            run.clear();
            xml.writeEmptyElement(QStringLiteral("byte"));
            xml.writeAttribute(QStringLiteral("value"),
                               QStringLiteral("x%1").arg(c.unicode(), 0, 16));
        } else {
            run += c;
        }
    }
    xml.writeCharacters(run);
    xml.writeEndElement();
}

void readMessage(QXmlStreamReader& xml, const QString& context, Message& message) {
    message.context = context;
    // Attributes belong to the current start tag, so this has to be read before the loop moves the
    // reader on.
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    // Each branch must consume its child up to the end tag; otherwise the loop would descend into
    // the child or stop before the message is complete.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source"))
            message.source = readTsText(xml);
        else if (xml.name() == QLatin1String("comment"))
            message.comment = readTsText(xml);
        else
            xml.skipCurrentElement();
    }
}

// Appends the messages of `path` that `messages` lacks; false with a reason on stderr when the
// file cannot be read.
bool readCatalogue(const QString& path, QList<Message>& messages, QSet<QString>& seen) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The latest name applies to every message after it, so a context's name has to come
        // before its messages.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            readMessage(xml, context, message);
            // The null separators keep the parts apart: without them, context "ab" with source "c"
            // and context "a" with source "bc" would share a key. For a repeated key the first
            // message read stays, with its numerus flag.
            const QString key =
                message.context + QChar(0) + message.source + QChar(0) + message.comment;
            if (!seen.contains(key))
                messages << message;
            seen.insert(key);
        }
    }
    // A parse error also ends the loop above, so only this check tells a broken file from a
    // finished one. Messages read before the error stay in the list, and the caller must give up
    // on false.
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
        return false;
    }
    return true;
}

// Context names as given on the command line, matched exactly against a message's context.
struct Contexts {
    QStringList rtf;
    QStringList verbatim;
};

void writeMessage(QXmlStreamWriter& xml, const Message& message, const Contexts& contexts) {
    xml.writeStartElement(QStringLiteral("message"));
    if (message.numerus)
        xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
    writeTsText(xml, QStringLiteral("source"), message.source);
    if (!message.comment.isEmpty())
        writeTsText(xml, QStringLiteral("comment"), message.comment);
    const pseudo::Markup markup =
        contexts.rtf.contains(message.context) ? pseudo::Markup::Rtf : pseudo::Markup::Plain;
    // Verbatim is tested first, so a context named in both lists keeps its source unchanged.
    const QString text = contexts.verbatim.contains(message.context)
                             ? message.source
                             : pseudo::PseudoText(message.source, markup);
    if (message.numerus) {
        // English has two forms; the pseudo language follows it.
        xml.writeStartElement(QStringLiteral("translation"));
        writeTsText(xml, QStringLiteral("numerusform"), text);
        writeTsText(xml, QStringLiteral("numerusform"), text);
        xml.writeEndElement();
    } else {
        writeTsText(xml, QStringLiteral("translation"), text);
    }
    xml.writeEndElement();
}

bool writeCatalogue(const QString& path, const QList<Message>& messages, const Contexts& contexts) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an early
    // return or a failed write leaves an existing catalogue as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    QString context;
    // Tells whether a context element is open. Comparing names alone would miss the first message
    // if its context were empty, since `context` starts empty too.
    bool open = false;
    for (const Message& message : messages) {
        if (!open || message.context != context) {
            if (open)
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), message.context);
            context = message.context;
            open = true;
        }
        writeMessage(xml, message, contexts);
    }
    if (open)
        xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The order matters: after a write error the commit is not reached and the output is
    // discarded.
    return !xml.hasError() && file.commit();
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    Contexts contexts;
    // Options are taken in pairs from the front, and the first argument that is neither option
    // ends them. "--rtf-context A OUT.ts IN.ts" leaves OUT.ts and IN.ts; an option without its
    // value leaves too few arguments and gets the usage text.
    while (arguments.size() >= 2 && (arguments.first() == QLatin1String("--rtf-context") ||
                                     arguments.first() == QLatin1String("--verbatim-context"))) {
        QStringList& list =
            arguments.first() == QLatin1String("--rtf-context") ? contexts.rtf : contexts.verbatim;
        list << arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.size() < 2) {
        std::fputs("usage: pseudo-catalogue [--rtf-context CONTEXT]... [--verbatim-context "
                   "CONTEXT]... OUT.ts IN.ts...\n",
                   stderr);
        return 2;
    }
    QList<Message> messages;
    QSet<QString> seen;
    // `seen` is shared by all inputs, so duplicates are dropped across files and an earlier file
    // wins. The output is opened only after every input has been read.
    for (const QString& input : arguments.mid(1)) {
        if (!readCatalogue(input, messages, seen))
            return 1;
    }
    // Messages of one context stay together, in the order the first catalogue has them.
    std::stable_sort(messages.begin(), messages.end(),
                     [&](const Message& a, const Message& b) { return a.context < b.context; });
    return writeCatalogue(arguments.first(), messages, contexts) ? 0 : 1;
}
