#include "setupctrls/supporter/supporttexts.h"

#include <QCoreApplication>

#include "toolkit/cp1252.h"

namespace {

constexpr char kCrLf[] = "\r\n";

// Byte of code page 1252 for `ch`, or 0 when the code page lacks it.
unsigned char cp1252Byte(char16_t ch) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (tk::Cp1252ToUnicode(static_cast<unsigned char>(byte)) == ch)
            return static_cast<unsigned char>(byte);
    }
    return 0;
}

} // namespace

QString HeaderText(const QString& cardName, bool series, bool found) {
    //: The header line over the card page (Tahoma, one line across the window); %1 the card's name
    if (found)
        return series
                   ? QCoreApplication::translate("HeaderText", "%1 Series Settings Program")
                         .arg(cardName)
                   : QCoreApplication::translate("HeaderText", "%1 Settings Program").arg(cardName);
    //: The header line when the driver finds no card; %1 the card's name
    return series
               ? QCoreApplication::translate("HeaderText", "No %1 Series Card Found").arg(cardName)
               : QCoreApplication::translate("HeaderText", "No %1 Found").arg(cardName);
}

namespace {

// One character beyond ASCII as RTF text; nothing for a control character.
QByteArray rtfChar(char16_t ch) {
    if (ch >= 0x20 && ch < 0x80)
        return QByteArray(1, static_cast<char>(ch));
    if (const unsigned char byte = ch >= 0x80 ? cp1252Byte(ch) : 0; byte != 0)
        return QByteArray("\\'") + QByteArray::number(byte, 16);
    if (ch >=
        0x80) // \uN takes a signed 16-bit number; one '?' stands in for readers without Unicode.
        return "\\u" + QByteArray::number(static_cast<int16_t>(ch)) + '?';
    return {};
}

// A translated piece of the help document: RTF whose control words, groups and escapes are
// kept as they are; only the characters beyond ASCII are written as \'hh or \uN.
QByteArray rtfPiece(const QString& rtf) {
    QByteArray out;
    for (const QChar qc : rtf)
        out += rtfChar(qc.unicode());
    return out;
}

// A value for a piece's placeholder, written as RTF text.
QString rtfValue(const QString& text) {
    return QString::fromLatin1(RtfText(text));
}

} // namespace

QByteArray RtfText(const QString& text) {
    QByteArray out;
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        if (ch == u'\\' || ch == u'{' || ch == u'}') {
            out += '\\';
            out += static_cast<char>(ch);
        } else {
            out += rtfChar(ch);
        }
    }
    return out;
}

// Each paragraph is one message of the catalogue (context "HelpText"), written as RTF: a
// translation keeps its groups ({\cf1 ...}), control words (\b, \fs24, \cf1, \emdash) and
// placeholders, so that every language's document has the same formatting.
QByteArray HelpRtf(const THelpTextValues& v) {
    const auto piece = [](const char* source) {
        return rtfPiece(QCoreApplication::translate("HelpText", source));
    };
    QByteArray rtf;
    rtf +=
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
        "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
    rtf += kCrLf;
    rtf += "{\\b ";
    QString title;
    if (v.series)
        //: The help's title. %1 the company, %2 the card's name (a series of cards).
        title = QCoreApplication::translate("HelpText", "%1 %2 Series Settings Program");
    else
        //: The help's title. %1 the company, %2 the card's name.
        title = QCoreApplication::translate("HelpText", "%1 %2 Settings Program");
    rtf += rtfPiece(title.arg(rtfValue(v.companyName), rtfValue(v.cardName)));
    rtf += "}\\par\\par\\fs24";
    rtf += kCrLf;
    rtf += piece(QT_TRANSLATE_NOOP("HelpText",
                                   "This program will help you configure the option jumpers and "
                                   "settings associated with this product. You should have the "
                                   "product in-hand when first using this program."));
    rtf += "\\par\\par";
    rtf += kCrLf;
    //: RTF: keep the group in braces and its control words as they stand (backslash-cf1,
    //: backslash-fs24, backslash-b: the words in yellow, bold).
    rtf += piece(QT_TRANSLATE_NOOP("HelpText",
                                   "{\\cf1\\fs24\\b Yellow circles} provide information on "
                                   "configuring jumpers and switches."));
    rtf += "\\par\\par";
    rtf += kCrLf;
    //: RTF: keep the group in braces and its control words as they stand (backslash-cf2,
    //: backslash-fs24, backslash-b: the words in blue, bold).
    rtf += piece(QT_TRANSLATE_NOOP("HelpText",
                                   "{\\cf2\\fs24\\b Blue circles} are informational only. They "
                                   "provide information on standard and optional features of the "
                                   "product family."));
    rtf += "\\par\\par";
    rtf += kCrLf;
    //: RTF: keep the three groups in braces and their control words as they stand (the first
    //: with backslash-cf3, backslash-fs24, backslash-b: words in red, bold; then backslash-cf1:
    //: yellow; backslash-cf3: red).
    rtf += piece(QT_TRANSLATE_NOOP(
        "HelpText",
        "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require "
        "actually controlling the hardware device. Run this settings program again once the card "
        "is installed. Repeat the {\\cf1 setup circles} (using the same settings) to configure "
        "this program, then perform the {\\cf3 calibration circles}."));
    rtf += "\\par\\par";
    rtf += kCrLf;
    //: RTF: keep the three groups in braces and their control words as they stand
    //: (backslash-cf1, backslash-cf2, backslash-cf3: words in yellow, blue, red).
    rtf += piece(QT_TRANSLATE_NOOP(
        "HelpText",
        "Mouse over the highlight circles to see configuration or information popups for "
        "{\\cf1 setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to "
        "make its popup remain on-screen. You can have all or as many of these popups onscreen at "
        "the same time as you desire."));
    rtf += "\\par\\par";
    rtf += kCrLf;
    if (v.multiPort) {
        //: RTF: keep the group in braces and its control words as they stand (backslash-fs32,
        //: backslash-b: a large bold word), and backslash-emdash (a long dash; the space after
        //: it belongs to the control word, the next one is the text's).
        rtf += piece(QT_TRANSLATE_NOOP(
            "HelpText",
            "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
            "configuration options for each port are handled identically; this program only shows "
            "the setup once, but you need to perform this setup for each group of options on your "
            "device."));
        rtf += "\\par\\par";
        rtf += kCrLf;
    }
    if (v.listsCards) {
        //: %1 is the card's name. The quoted words are the File menu's entry: write them as that
        //: entry's translation reads, without its "&".
        rtf += rtfPiece(QCoreApplication::translate(
                            "HelpText", "To see a list of %1 cards installed, click \"Display %1 "
                                        "Cards Installed\" under the File menu.")
                            .arg(rtfValue(v.cardName)));
        rtf += "\\par\\par";
        rtf += kCrLf;
    }
    rtf += "}";
    return rtf;
}

QString SupportText(const QString& companyName, const QString& callHow) {
    const QString crLf = QString::fromLatin1(kCrLf);
    //: The technical-support window, first paragraph. %1 the company's name, %2 when and where
    //: to call (from the page's layout: "weekdays from 8:00 a.m. ... at (555) 013-2400").
    return QCoreApplication::translate(
               "SupportText",
               "There are several ways to get technical support. First and fastest is to skim the "
               "relevant sections of the manual. However, some questions require personal "
               "assistance, and %1 stands ready to provide that help. You can call us %2 for any "
               "of your product questions.")
               .arg(companyName, callHow) +
           crLf + crLf +
           //: The technical-support window, second paragraph; %1 the company's name
           QCoreApplication::translate(
               "SupportText",
               "In order to provide the best and fastest support possible, we ask that you be at "
               "your computer when you call, and have the %1 product manual and Software Tessaly "
               "CD at hand.")
               .arg(companyName);
}
