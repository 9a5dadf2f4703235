/*
 * Shows the machine's serial ports in a table and, below it, the installation steps that follow
 * from the card page's choices. A rescan replaces the stored scan and drops earlier check results;
 * a check stores one reading for each port on the card. Both end in Update(), which also runs when
 * the page's choices change: it reads the choices, rebuilds the guidance from the stored scan,
 * judges the stored readings again and refits the window. The copy and save buttons work from the
 * state Update() last left.
 */
#include "app/linuxportsform.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/mainform.h"
#include "app/portcheckcells.h"
#include "app/readableforms.h"
#include "toolkit/messagebox.h"

using linuxports::PortParent;
using linuxports::SerialPortInfo;

namespace {

QString title() {
    return TLinuxPortsForm::tr("After installing the card on Linux");
}
constexpr int kStepColumns = 96;  // the steps' text is laid out this many characters wide
constexpr int kMaxTableRows = 10; // more ports scroll
constexpr int kMaxStepLines = 40; // a longer text scrolls
constexpr int kTextMargin = 12;   // the text view's document margins and frame, both sides
constexpr int kLayoutRoom = 120;  // labels, buttons and margins around the table and the text

// The order is shared with the cells in FillTable(), which fill columns 0 to 6, and with the
// column constants below; a column moved here must move there too.
QStringList columns() {
    return {TLinuxPortsForm::tr("Port"),        TLinuxPortsForm::tr("Device node"),
            TLinuxPortsForm::tr("Attached to"), TLinuxPortsForm::tr("Clock (Hz)"),
            TLinuxPortsForm::tr("Baud base"),   TLinuxPortsForm::tr("Group"),
            TLinuxPortsForm::tr("Read/write"),  TLinuxPortsForm::tr("Kernel"),
            TLinuxPortsForm::tr("Verdict")};
}
constexpr int kColumnCount = 9;
constexpr int kKernelColumn = 7;
constexpr int kVerdictColumn = 8;

QString openWarning() {
    return TLinuxPortsForm::tr(
        "Checking opens each of the card's ports to read the kernel's settings. Nothing is sent "
        "and the line settings stay as they are, but opening a port raises its RTS and DTR lines "
        "for a moment: on a running RS-485 line that may disturb traffic.\n\nCheck the ports?");
}

QString unknownIfEmpty(const QString& text) {
    return text.isEmpty() ? TLinuxPortsForm::tr("unknown") : text;
}

QString numberOrUnknown(const std::optional<qint64>& value) {
    return value ? ReadableNumber(*value) : TLinuxPortsForm::tr("unknown");
}

// An unset value must be told apart before it is dereferenced: "unknown" is not the same answer as
// "no".
QString yesNo(const std::optional<bool>& value) {
    if (!value)
        return TLinuxPortsForm::tr("unknown");
    return *value ? TLinuxPortsForm::tr("yes") : TLinuxPortsForm::tr("no");
}

QString parentText(const SerialPortInfo& port) {
    switch (port.parent) {
    case PortParent::Legacy:
        return TLinuxPortsForm::tr("the motherboard (legacy port)");
    // The four-value arg() substitutes in one pass, so a percent sign inside one value is not
    // taken for a later placeholder.
    case PortParent::Pci:
        //: %1 the PCI address, %2:%3 vendor and device ids, %4 the class code
        return TLinuxPortsForm::tr("PCI %1 (%2:%3, class %4)")
            .arg(port.pciAddress, unknownIfEmpty(port.pciVendor), unknownIfEmpty(port.pciDevice),
                 unknownIfEmpty(port.pciClass));
    case PortParent::Unknown:
        break;
    }
    return TLinuxPortsForm::tr("unknown");
}

QString nodeText(const SerialPortInfo& port) {
    if (port.nodeExists == false)
        return TLinuxPortsForm::tr("%1 (missing)", "a device node that does not exist")
            .arg(port.nodePath);
    return port.nodePath;
}

// A missing node gives "no node", which keeps it apart from a node whose access could not be
// determined ("unknown").
QString readWriteText(const SerialPortInfo& port) {
    if (port.nodeExists == false)
        return TLinuxPortsForm::tr("no node");
    return yesNo(port.readWrite);
}

} // namespace

// Translates the page's entry ids into the enums that the guidance and the check take. Whatever
// has no counterpart here ends as NotChosen.
linuxports::JumperChoices JumperChoicesOf(const CardChoices& choices) {
    using namespace linuxports;
    using card::EntryId;
    // An option absent from the list and an option without an entry give the same empty result.
    auto entry = [&](card::OptionId option) {
        const CardChoice* choice = FindCardChoice(choices, option);
        return choice != nullptr ? choice->Entry() : std::nullopt;
    };
    // An empty optional equals no entry id, so an unset option falls through both comparisons to
    // NotChosen.
    auto termination = [](std::optional<EntryId> chosen) {
        if (chosen == EntryId::TerminationOn)
            return TerminationChoice::On;
        if (chosen == EntryId::TerminationOff)
            return TerminationChoice::Off;
        return TerminationChoice::NotChosen;
    };
    JumperChoices out;
    const std::optional<EntryId> clock = entry(card::OptionId::Clock);
    out.clock = clock == EntryId::X1   ? ClockChoice::X1
                : clock == EntryId::X4 ? ClockChoice::X4
                                       : ClockChoice::NotChosen;
    const std::optional<EntryId> protocol = entry(card::OptionId::Protocol);
    out.protocol = protocol == EntryId::Rs485   ? ProtocolChoice::Rs485
                   : protocol == EntryId::Rs422 ? ProtocolChoice::Rs422
                                                : ProtocolChoice::NotChosen;
    out.output = termination(entry(card::OptionId::OutputTermination));
    out.input = termination(entry(card::OptionId::InputTermination));
    return out;
}

// The page is kept by reference and must outlive the window. m_reader is built from the member
// m_devRoot, as the parameter has been moved from by then; this relies on m_devRoot being declared
// before m_reader in the class.
TLinuxPortsForm::TLinuxPortsForm(const TMainForm& page, QWidget* parent, QString sysfsRoot,
                                 QString devRoot)
    : QDialog(parent), m_page(page), m_sysfsRoot(std::move(sysfsRoot)),
      m_devRoot(std::move(devRoot)), m_reader(linuxports::SystemPortReader(m_devRoot)),
      m_scanNote(new QLabel(this)), m_table(new QTableWidget(0, kColumnCount, this)),
      m_steps(new QPlainTextEdit(this)), m_copy(new QPushButton(tr("&Copy commands"), this)),
      m_saveRule(new QPushButton(tr("&Save udev rule…"), this)),
      m_rescan(new QPushButton(tr("&Rescan"), this)),
      m_checkPorts(new QPushButton(tr("Check &ports"), this)),
      m_close(new QPushButton(tr("Close"), this)) {
    // AddLinuxPortsEntry() finds an existing window by this name; with a different one it would
    // build another window at each choice of the menu entry.
    setObjectName(QStringLiteral("LinuxPortsForm"));
    setWindowTitle(title());
    setModal(false);
    // The option popups stay on top, pinned ones for as long as the user keeps them; this
    // window shares their layer so that it can come above them to be read.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    m_table->setHorizontalHeaderLabels(columns());
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_steps->setReadOnly(true);
    // Set after setReadOnly(), which replaces these flags; the keyboard flag lets the text be
    // selected without a mouse.
    m_steps->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // FitToContent() takes the width of "M" as that of any character, which holds in a fixed-width
    // font.
    m_steps->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_steps->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_scanNote->setWordWrap(true);
    m_close->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_copy);
    buttons->addWidget(m_saveRule);
    buttons->addWidget(m_rescan);
    buttons->addWidget(m_checkPorts);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    auto* portsLabel = new QLabel(tr("Serial p&orts on this machine:"), this);
    portsLabel->setBuddy(m_table);
    auto* stepsLabel = new QLabel(tr("S&teps for the choices on the card page:"), this);
    stepsLabel->setBuddy(m_steps);
    layout->addWidget(portsLabel);
    layout->addWidget(m_table);
    layout->addWidget(m_scanNote);
    layout->addWidget(stepsLabel);
    // The stretch gives spare height to the steps; the table's height is capped in FitToContent().
    layout->addWidget(m_steps, 1);
    layout->addLayout(buttons);

    connect(m_copy, &QPushButton::clicked, this, &TLinuxPortsForm::CopyCommands);
    connect(m_saveRule, &QPushButton::clicked, this, &TLinuxPortsForm::AskAndSaveRule);
    connect(m_rescan, &QPushButton::clicked, this, &TLinuxPortsForm::Rescan);
    connect(m_checkPorts, &QPushButton::clicked, this, &TLinuxPortsForm::CheckPorts);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // A change on the page works on the stored scan and readings: it neither scans again nor opens
    // a port.
    WatchCardChoices(m_page, this, [this] { Update(); });
    // Comes last because it fills the widgets set up above and measures them.
    Rescan();
}

void TLinuxPortsForm::Rescan() {
    m_scan = linuxports::ScanSerialPorts(m_sysfsRoot, m_devRoot);
    // Readings are kept by port name, and after a new scan a name may stand for another port, so
    // they go together with the check. Both must be gone before Update(), which would otherwise
    // compute the old check anew.
    m_readings.clear();
    m_check.reset();
    // Sets the row count that FillCheckCells(), called from Update(), runs over.
    FillTable();
    Update();
}

void TLinuxPortsForm::CheckPorts() {
    // Asked until the user agrees once, then not again for the life of this window. A refusal
    // returns before anything is cleared, so earlier verdicts stay on show.
    if (!m_checkConfirmed) {
        const int answer = tk::MessageBox(this, openWarning(), tr("Check ports"),
                                          tk::MB_OKCANCEL | tk::MB_ICONWARNING);
        if (answer != tk::IDOK)
            return;
        m_checkConfirmed = true;
    }
    // Takes the ports from the last scan and reads them one after the other, in the calling
    // thread; ports that are not on the card are left alone.
    m_readings.clear();
    for (const SerialPortInfo& port : m_scan.ports)
        if (port.OnPciSerialCard())
            m_readings.insert(port.name, m_reader(port));
    m_check.emplace(); // filled by Update() with the page's current choices
    Update();
}

// A fix is added only if the list does not hold it yet, so the first occurrence keeps its place:
// steps A, B and fixes B, C give A, B, C.
QStringList TLinuxPortsForm::Commands() const {
    QStringList commands = m_guidance.Commands();
    if (m_check)
        for (const QString& fix : portcells::FixCommands(*m_check))
            if (!commands.contains(fix))
                commands << fix;
    return commands;
}

// The kernel's view and the verdicts show once the ports were checked.
void TLinuxPortsForm::FillCheckCells() {
    m_table->setColumnHidden(kKernelColumn, !m_check);
    m_table->setColumnHidden(kVerdictColumn, !m_check);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Rows and checked ports are paired by index, so the report has to list the ports in the
        // scan's order. Without a check, or for a row past the report's end, the pointer is null
        // and the cells stay blank.
        const linuxports::PortCheck* check =
            m_check && row < m_check->ports.size() ? &m_check->ports.at(row) : nullptr;
        auto* kernel = new QTableWidgetItem(check ? portcells::KernelText(*check) : QString());
        auto* verdict = new QTableWidgetItem(check ? portcells::VerdictText(*check) : QString());
        verdict->setToolTip(verdict->text());
        // Rows without a card port number keep the theme's colours. The black text goes with the
        // fixed background, on which a dark theme's light text could be hard to read.
        if (check && check->cardPort > 0) {
            verdict->setBackground(portcells::VerdictColour(check->Overall()));
            verdict->setForeground(QColor(Qt::black));
        }
        // The table owns the items and deletes the one being replaced, so this can run at every
        // update.
        m_table->setItem(row, kKernelColumn, kernel);
        m_table->setItem(row, kVerdictColumn, verdict);
    }
    m_table->resizeColumnsToContents();
}

void TLinuxPortsForm::FillTable() {
    m_table->setRowCount(static_cast<int>(m_scan.ports.size()));
    int row = 0;
    for (const SerialPortInfo& port : m_scan.ports) {
        const QString cells[] = {port.name,
                                 nodeText(port),
                                 parentText(port),
                                 numberOrUnknown(port.uartClock),
                                 numberOrUnknown(port.BaudBase()),
                                 unknownIfEmpty(port.nodeGroup),
                                 readWriteText(port)};
        int column = 0;
        for (const QString& cell : cells)
            m_table->setItem(row, column++, new QTableWidgetItem(cell));
        ++row;
    }
    m_table->resizeColumnsToContents();
    QString note;
    // The error goes first: with a failed listing, "no serial port found" would be misleading.
    if (!m_scan.error.isEmpty())
        note = tr("The ports could not be listed: %1.").arg(m_scan.error);
    else if (m_scan.ports.isEmpty())
        note = tr("No serial port with a UART found in %1.")
                   .arg(m_sysfsRoot + QStringLiteral("/class/tty"));
    // One entry for each port and fact, so two unread facts of ttyS4 name the port twice: "ttyS4
    // a; ttyS4 b".
    QStringList unread;
    for (const SerialPortInfo& port : m_scan.ports)
        for (const QString& fact : port.unread)
            unread << port.name + QLatin1Char(' ') + fact;
    if (!unread.isEmpty())
        note += (note.isEmpty() ? QString() : QStringLiteral(" ")) +
                //: %1 lists ports and what of them could not be read, separated by semicolons
                tr("Not read: %1.").arg(unread.join(QStringLiteral("; ")));
    m_scanNote->setText(note);
    m_scanNote->setVisible(!note.isEmpty());
}

// The choices are read once and used for both the guidance and the check, so the two cannot
// disagree. The buttons and the window size depend on both results and therefore come after them.
void TLinuxPortsForm::Update() {
    const linuxports::JumperChoices choices = JumperChoicesOf(ReadCardChoices(m_page));
    m_guidance = linuxports::BuildGuidance(choices, m_scan.ports);
    if (m_check) {
        // The ports read at the check, compared with the choices as they are now.
        const QHash<QString, linuxports::PortReading> readings = m_readings;
        // The reader passed here looks readings up by port name instead of opening ports, which
        // makes it cheap to judge them again at each change on the page. A port without a stored
        // reading is reported as a failure.
        m_check = linuxports::CheckPorts(m_scan, {choices}, [readings](const SerialPortInfo& port) {
            const auto found = readings.constFind(port.name);
            if (found != readings.cend())
                return *found;
            return linuxports::PortReading{
                linuxports::PortFailure::Other, tr("not read at the check"), {}, {}, {}};
        });
    }
    // Needed without a check too: it then hides the two check columns and blanks their cells.
    FillCheckCells();
    m_steps->setPlainText(m_guidance.Text());
    m_copy->setEnabled(!Commands().isEmpty());
    m_saveRule->setEnabled(!m_guidance.udevRule.isEmpty());
    FitToContent();
}

void TLinuxPortsForm::CopyCommands() {
    // The final newline ends the last command as well, so that lines pasted into a shell are all
    // complete.
    QGuiApplication::clipboard()->setText(Commands().join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

bool TLinuxPortsForm::SaveRuleAs(const QString& path) {
    QSaveFile file(path);
    const QByteArray text = m_guidance.udevRule.toUtf8();
    // Stops at the first step that fails, so commit(), which puts the new file in place of the old
    // one, runs only after the whole text was accepted. The length compared is in UTF-8 bytes, not
    // characters.
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    if (!written)
        tk::MessageBox(
            this,
            //: %1 the file, %2 the reason
            tr("The udev rule could not be saved to %1: %2").arg(path, file.errorString()),
            tr("Save udev rule"), tk::MB_OK | tk::MB_ICONERROR);
    return written;
}

void TLinuxPortsForm::AskAndSaveRule() {
    // Proposes just the rule's file name, without its system folder; a cancelled dialog gives an
    // empty path.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save udev rule"),
        QFileInfo(QString::fromLatin1(linuxports::kUdevRulePath)).fileName(),
        tr("udev rules (*.rules);;All files (*)"));
    if (!path.isEmpty())
        SaveRuleAs(path);
}

// The table shows every column and up to kMaxTableRows rows; the steps show kStepColumns
// characters per line and every line up to kMaxStepLines. Then the window takes its size
// hint, no larger than the screen's work area.
void TLinuxPortsForm::FitToContent() {
    const int frame = 2 * m_table->frameWidth();
    // With 14 ports, 10 row heights are added up and the other rows are reached by scrolling.
    const int rows = std::min(m_table->rowCount(), kMaxTableRows);
    int tableHeight = m_table->horizontalHeader()->sizeHint().height() + frame;
    for (int row = 0; row < rows; ++row)
        tableHeight += m_table->rowHeight(row);
    // The header's length leaves hidden columns out, so the table asks for more width once a check
    // shows its two.
    m_table->setMinimumSize(m_table->horizontalHeader()->length() + frame, tableHeight);

    const QFontMetrics metrics(m_steps->font());
    const int lineWidth = metrics.horizontalAdvance(QString(kStepColumns, QLatin1Char('M')));
    int lines = 0;
    // Counts lines as wrapped: with characters 8 pixels wide a line holds 96 * 8 = 768 pixels, so
    // 200 characters (1600 pixels) count as 3. An empty line measures 0 and is raised to 1.
    for (const QString& line : m_steps->toPlainText().split(QLatin1Char('\n')))
        lines +=
            std::max(1, static_cast<int>(std::ceil(
                            static_cast<double>(metrics.horizontalAdvance(line)) / lineWidth)));
    lines = std::min(lines, kMaxStepLines);
    m_steps->setMinimumSize(lineWidth + 2 * kTextMargin +
                                m_steps->verticalScrollBar()->sizeHint().width(),
                            lines * metrics.lineSpacing() + 2 * kTextMargin);

    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // The title bar and borders lie outside the size that resize() sets, so they are taken off the
    // work area first.
    const QMargins frameMargins(geometry().left() - frameGeometry().left(),
                                geometry().top() - frameGeometry().top(),
                                frameGeometry().right() - geometry().right(),
                                frameGeometry().bottom() - geometry().bottom());
    const QSize room = area.marginsRemoved(frameMargins).size();
    // On a small screen the table takes up to a third of the height, the text the rest, and
    // both scroll.
    const int width = room.width() - kLayoutRoom;
    const int height = room.height() - kLayoutRoom;
    // With 1020 pixels of room, height is 900 and the table gets at most 300. If it needs just
    // 200, the text may ask for up to 700.
    m_table->setMinimumSize(m_table->minimumSize().boundedTo(QSize(width, height / 3)));
    m_table->setMaximumHeight(m_table->minimumHeight());
    m_steps->setMinimumSize(
        m_steps->minimumSize().boundedTo(QSize(width, height - m_table->minimumHeight())));
    // Grows with new content but keeps a size the user gave it.
    resize((isVisible() ? sizeHint().expandedTo(size()) : sizeHint()).boundedTo(room));
    // Growing in place can push the right or bottom edge off the screen.
    KeepOnScreen();
}

void TLinuxPortsForm::KeepOnScreen() {
    // A hidden window is left where it is; showEvent() calls this again once it is shown.
    if (!isVisible())
        return;
    const QRect area = screen()->availableGeometry();
    const QRect outer = frameGeometry();
    QPoint corner = outer.topLeft();
    // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 1919 a window 800
    // wide may start at 1120 at most, so 1500 becomes 1120. The left and top limits are applied
    // last, so a window larger than the area keeps its top left corner in view.
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
    if (corner != outer.topLeft())
        move(corner); // move() places the frame's corner
}

void TLinuxPortsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    KeepOnScreen();
}

// Whenever it becomes the active window it comes above the popups, however it was activated.
void TLinuxPortsForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The event comes both when activation is gained and when it is lost; raising on loss would
    // cover the window the user has just turned to.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        raise();
}

void AddLinuxPortsEntry(TMainForm& page) {
    auto* entry = new QAction(TLinuxPortsForm::tr("After installing on &Linux"));
    entry->setObjectName(QStringLiteral("AfterInstallingOnLinux1"));
    // The action was made without a parent, so when the page does not take it, it must be deleted
    // here.
    if (!page.AddMenuEntry(TMainForm::TPageMenu::Help, -1, entry)) {
        delete entry;
        return;
    }
    // With the page as context the connection ends when the page is destroyed, so the captured
    // reference is not used after that.
    QObject::connect(entry, &QAction::triggered, &page, [&page] {
        // Closing just hides the window, so a later choice finds the same one, with its last scan
        // and check. The search covers the page's direct children, which is where the constructor
        // call below puts it.
        auto* form = page.findChild<TLinuxPortsForm*>(QStringLiteral("LinuxPortsForm"),
                                                      Qt::FindDirectChildrenOnly);
        if (form == nullptr)
            form = new TLinuxPortsForm(page, &page);
        // show() does nothing for a window that is already visible, so raising and activating
        // bring it forward from behind others.
        form->show();
        form->raise();
        form->activateWindow();
    });
}
