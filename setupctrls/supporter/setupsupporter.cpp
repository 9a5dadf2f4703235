#include "setupctrls/supporter/setupsupporter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <stdexcept>

#include "driver/llqlxdrv.h"
#include "setupctrls/supporter/buttononclick.h"
#include "setupctrls/supporter/helpform.h"
#include "setupctrls/supporter/supporttexts.h"
#include "setupctrls/supporter/techform.h"
#include "toolkit/anchors.h"
#include "toolkit/application.h"
#include "toolkit/captionkey.h"
#include "toolkit/fontfamilies.h"
#include "toolkit/messagebox.h"

namespace {

const char kNoCardFound[] = QT_TRANSLATE_NOOP("TSetupSupporter", "No Card Found");

} // namespace

TSetupSupporter::TSetupSupporter(QObject* owner) : QObject(owner), FTimer(new QTimer(this)) {
    // A coarse timer may fire up to 5% early; the tick is never sooner than its period.
    FTimer->setTimerType(Qt::PreciseTimer);
    connect(FTimer, &QTimer::timeout, this, &TSetupSupporter::TimerFired);
}

TSetupSupporter::~TSetupSupporter() = default;

void TSetupSupporter::SetChannels(int value) {
    if (value == FChannels || value < 0 || value > kMaxChannels)
        return;
    FChannels = value;
}

void TSetupSupporter::SetOnBeginCalib(tk::TNotifyEvent handler) {
    FOnBeginCalib = std::move(handler);
    UpdateTimer();
}

THelpForm* TSetupSupporter::HelpForm() const {
    return FHelpForm;
}

TTechForm* TSetupSupporter::TechForm() const {
    return FTechForm;
}

void TSetupSupporter::AppIdle(QObject* sender) {
    auto* application = qobject_cast<tk::TApplication*>(sender);
    (application != nullptr ? *application : tk::TApplication::Instance()).SetOnIdle(nullptr);
    CreateSupportForms();
}

void TSetupSupporter::CreateSupportForms() {
    // The windows belong to the main form: the form the supporter sits on.
    auto* main = qobject_cast<tk::TForm*>(parent());
    if (main == nullptr)
        return;

    const QString cardName = CardName();
    BuildHeaderLabel(main);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->geometry().size() : QSize();
    const THelpTextValues help{FCompanyName, cardName, FbSeries, FMultiPort,
                               static_cast<bool>(FOnGetCardString)};
    FHelpForm = new THelpForm(main, HelpRtf(help), screenSize);

    FTechForm = new TTechForm(main, SupportText(FCompanyName, FCallHow),
                              [this](QObject* sender) { CloseButtonClick(sender); });

    bool found = true;
    if (FOnGetCardString)
        found = BuildCardList(main, cardName);
    if (!found && FPCIForm)
        FPCIForm->SetLines({tr(kNoCardFound)});
    FHeaderLabel->SetCaption(HeaderText(cardName, FbSeries, found));
    FHeaderLabel->setGeometry(0, 0, main->ClientArea()->width(), FHeaderLabel->height());
    tk::SetAnchors(FHeaderLabel, tk::akLeft | tk::akTop | tk::akRight);
    FHeaderLabel->show();

    FShowHelpPending = true;
    UpdateTimer();
}

// The installed-card list: the File-menu entry, then the window, shown at once and filled
// with one line per card the driver library counts and the page names. Returns whether any
// line was listed.
bool TSetupSupporter::BuildCardList(tk::TForm* main, const QString& cardName) {
    AddDisplayPCIEntry(main, cardName);
    //: The installed-card list's window title; %1 is the card's name
    FPCIForm = new TPCIForm(main, tr("%1 Cards installed").arg(cardName),
                            [this](QObject* sender) { CloseButtonClick(sender); });
    FPCIForm->show();

    LLQLXDRV::BindDriverLibrary();
    const int32_t count = LLQLXDRV::GetNumCards();
    const QStringList lines = ListCardLines(this, count, FOnGetCardString);
    if (count > 0)
        FPCIForm->SetLines(lines);
    return !lines.isEmpty();
}

// "Display <card> Cards Installed" at the top of the menu bar's first item whose key (the
// caption as built, before translation) is "&File" exactly. Without a menu bar, such an item,
// or a submenu under it, there is no entry.
void TSetupSupporter::AddDisplayPCIEntry(tk::TForm* main, const QString& cardName) {
    // menuWidget(), not menuBar(): asking for the bar must not give the form one.
    const auto* bar = qobject_cast<QMenuBar*>(main->menuWidget());
    if (bar == nullptr)
        return;
    QMenu* file = nullptr;
    for (const QAction* item : bar->actions()) {
        if (tk::CaptionKey(item) == QLatin1String("&File")) {
            file = item->menu();
            break;
        }
    }
    if (file == nullptr)
        return;
    //: File menu entry; %1 is the card's name
    auto* entry = new QAction(tr("Display %1 Cards Installed").arg(cardName), file);
    entry->setObjectName(QStringLiteral("DisplayPCI"));
    connect(entry, &QAction::triggered, this, [this] { DisplayPCIClick(this); });
    file->insertAction(file->actions().value(0, nullptr), entry);
}

void TSetupSupporter::DisplayPCIClick(QObject* /*sender*/) {
    if (!FPCIForm)
        return;
    FPCIForm->show();
    FPCIForm->raise();
    FPCIForm->activateWindow();
}

// The header line: a centred label across the top of the main form, Tahoma 18 pt bold, black.
void TSetupSupporter::BuildHeaderLabel(tk::TForm* main) {
    FHeaderLabel = new tk::TLabel(main->ClientArea());
    FHeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    FHeaderLabel->setFont(tk::KitFont(QStringLiteral("Tahoma"), kHeaderPointSize, true));
    QPalette palette = FHeaderLabel->palette();
    palette.setColor(QPalette::WindowText, tk::ToQColor(0));
    FHeaderLabel->setPalette(palette);
    FHeaderLabel->SetAlignment(tk::taCenter);
}

// A Qt timer cannot fail to start, so the report of a refused window timer, the
// out-of-resources error "Not enough timers available", has nothing left to raise it.
void TSetupSupporter::UpdateTimer() {
    FTimer->stop();
    if (FRunning || FShowHelpPending)
        FTimer->start(kTimerPeriodMs);
}

void TSetupSupporter::TimerFired() {
    try {
        TimerTick();
    } catch (const std::exception& error) {
        tk::TApplication::Instance().HandleException(this, error);
    } catch (...) {
        tk::TApplication::Instance().HandleException(
            this, std::runtime_error("An unknown error stopped a timer tick"));
    }
}

void TSetupSupporter::TimerTick() {
    if (!FShowHelpPending) {
        CalibrationPass();
        return;
    }
    if (FHelpForm) {
        FHelpForm->show();
        FHelpForm->raise();
        FHelpForm->activateWindow();
    }
    FShowHelpPending = false;
    UpdateTimer();
}

// One pass of a calibration run: every channel asked for its result, the results written
// into the result lists, and the run stopped with a warning when every channel failed. Both
// boxes open with the run already off, so no pass runs while one is up.
void TSetupSupporter::CalibrationPass() {
    tk::Fire(FOnBeginCalib, this);
    auto* parent = qobject_cast<QWidget*>(this->parent());
    if (!FOnGetCalibString) {
        SetRunning(false);
        tk::MessageBox(parent, tr("Error: calibration begun, but OnGetCalibString isn't assigned."),
                       tr("OnGetCalibString Not Assigned"),
                       tk::MB_OK | tk::MB_ICONWARNING | tk::MB_SETFOREGROUND | tk::MB_TOPMOST);
        StopCalibration();
        return;
    }

    for (const TCalibEntry& entry : FCalibControls)
        if (QWidget* control = entry.HideOnPass.Control())
            control->hide();
    bool itsAllBad = true;
    for (int c = 0; c < FChannels; ++c) {
        const auto channel = static_cast<uint8_t>(c);
        ShowChannelResult(channel, FOnGetCalibString(this, channel, itsAllBad));
    }
    if (!itsAllBad)
        return; // the run goes on: the next tick makes the next pass

    SetRunning(false);
    const int answer =
        tk::MessageBox(parent,
                       tr("Total A/D failure. The card may not be installed, or it may be "
                          "installed at a different base address."),
                       tr("Total A/D failure"),
                       tk::MB_RETRYCANCEL | tk::MB_DEFBUTTON2 | tk::MB_ICONWARNING |
                           tk::MB_SETFOREGROUND | tk::MB_TOPMOST);
    if (answer == tk::IDRETRY)
        SetRunning(true);
    else
        StopCalibration();
}

bool TSetupSupporter::AddCalibEntry(TControlPlace<QComboBox> resultBox,
                                    TControlPlace<QAbstractButton> runButton,
                                    TControlPlace<QWidget> hideOnPass) {
    if (FCalibControls.size() >= kMaxCalibEntries)
        return false;
    FCalibControls.append({std::move(resultBox), std::move(runButton), std::move(hideOnPass)});
    return true;
}

void TSetupSupporter::StopCalibration() {
    if (FChangeButtons) {
        for (const TCalibEntry& entry : FCalibControls) {
            QAbstractButton* button = entry.RunButton.Control();
            if (button == nullptr)
                continue;
            // A button has one OnClick: the page's gives way to the start handler (none while
            // OnStartButtonClick is unassigned).
            SetButtonOnClick(button, FOnStartButtonClick);
            //: A calibration run's button, which starts the run again
            button->setText(tr("Start"));
        }
    }
    SetRunning(false);
}

void TSetupSupporter::ShowChannelResult(uint8_t channel, const QString& text) {
    //: A calibration result line: %1 the channel's number, %2 its result (after a tab)
    const QString line = tr("Channel %1").arg(channel) + QLatin1Char('\t') + text;
    const int index = channel;
    for (const TCalibEntry& entry : FCalibControls) {
        QComboBox* box = entry.ResultBox.Control();
        if (box == nullptr)
            continue;
        if (index >= box->count()) {
            const QSignalBlocker quiet(box);
            const int selected = box->currentIndex();
            while (box->count() < index)
                box->addItem(QString());
            box->addItem(line);
            box->setCurrentIndex(selected); // a first item must not select itself
            continue;
        }
        box->setItemText(index, line);
    }
}

void TSetupSupporter::SetRunning(bool value) {
    if (value == FRunning)
        return;
    FRunning = value;
    UpdateTimer();
}

void TSetupSupporter::CloseButtonClick(QObject* sender) {
    if (auto* button = qobject_cast<QWidget*>(sender))
        button->window()->hide();
}
