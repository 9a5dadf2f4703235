#pragma once

#include <QByteArray>
#include <QString>

// The texts the setup supporter builds from its product values.

// The header line over the card page.
//   found: card name + series word + " Settings Program";
//   not found: "No " + card name + (" Series Card" when series) + " Found".
QString HeaderText(const QString& cardName, bool series, bool found);

struct THelpTextValues {
    QString companyName;
    QString cardName;
    bool series = true; // the card is named as a series ("QX-LINK-2 Series")
    bool multiPort = false;
    bool listsCards = false; // the page lists installed cards from the File menu
};

// The help window's text as RTF (code page 1252). The values are written as RTF text: the
// characters \ { } are escaped, others beyond ASCII become \'hh or \uN.
QByteArray HelpRtf(const THelpTextValues& values);

// One text value as RTF text, see HelpRtf.
QByteArray RtfText(const QString& text);

// The technical-support window's text; lines are broken by CR LF.
QString SupportText(const QString& companyName, const QString& callHow);
