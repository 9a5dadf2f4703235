/*
 * Shows the configuration sheet in a dialog and carries out its actions. The dialog keeps no copy
 * of the sheet: Content() builds it anew from the record store and the page's current choices, and
 * Update() writes it into the widgets. Marking and clearing change the store and then call
 * Update(); restoring changes the page, whose changes come back through WatchCardChoices(). PDF,
 * printing and copying take a fresh Content() with the guidance added. The menu entry at the end
 * creates the store and shares it with the dialog it opens.
 */
#include "app/sheet/sheetform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/mainform.h"
#include "app/sheet/sheetdocument.h"
#include "app/sheet/sheetguidance.h"
#include "app/sheet/sheetprinting.h"

namespace {

constexpr int kPictureScale = 1;
constexpr int kRowSpacing = 6;
// Indexed from 0, while the texts count from 1. The macro just marks the strings for translation;
// tr() in BuildPort() looks them up, so the context given here must stay the class's name.
const char* const kPortNames[sheet::kPortCount] = {
    QT_TRANSLATE_NOOP("TConfigurationSheetForm", "Port 1 (upper connector)"),
    QT_TRANSLATE_NOOP("TConfigurationSheetForm", "Port 2 (lower connector)")};
// The ampersand before the digit makes Alt+1 and Alt+2 toggle the two boxes.
const char* const kCheckCaptions[sheet::kPortCount] = {
    QT_TRANSLATE_NOOP("TConfigurationSheetForm", "Port &1 set on the card"),
    QT_TRANSLATE_NOOP("TConfigurationSheetForm", "Port &2 set on the card")};

// Empties the layout by taking its first item until none is left. A layout does not own its
// widgets, so the widget is deleted along with the item; otherwise the old labels would stay
// visible in the box.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

TConfigurationSheetForm::TConfigurationSheetForm(TMainForm& page,
                                                 std::shared_ptr<sheet::RecordStore> store,
                                                 QWidget* parent)
    : QDialog(parent), m_page(page), m_store(std::move(store)) {
    setObjectName(QStringLiteral("ConfigurationSheetForm"));
    setWindowTitle(tr("Configuration sheet"));

    m_notice = new QLabel(this);
    m_notice->setWordWrap(true);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* ports = new QHBoxLayout;
    for (int port = 0; port < sheet::kPortCount; ++port)
        ports->addWidget(BuildPort(port));

    m_restore = new QPushButton(tr("&Restore recorded choices"), this);
    m_clear = new QPushButton(tr("&Clear marks"), this);
    m_pdf = new QPushButton(tr("Save as P&DF…"), this);
    m_print = new QPushButton(tr("&Print…"), this);
    m_copy = new QPushButton(tr("Cop&y as text"), this);
    m_close = new QPushButton(tr("Close"), this);
    auto* buttons = new QHBoxLayout;
    // Buttons in a dialog are auto-default at first. Turning that off for these keeps Enter from
    // restoring or clearing by accident and leaves Close as the default button.
    for (QPushButton* button : {m_restore, m_clear, m_pdf, m_print, m_copy}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
    layout->addLayout(ports);
    layout->addLayout(buttons);

    connect(m_restore, &QPushButton::clicked, this, [this] { RestoreRecordedChoices(); });
    connect(m_clear, &QPushButton::clicked, this, [this] { ClearMarks(); });
    connect(m_pdf, &QPushButton::clicked, this, [this] { AskAndSavePdf(); });
    connect(m_print, &QPushButton::clicked, this, [this] { Print(); });
    connect(m_copy, &QPushButton::clicked, this, [this] { CopyAsText(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // The watch and the first Update() come last, because Update() writes to the notice, both port
    // boxes and the buttons, which must exist by then.
    WatchCardChoices(m_page, this, [this] { Update(); });
    Update();
}

QWidget* TConfigurationSheetForm::BuildPort(int port) {
    auto* box = new QGroupBox(tr(kPortNames[port]), this);
    PortView& view = m_ports[port];
    view.check = new QCheckBox(tr(kCheckCaptions[port]), box);
    view.status = new QLabel(box);
    view.rows = new QGridLayout;
    view.rows->setVerticalSpacing(kRowSpacing);
    view.differences = new QLabel(box);
    view.differences->setWordWrap(true);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(view.check);
    layout->addWidget(view.status);
    layout->addLayout(view.rows);
    layout->addWidget(view.differences);
    layout->addStretch();
    // A click by the user arrives here as a toggle and goes on to SetMarked(). Update() blocks the
    // signal when it sets the box itself.
    connect(view.check, &QCheckBox::toggled, this,
            [this, port](bool checked) { SetMarked(port, checked); });
    return box;
}

sheet::SheetContent TConfigurationSheetForm::Content(bool withGuidance) const {
    const CardChoices page = ReadShownCardChoices(m_page);
    sheet::SheetContent content =
        sheet::BuildSheet(m_store->Record(), page, QDateTime::currentDateTime());
    content.notice = m_store->Problem();
    // Joins the messages with a space, so that a problem with the record, a change from elsewhere
    // and a failed save can stand together in the one notice.
    const auto add = [&content](const QString& text) {
        content.notice += (content.notice.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    };
    if (m_store->ChangedElsewhere())
        add(tr("The record was changed by another instance of this program; the "
               "sheet shows it as saved now."));
    if (!m_store->SaveError().isEmpty())
        add(tr("The marks could not be saved: %1.").arg(m_store->SaveError()));
    // The guidance scans the machine's serial ports on each call. Update() leaves it out, as the
    // window does not show it and refreshes at every change of the page.
    if (withGuidance)
        content.guidance = sheet::SheetGuidance(m_store->Record(), page);
    return content;
}

void TConfigurationSheetForm::Update() {
    const sheet::SheetContent content = Content(false);
    m_notice->setText(content.notice);
    m_notice->setVisible(!content.notice.isEmpty());
    for (int port = 0; port < sheet::kPortCount; ++port) {
        const sheet::SheetPort& shown = content.ports[port];
        PortView& view = m_ports[port];
        {
            // Without the blocker, setChecked() would emit toggled and enter SetMarked() in the
            // middle of the refresh. The box follows the store, whatever the user's click had set
            // it to.
            const QSignalBlocker blocker(view.check);
            view.check->setChecked(shown.marked);
        }
        view.status->setText(
            shown.marked
                ? tr("Set on the card %1, with these choices:").arg(sheet::SheetDate(shown.date))
                : tr("Not yet set. The page's choices now:"));
        ShowRows(port, shown);
        view.differences->setText(shown.differences.isEmpty()
                                      ? QString()
                                      : tr("The page now differs:") + QLatin1Char('\n') +
                                            shown.differences.join(QLatin1Char('\n')));
        view.differences->setVisible(!shown.differences.isEmpty());
    }
    // With no port marked there is neither a snapshot to restore nor a mark to clear.
    const bool anyMarked = m_store->Record().AnyMarked();
    m_restore->setEnabled(anyMarked);
    m_clear->setEnabled(anyMarked);
}

// Rebuilds the port's grid from nothing at each refresh, one grid row per sheet row, so no label
// of an earlier state can remain.
void TConfigurationSheetForm::ShowRows(int port, const sheet::SheetPort& content) {
    QGridLayout* rows = m_ports[port].rows;
    clearLayout(rows);
    // The check box was created with the port's group box as its parent, so this is the box the
    // new labels belong in.
    QWidget* box = m_ports[port].check->parentWidget();
    for (int i = 0; i < content.rows.size(); ++i) {
        const sheet::SheetRow& row = content.rows[i];
        auto* entry = new QLabel(QStringLiteral("<b>%1</b>").arg(row.entry.toHtmlEscaped()), box);
        entry->setTextFormat(Qt::RichText);
        auto* picture = new QLabel(box);
        const QImage image = sheet::JumperPicture(row.id, row.index, kPictureScale);
        // A null image gives an empty label, which keeps the row's fourth column in place.
        picture->setPixmap(QPixmap::fromImage(image));
        // Gives a screen reader the jumper setting in words in place of the picture.
        picture->setAccessibleName(row.jumper);
        rows->addWidget(new QLabel(row.option, box), i, 0);
        rows->addWidget(entry, i, 1);
        rows->addWidget(new QLabel(row.jumper, box), i, 2);
        rows->addWidget(picture, i, 3, Qt::AlignCenter);
    }
}

// A port already in the wanted state is left alone, so marking it again keeps the first date and
// snapshot. To record new choices, the mark has to be cleared and set again.
void TConfigurationSheetForm::SetMarked(int port, bool marked) {
    if (m_store->Record().ports[port].marked == marked)
        return;
    // Marking stores the time in UTC and the page's choices at this moment; clearing stores an
    // empty mark, which drops the old date and choices.
    const sheet::PortMark mark = marked ? sheet::PortMark{true, QDateTime::currentDateTimeUtc(),
                                                          ReadShownCardChoices(m_page)}
                                        : sheet::PortMark{};
    // The store's result is shown by Update(): the notice says when the save failed.
    static_cast<void>(m_store->SetPortMark(port, mark));
    Update();
}

// ActivationChange comes when the window gains and when it loses activation. The isActiveWindow()
// test lets the record be read again on gaining it, and the window is refreshed when Reload()
// reports a change.
void TConfigurationSheetForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Another instance of the program may have changed the record meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_store->Reload())
        Update();
}

void TConfigurationSheetForm::RestoreRecordedChoices() {
    const sheet::SheetRecord& record = m_store->Record();
    // The index is negative when no port is marked. The button is disabled then, but the method is
    // public and can be called without it.
    const int latest = record.LatestMarkedPort();
    if (latest >= 0)
        SetCardChoices(m_page, record.ports[latest].choices);
}

void TConfigurationSheetForm::ClearMarks() {
    // An empty record replaces the old one, which clears both ports at once. The result is dropped
    // because Update() shows a failed save in the notice.
    static_cast<void>(m_store->SetRecord(sheet::SheetRecord{}));
    Update();
}

bool TConfigurationSheetForm::SaveAsPdf(const QString& path) {
    const QString error = sheet::WriteSheetPdf(Content(), path);
    if (error.isEmpty())
        return true;
    QMessageBox::warning(
        this, windowTitle(),
        tr("The sheet could not be saved as %1: %2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

void TConfigurationSheetForm::CopyAsText() {
    QGuiApplication::clipboard()->setText(sheet::SheetText(Content()));
}

void TConfigurationSheetForm::AskAndSavePdf() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The proposed name comes from the card's name in lower case:
    // "qx-link-2-configuration-sheet.pdf". A cancelled dialog returns an empty path, and nothing
    // is written.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save as PDF"),
        folder + QStringLiteral("/%1-configuration-sheet.pdf")
                     .arg(QString::fromLatin1(sheet::kCardName).toLower()),
        tr("PDF files (*.pdf)"));
    if (!path.isEmpty())
        SaveAsPdf(path);
}

void TConfigurationSheetForm::Print() {
    // The sheet is built inside the painter function, after a printer has been chosen. Cancelling
    // is silent; a module that cannot be loaded and a failed painting both end in the warning.
    const sheet::PrintOutcome outcome = sheet::PrintWithDialog(
        this, sheet::DefaultPageSize(),
        [this](QPagedPaintDevice& printer) { return sheet::PaintSheet(Content(), printer); });
    if (outcome == sheet::PrintOutcome::Failed)
        QMessageBox::warning(this, windowTitle(), tr("The sheet could not be printed."));
}

void AddConfigurationSheetEntry(TMainForm& page, const QString& recordPath) {
    auto store = std::make_shared<sheet::RecordStore>(recordPath);
    // The action is created without a parent, so it has to be deleted below when the page does not
    // accept it.
    auto* entry = new QAction(TConfigurationSheetForm::tr("Configuration &sheet…"));
    entry->setObjectName(QStringLiteral("ConfigurationSheet1"));
    // Above "Exit", the File menu's one entry.
    if (!page.AddMenuEntry(TMainForm::TPageMenu::File, 0, entry)) {
        delete entry;
        return;
    }
    // The page is the connection's context, so the connection ends with it and the captured
    // reference is not used afterwards. The captured pointer keeps the store alive before a dialog
    // exists.
    QObject::connect(entry, &QAction::triggered, &page, [&page, store] {
        // Closing the dialog hides it, so a later choice of the entry finds the same one among the
        // page's children and shows it again.
        auto* form = page.findChild<TConfigurationSheetForm*>();
        if (form == nullptr)
            form = new TConfigurationSheetForm(page, store, &page);
        form->show();
        form->raise();
        form->activateWindow();
    });
}
