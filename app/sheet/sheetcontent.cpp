/*
 * Turns a record, and the page's choices if there are any, into the content of the sheet, and
 * renders that content as plain text and the jumpers as pictures. BuildSheet fills in the date and
 * the ports through rowsFor and differences; the notice and guidance are left empty for the caller
 * to add before SheetText runs. GuidanceChoices picks the one set of choices that guidance should
 * rest on. The functions keep no state between calls.
 */
#include "app/sheet/sheetcontent.h"

#include <QCoreApplication>
#include <QPainter>

#include "app/readableforms.h"
#include "setupctrls/panels/jumperpainting.h"

namespace sheet {

namespace {

constexpr int kPictureGap = 6; // between the two jumpers of the protocol picture

// The jumper as the page draws it for an entry, on white.
QImage drawJumper(const card::DrawnJumper& jumper, int state, int scale) {
    // The jumper is drawn upright and then turned, so UprightSize has to give the size it has
    // before turning.
    TJumperLook look;
    look.Background = tk::clWhite;
    QImage upright;
    SizeBitmap(upright, UprightSize(jumper.size * scale, jumper.orientation));
    // The state is read in two ways: a three-pin jumper takes it as a TJumperState, a two-pin one
    // only as closed or not.
    if (jumper.threePin)
        DrawThreePinUpright(upright, static_cast<TJumperState>(state), look);
    else
        DrawTwoPinUpright(upright, state == card::kJumperClosed, look);
    QImage turned;
    TurnPicture(upright, turned, jumper.orientation);
    return turned;
}

// Rows keep the order of the choices. The jumper text may be empty, and appendRows then leaves its
// line out.
QList<SheetRow> rowsFor(int port, const CardChoices& choices) {
    QList<SheetRow> rows;
    for (const CardChoice& choice : choices)
        rows << SheetRow{choice.option, choice.index, choice.DisplayTitle(), choice.DisplayText(),
                         card::JumperToSet(port, choice.option, choice.index)};
    return rows;
}

// Goes by the recorded choices only: an option the page lacks is passed over, and one found only
// on the page is not mentioned. Indexes are compared, not texts, so a reworded entry is no
// difference. Recorded 1 against 0 on the page gives a line; 1 against 1 gives none.
QStringList differences(const CardChoices& recorded, const CardChoices& page) {
    QStringList out;
    for (const CardChoice& choice : recorded) {
        const CardChoice* now = FindCardChoice(page, choice.option);
        if (now != nullptr && now->index != choice.index)
            //: %1 the option, %2 the entry the page shows, %3 the recorded entry
            out << QCoreApplication::translate("ConfigurationSheet",
                                               "%1: the page shows %2, %3 was recorded")
                       .arg(choice.DisplayTitle(), now->DisplayText(), choice.DisplayText());
    }
    return out;
}

void appendRows(QString& out, const QList<SheetRow>& rows) {
    for (const SheetRow& row : rows) {
        out += row.option + QStringLiteral(": ") + row.entry + QLatin1Char('\n');
        if (!row.jumper.isEmpty())
            //: The jumper to set on the card, by its printed name
            out += QStringLiteral("    ") +
                   QCoreApplication::translate("ConfigurationSheet", "jumper: %1").arg(row.jumper) +
                   QLatin1Char('\n');
    }
}

} // namespace

// A marked port shows its recorded rows, and the page serves only to list differences. An unmarked
// port borrows the page's rows and says so in `fromPage`; without a page it has no rows. The same
// page choices are used for every port.
SheetContent BuildSheet(const SheetRecord& record, const std::optional<CardChoices>& page,
                        const QDateTime& made) {
    SheetContent content;
    content.made = made;
    for (int i = 0; i < kPortCount; ++i) {
        const PortMark& mark = record.ports[i];
        SheetPort& port = content.ports[i];
        // Ports count from 0 in the arrays but from 1 on the sheet and in the call to JumperToSet.
        port.number = i + 1;
        port.marked = mark.marked;
        port.date = mark.date;
        if (mark.marked) {
            port.rows = rowsFor(port.number, mark.choices);
            if (page)
                port.differences = differences(mark.choices, *page);
        } else if (page) {
            port.fromPage = true;
            port.rows = rowsFor(port.number, *page);
        }
    }
    return content;
}

// The latest marked port wins over the page, because it tells what was recorded as set. With no
// marked port the page's choices are used, and with no page either the result is empty.
std::optional<CardChoices> GuidanceChoices(const SheetRecord& record,
                                           const std::optional<CardChoices>& page) {
    // An index into `ports`, not a port number; negative when no port is marked.
    const int latest = record.LatestMarkedPort();
    if (latest >= 0)
        return record.ports[latest].choices;
    return page;
}

QString SheetDate(const QDateTime& date) {
    return ReadableDateTime(date);
}

// The date is read only for a marked port, so an unmarked one may carry an unset date.
QString PortHeading(const SheetPort& port) {
    if (port.marked)
        //: %1 the port's number, %2 the date and time it was recorded
        return QCoreApplication::translate("ConfigurationSheet", "Port %1: set on the card (%2)")
            .arg(port.number)
            .arg(SheetDate(port.date));
    return QCoreApplication::translate("ConfigurationSheet", "Port %1: not yet set")
        .arg(port.number);
}

QString SheetText(const SheetContent& content) {
    //: %1 is the card's name
    QString out = QCoreApplication::translate("ConfigurationSheet", "%1 configuration sheet")
                      .arg(content.cardName) +
                  QLatin1Char('\n');
    //: %1 is the date and time the sheet was made
    out +=
        QCoreApplication::translate("ConfigurationSheet", "Made %1").arg(SheetDate(content.made)) +
        QLatin1Char('\n');
    if (!content.notice.isEmpty())
        out += QLatin1Char('\n') + content.notice + QLatin1Char('\n');
    // Each port starts after a blank line. One that is neither marked nor filled from the page
    // comes out as its heading alone.
    for (const SheetPort& port : content.ports) {
        out += QLatin1Char('\n') + PortHeading(port) + QLatin1Char('\n');
        if (port.fromPage && !port.rows.isEmpty())
            out += QCoreApplication::translate("ConfigurationSheet", "The page's choices now:") +
                   QLatin1Char('\n');
        appendRows(out, port.rows);
        if (!port.differences.isEmpty()) {
            out += QCoreApplication::translate("ConfigurationSheet", "The page now differs:") +
                   QLatin1Char('\n');
            for (const QString& difference : port.differences)
                out += QStringLiteral("    ") + difference + QLatin1Char('\n');
        }
    }
    // Absent guidance and guidance without steps are treated alike, so the heading does not stand
    // over nothing.
    if (content.guidance && !content.guidance->steps.isEmpty())
        out += QLatin1Char('\n') +
               QCoreApplication::translate("ConfigurationSheet",
                                           "After installing the card on Linux") +
               QLatin1Char('\n') + content.guidance->Text();
    return out;
}

// Gives a null image for an index outside the entries or a scale below 1, so callers must allow
// for one.
QImage JumperPicture(card::OptionId option, int index, int scale) {
    if (index < 0 || index >= card::kEntryCount || scale < 1)
        return QImage();
    const card::Option& described = card::Describe(option);
    const card::Entry& entry = described.entries[size_t(index)];
    QList<QImage> pictures;
    int width = 0;
    int height = 0;
    // The pictures are made first because the canvas needs their total width and greatest height.
    for (int j = 0; j < described.drawnCount; ++j) {
        pictures << drawJumper(described.drawn[size_t(j)], entry.drawnStates[size_t(j)], scale);
        width += pictures.last().width();
        height = std::max(height, pictures.last().height());
    }
    // There is one gap fewer than pictures, and it grows with the scale. Pictures 40 and 30 wide
    // at scale 2 need 40 + 30 + 12 = 82, and the second starts at 52.
    width += kPictureGap * scale * int(pictures.size() - 1);
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int x = 0;
    for (const QImage& part : pictures) {
        // Centres lower pictures: one 30 high on a canvas of 50 starts at 10.
        painter.drawImage(x, (height - part.height()) / 2, part);
        x += part.width() + kPictureGap * scale;
    }
    return picture;
}

} // namespace sheet
