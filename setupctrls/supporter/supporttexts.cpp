#include "setupctrls/supporter/supporttexts.h"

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
    if (found)
        return cardName + (series ? QStringLiteral(" Series") : QString()) +
               QStringLiteral(" Settings Program");
    return QStringLiteral("No ") + cardName +
           (series ? QStringLiteral(" Series Card") : QString()) + QStringLiteral(" Found");
}

QByteArray RtfText(const QString& text) {
    QByteArray out;
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        if (ch == u'\\' || ch == u'{' || ch == u'}') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch >= 0x20 && ch < 0x80) {
            out += static_cast<char>(ch);
        } else if (const unsigned char byte = ch >= 0x80 ? cp1252Byte(ch) : 0; byte != 0) {
            out += QByteArray("\\'") + QByteArray::number(byte, 16);
        } else if (ch >= 0x80) {
            // \uN takes a signed 16-bit number; one '?' stands in for readers without Unicode.
            out += "\\u" + QByteArray::number(static_cast<int16_t>(ch)) + '?';
        }
        // control characters are dropped
    }
    return out;
}

QByteArray HelpRtf(const THelpTextValues& v) {
    QByteArray rtf;
    rtf +=
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
        "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
    rtf += kCrLf;
    rtf += "{\\b ";
    rtf += RtfText(v.companyName);
    rtf += " ";
    rtf += RtfText(v.cardName);
    rtf += RtfText(v.seriesWord);
    rtf += " Settings Program}\\par\\par\\fs24";
    rtf += kCrLf;
    rtf += "This program will help you configure the option jumpers and settings associated with "
           "this product. You should have the product in-hand when first using this "
           "program.\\par\\par";
    rtf += kCrLf;
    rtf += "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and "
           "switches.\\par\\par";
    rtf += kCrLf;
    rtf += "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on "
           "standard and optional features of the product family.\\par\\par";
    rtf += kCrLf;
    rtf += "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that "
           "require actually controlling the hardware device. Run this settings program again "
           "once the card is installed. ";
    rtf += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this "
           "program, then perform the {\\cf3 calibration circles}.\\par\\par";
    rtf += kCrLf;
    rtf += "Mouse over the highlight circles to see configuration or information popups for "
           "{\\cf1 setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle "
           "to make its popup remain on-screen. ";
    rtf += "You can have all or as many of these popups onscreen at the same time as you "
           "desire.\\par\\par";
    rtf += kCrLf;
    if (v.multiPort) {
        rtf += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  "
               "the configuration options for each port are handled identically; ";
        rtf += "this program only shows the setup once, but you need to perform this setup for "
               "each group of options on your device.\\par\\par";
        rtf += kCrLf;
    }
    if (v.listsCards) {
        rtf += "To see a list of ";
        rtf += RtfText(v.cardName);
        rtf += " cards installed, click \"Display ";
        rtf += RtfText(v.cardName);
        rtf += " Cards Installed\" under the File menu.\\par\\par";
        rtf += kCrLf;
    }
    rtf += "}";
    return rtf;
}

QString SupportText(const QString& companyName, const QString& callHow) {
    const QString crLf = QString::fromLatin1(kCrLf);
    return QStringLiteral("There are several ways to get technical support. First and fastest "
                          "is to skim the relevant sections of the manual. However, some "
                          "questions require personal assistance, and ") +
           companyName + QStringLiteral(" stands ready to provide that help. You can call us ") +
           callHow + QStringLiteral(" for any of your product questions.") + crLf + crLf +
           QStringLiteral("In order to provide the best and fastest support possible, we ask "
                          "that you be at your computer when you call, and have the ") +
           companyName + QStringLiteral(" product manual and Software Tessaly CD at hand.");
}
