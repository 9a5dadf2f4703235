#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "app/cardchoices.h"
#include "app/ports/installguidance.h"
#include "app/sheet/sheetrecord.h"

// What a configuration sheet says, apart from how it is shown: the window, the printed page
// and the plain text all take it from here.
namespace sheet {

// The card the sheet is for.
inline constexpr const char* kCardName = "QX-LINK-2";

// One option of a port: the entry and the jumper to set for it on the card.
struct SheetRow {
    card::OptionId id = card::OptionId::Protocol;
    int index = -1;
    QString option; // the option's title and the entry's text, as the page shows them
    QString entry;
    QString jumper; // what to do on the card, by the jumper's silkscreen name
};

struct SheetPort {
    int number = 1;          // 1: the upper connector, 2: the lower
    bool marked = false;     // set on the card
    QDateTime date;          // when it was marked (UTC)
    bool fromPage = false;   // the rows are the page's choices now, not a recorded snapshot
    QList<SheetRow> rows;    // empty when nothing is known for the port
    QStringList differences; // a marked port: each option the page now shows otherwise
};

struct SheetContent {
    QString cardName = QString::fromLatin1(kCardName);
    QDateTime made; // when the sheet was made (local time)
    std::array<SheetPort, kPortCount> ports;
    QString notice;                               // a problem with the record, for the user to see
    std::optional<linuxports::Guidance> guidance; // the steps after installing, when known
};

// The sheet for a record. `page` holds the page's choices now (nothing on the command line):
// an unmarked port shows them as what to set, and a marked port lists where they differ from
// its snapshot.
SheetContent BuildSheet(const SheetRecord& record, const std::optional<CardChoices>& page,
                        const QDateTime& made);

// The choices the steps after installing are for: the latest snapshot, else the page's.
std::optional<CardChoices> GuidanceChoices(const SheetRecord& record,
                                           const std::optional<CardChoices>& page);

// "Port N: set on the card (DATE)" or "Port N: not yet set".
QString PortHeading(const SheetPort& port);
// A date as the sheet writes it, in local time.
QString SheetDate(const QDateTime& date);

// The sheet as plain text: a marked port's heading is followed by one "Option: entry" line per
// option.
QString SheetText(const SheetContent& content);

// The jumper drawn as it must be set for the entry, `scale` times the page's drawing size; a
// null image for an index outside the option's list.
QImage JumperPicture(card::OptionId option, int index, int scale = 1);

} // namespace sheet
