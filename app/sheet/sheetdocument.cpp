/*
 * Renders a SheetContent as HTML in a QTextDocument and paints that document on one page of a
 * paged device. WriteSheetPdf() runs the whole path: it sets up a PDF writer over a memory buffer,
 * PaintSheet() lays out and scales the text, and FillSheetDocument() assembles the HTML from the
 * port and guidance parts. The jumper pictures travel beside the HTML, as document resources that
 * the markup refers to by name. The target file is replaced after the drawing has succeeded.
 */
#include "app/sheet/sheetdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "app/sheet/safefile.h"

namespace sheet {

namespace {

constexpr int kPictureScale = 4;     // the pictures are drawn this much finer than on screen
constexpr qreal kPictureSize = 1.25; // and shown this much larger than on screen
constexpr qreal kMarginMm = 15.0;
constexpr int kTitlePoints = 16;
constexpr int kBodyPoints = 10;

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The name ties an <img> to its resource, so it must be unique within the document. The port is
// part of it because both ports number their rows from 0: port 2's first row gives
// "jumper:port2-0".
QString pictureName(int port, int row) {
    return QStringLiteral("jumper:port%1-%2").arg(port).arg(row);
}

QString portHtml(QTextDocument& document, const SheetPort& port) {
    QString html = QStringLiteral("<h2>%1</h2>").arg(escaped(PortHeading(port)));
    // A port without rows ends here, with no table and no list of differences.
    if (port.rows.isEmpty())
        return html + QStringLiteral("<p>%1</p>")
                          .arg(QCoreApplication::translate("ConfigurationSheet",
                                                           "Nothing recorded for this port yet."));
    if (port.fromPage)
        html += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate("ConfigurationSheet",
                                                     "Not yet recorded: the page's choices now."));
    //: The sheet's table: column headings
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"
                           "<tr><th align=\"left\">%1</th><th align=\"left\">%2</th>"
                           "<th align=\"left\">%3</th><th>%4</th></tr>")
                .arg(escaped(QCoreApplication::translate("ConfigurationSheet", "Option")),
                     escaped(QCoreApplication::translate("ConfigurationSheet", "Choice")),
                     escaped(QCoreApplication::translate("ConfigurationSheet", "Jumper to set")),
                     escaped(QCoreApplication::translate("ConfigurationSheet", "As set")));
    for (int i = 0; i < port.rows.size(); ++i) {
        const SheetRow& row = port.rows[i];
        QString picture;
        const QImage image = JumperPicture(row.id, row.index, kPictureScale);
        // With an index outside the option's list there is no picture: the cell stays empty and
        // the row is still written.
        if (!image.isNull()) {
            const QString name = pictureName(port.number, i);
            // The resource is added under the same name as the src below, and before
            // FillSheetDocument() hands over the HTML, so that the layout finds the picture.
            document.addResource(QTextDocument::ImageResource, QUrl(name), image);
            // Sizes in a document are screen pixels; the layout turns them into the device's.
            const qreal toScreen = kPictureSize / kPictureScale;
            // With the constants above the factor is 1.25 / 4 = 0.3125: a picture 80 pixels wide
            // on screen is drawn 320 wide and shown 100 wide, which leaves spare pixels for a
            // sharp print.
            picture = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                          .arg(name)
                          .arg(qRound(image.width() * toScreen))
                          .arg(qRound(image.height() * toScreen));
        }
        // The four texts go in with a single arg() call, so a "%1" inside an entry is not taken
        // for a placeholder. The picture is markup already and must not be escaped.
        html += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td><td>%3</td>"
                               "<td align=\"center\">%4</td></tr>")
                    .arg(escaped(row.option), escaped(row.entry), escaped(row.jumper), picture);
    }
    html += QStringLiteral("</table>");
    if (!port.differences.isEmpty()) {
        html += QStringLiteral("<p>%1</p><ul>")
                    .arg(escaped(QCoreApplication::translate("ConfigurationSheet",
                                                             "The page now differs:")));
        for (const QString& difference : port.differences)
            html += QStringLiteral("<li>%1</li>").arg(escaped(difference));
        html += QStringLiteral("</ul>");
    }
    return html;
}

QString guidanceHtml(const linuxports::Guidance& guidance) {
    QString html = QStringLiteral("<h2>%1</h2><ol>")
                       .arg(escaped(QCoreApplication::translate(
                           "ConfigurationSheet", "After installing the card on Linux")));
    for (const linuxports::GuidanceStep& step : guidance.steps) {
        //: A step's title, marked as a warning
        html +=
            QStringLiteral("<li><b>%1</b>")
                .arg(escaped(step.kind == linuxports::GuidanceStep::Kind::Warning
                                 ? QCoreApplication::translate("ConfigurationSheet", "Warning: %1")
                                       .arg(step.title)
                                 : step.title));
        // Each line of the step's text becomes a line of the list item; blank lines are dropped.
        for (const QString& line : step.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            html += QStringLiteral("<br>") + escaped(line);
        for (const QString& command : step.commands)
            html += QStringLiteral("<br><code>$ %1</code>").arg(escaped(command));
        html += QStringLiteral("</li>");
    }
    return html + QStringLiteral("</ol>");
}

} // namespace

// Letter is chosen for the US imperial system alone; a locale with UK imperial units gets A4.
QPageSize DefaultPageSize() {
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

void FillSheetDocument(QTextDocument& document, const SheetContent& content) {
    QFont font = document.defaultFont();
    font.setPointSize(kBodyPoints);
    // Without ligatures, so that "fi" in a PDF is two letters that a search or a copy finds.
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    // The style sheet applies to HTML set after it, so it must come before setHtml().
    document.setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: %1pt; } h2 { font-size: %2pt; margin-top: 12px; }")
            .arg(kTitlePoints)
            .arg(kBodyPoints + 2));
    QString html =
        QStringLiteral("<h1>%1</h1><p>%2</p>")
            .arg(escaped(QCoreApplication::translate("ConfigurationSheet", "%1 configuration sheet")
                             .arg(content.cardName)),
                 escaped(QCoreApplication::translate("ConfigurationSheet", "Made %1")
                             .arg(SheetDate(content.made))));
    if (!content.notice.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p>").arg(escaped(content.notice));
    for (const SheetPort& port : content.ports)
        html += portHtml(document, port);
    if (content.guidance && !content.guidance->steps.isEmpty())
        html += guidanceHtml(*content.guidance);
    // This comes last because portHtml() has to add the pictures to the document while the HTML is
    // being put together.
    document.setHtml(html);
}

bool PaintSheet(const SheetContent& content, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QTextDocument document;
    // Set before the document is filled and measured, so that font and picture sizes are worked
    // out at the device's resolution and the height compared with the page below is in the
    // device's units.
    document.documentLayout()->setPaintDevice(&device);
    FillSheetDocument(document, content);
    const QSizeF page(device.width(), device.height());
    // Lay the text out over the page's width; when it runs longer than the page, widen the
    // layout and shrink the painting by the same factor until it fits.
    qreal fit = 1.0;
    document.setTextWidth(page.width());
    // Text 1250 high on a page 1000 high gives fit 0.8 and a layout 1.25 pages wide. If the wider
    // lines bring the height to 1100, it paints 880 high and the loop ends. A further pass runs
    // when the new layout is still too tall; std::min keeps fit from growing again.
    for (int attempt = 0; attempt < 3 && document.size().height() * fit > page.height();
         ++attempt) {
        fit = std::min(fit, page.height() / document.size().height());
        document.setTextWidth(page.width() / fit);
    }
    // Scaling by fit brings the widened layout back to the page's width: 1.25 pages times 0.8 is
    // one page.
    painter.scale(fit, fit);
    document.drawContents(&painter);
    return painter.end();
}

QString WriteSheetPdf(const SheetContent& content, const QString& path, const QPageSize& pageSize) {
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return buffer.errorString();
    QPdfWriter writer(&buffer);
    // Page size and margins come before the painting, because PaintSheet() takes its width and
    // height from the device.
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                          QPageLayout::Millimeter);
    writer.setTitle(QCoreApplication::translate("ConfigurationSheet", "%1 configuration sheet")
                        .arg(content.cardName));
    writer.setCreator(QStringLiteral("qx-link-2-settings"));
    // The drawing goes to the buffer, so a failure here leaves the file at the path untouched.
    if (!PaintSheet(content, writer))
        return QCoreApplication::translate("ConfigurationSheet", "the PDF could not be drawn");
    FileOps files;
    // The buffer holds the complete PDF by now, because PaintSheet() has ended its painter. The
    // text from ReplaceFile() is passed on as the result.
    return ReplaceFile(files, path, buffer.data());
}

} // namespace sheet
