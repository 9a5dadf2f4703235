#include "app/sheet/sheetcontent.h"

#include <QPainter>

#include "setupctrls/panels/jumperpainting.h"

namespace sheet {

namespace {

const QString kProtocol = QStringLiteral("Communication Protocol");
const QString kOutput = QStringLiteral("Output Termination");
const QString kInput = QStringLiteral("Input Termination");
const QString kClock = QStringLiteral("Clock Rate");

constexpr int kEntries = 2;    // every option of this card has two entries
constexpr int kPictureGap = 6; // between the two jumpers of the protocol picture

// One drawn jumper of an option, at its size and orientation on the page. A two-pin jumper is
// closed for the entry `closedFor`; the three-pin one has its shunt left for entry 0 and right
// for entry 1.
struct DrawnJumper {
    bool threePin;
    QSize size;
    TOrientationType orientation;
    int closedFor;
};

QList<DrawnJumper> drawnJumpers(const QString& option) {
    if (option == kProtocol)
        return {{false, {18, 34}, otLeft, 0}, {false, {34, 18}, otUp, 1}};
    if (option == kOutput)
        return {{false, {18, 34}, otLeft, 0}};
    if (option == kInput)
        return {{false, {34, 18}, otUp, 0}};
    if (option == kClock)
        return {{true, {43, 18}, otUp, 0}};
    return {};
}

QImage drawJumper(const DrawnJumper& jumper, int index, int scale) {
    TJumperLook look;
    look.Background = tk::clWhite;
    QImage upright;
    SizeBitmap(upright, UprightSize(jumper.size * scale, jumper.orientation));
    if (jumper.threePin)
        DrawThreePinUpright(upright, index == 0 ? jsLeft : jsRight, look);
    else
        DrawTwoPinUpright(upright, index == jumper.closedFor, look);
    QImage turned;
    TurnPicture(upright, turned, jumper.orientation);
    return turned;
}

QList<SheetRow> rowsFor(int port, const CardChoices& choices) {
    QList<SheetRow> rows;
    for (const CardChoice& choice : choices)
        rows << SheetRow{choice.title, choice.index, choice.text,
                         JumperToSet(port, choice.title, choice.index)};
    return rows;
}

QStringList differences(const CardChoices& recorded, const CardChoices& page) {
    QStringList out;
    for (const CardChoice& choice : recorded) {
        const CardChoice* now = FindCardChoice(page, choice.title);
        if (now != nullptr && now->text != choice.text)
            out << QStringLiteral("%1: the page shows %2, %3 was recorded")
                       .arg(choice.title, now->text, choice.text);
    }
    return out;
}

void appendRows(QString& out, const QList<SheetRow>& rows) {
    for (const SheetRow& row : rows) {
        out += row.option + QStringLiteral(": ") + row.entry + QLatin1Char('\n');
        if (!row.jumper.isEmpty())
            out += QStringLiteral("    jumper: ") + row.jumper + QLatin1Char('\n');
    }
}

} // namespace

SheetContent BuildSheet(const SheetRecord& record, const std::optional<CardChoices>& page,
                        const QDateTime& made) {
    SheetContent content;
    content.made = made;
    for (int i = 0; i < kPortCount; ++i) {
        const PortMark& mark = record.ports[i];
        SheetPort& port = content.ports[i];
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

std::optional<CardChoices> GuidanceChoices(const SheetRecord& record,
                                           const std::optional<CardChoices>& page) {
    const int latest = record.LatestMarkedPort();
    if (latest >= 0)
        return record.ports[latest].choices;
    return page;
}

QString SheetDate(const QDateTime& date) {
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString PortHeading(const SheetPort& port) {
    if (port.marked)
        return QStringLiteral("Port %1: set on the card (%2)")
            .arg(port.number)
            .arg(SheetDate(port.date));
    return QStringLiteral("Port %1: not yet set").arg(port.number);
}

QString SheetText(const SheetContent& content) {
    QString out = content.cardName + QStringLiteral(" configuration sheet\n");
    out += QStringLiteral("Made %1\n").arg(SheetDate(content.made));
    if (!content.notice.isEmpty())
        out += QLatin1Char('\n') + content.notice + QLatin1Char('\n');
    for (const SheetPort& port : content.ports) {
        out += QLatin1Char('\n') + PortHeading(port) + QLatin1Char('\n');
        if (port.fromPage && !port.rows.isEmpty())
            out += QStringLiteral("The page's choices now:\n");
        appendRows(out, port.rows);
        if (!port.differences.isEmpty()) {
            out += QStringLiteral("The page now differs:\n");
            for (const QString& difference : port.differences)
                out += QStringLiteral("    ") + difference + QLatin1Char('\n');
        }
    }
    if (content.guidance && !content.guidance->steps.isEmpty())
        out += QStringLiteral("\nAfter installing the card on Linux\n") + content.guidance->Text();
    return out;
}

QString JumperToSet(int port, const QString& option, int index) {
    if (index < 0 || index >= kEntries)
        return QString();
    if (option == kProtocol) {
        const QString rs485 = port == 1 ? QStringLiteral("RS485-A") : QStringLiteral("RS485-B");
        return index == 0 ? QStringLiteral("%1 fitted, RS422 open").arg(rs485)
                          : QStringLiteral("RS422 fitted, %1 open").arg(rs485);
    }
    if (option == kOutput)
        return index == 0 ? QStringLiteral("LDO fitted") : QStringLiteral("LDO open");
    if (option == kInput)
        return index == 0 ? QStringLiteral("LDI fitted") : QStringLiteral("LDI open");
    if (option == kClock)
        return QStringLiteral("shunt on %1 (one jumper for both ports)")
            .arg(index == 0 ? QStringLiteral("X1") : QStringLiteral("X4"));
    return QString();
}

QImage JumperPicture(const QString& option, int index, int scale) {
    const QList<DrawnJumper> jumpers = drawnJumpers(option);
    if (jumpers.isEmpty() || index < 0 || index >= kEntries || scale < 1)
        return QImage();
    QList<QImage> pictures;
    int width = 0;
    int height = 0;
    for (const DrawnJumper& jumper : jumpers) {
        pictures << drawJumper(jumper, index, scale);
        width += pictures.last().width();
        height = std::max(height, pictures.last().height());
    }
    width += kPictureGap * scale * int(pictures.size() - 1);
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int x = 0;
    for (const QImage& part : pictures) {
        painter.drawImage(x, (height - part.height()) / 2, part);
        x += part.width() + kPictureGap * scale;
    }
    return picture;
}

} // namespace sheet
