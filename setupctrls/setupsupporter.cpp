#include "setupsupporter.h"

#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

#include "anchors.h"
#include "application.h"
#include "errors.h"
#include "helpform.h"
#include "supporttexts.h"
#include "techform.h"

TSetupSupporter::TSetupSupporter(QObject* owner)
    : QObject(owner),
      FWindowHandle(new tk::TWindowTimer([this](tk::TMessage& m) { WndProc(m); }, this)) {}

// Only stops the timer: nothing is left to restart at this point, and nothing may throw.
TSetupSupporter::~TSetupSupporter() {
    FRunning = false;
    FWindowHandle->KillTimer(kTimerId);
}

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

void TSetupSupporter::AppIdle(QObject* sender, bool& /*done*/) {
    auto* application = qobject_cast<tk::TApplication*>(sender);
    (application != nullptr ? *application : tk::TApplication::Instance()).SetOnIdle(nullptr);
    CreateSupportForms();
}

void TSetupSupporter::CreateSupportForms() {
    // The windows belong to the application's main form; a supporter created before the
    // program named one builds on the form that owns it.
    tk::TForm* main = tk::TApplication::Instance().MainForm();
    if (main == nullptr)
        main = qobject_cast<tk::TForm*>(parent());
    if (main == nullptr)
        return;

    const QString cardName = CardName();
    BuildHeaderLabel(main);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->geometry().size() : QSize();
    const THelpTextValues help{FCompanyName, cardName, SeriesWord(), FMultiPort,
                               static_cast<bool>(FOnGetCardString)};
    FHelpForm = new THelpForm(main, HelpRtf(help), screenSize);

    FTechForm = new TTechForm(main, SupportText(FCompanyName, FCallHow),
                              [this](QObject* sender) { CloseButtonClick(sender); });

    bool found = true;
    if (FOnGetCardString) {
        // INSTALLED-CARD LIST: the "DisplayPCI" File-menu entry and FPCIForm are built and
        // filled here, and `found` says whether any card line was listed.
    }

    if (!found) {
        // INSTALLED-CARD LIST: the list reads the single line "No Card Found".
    }
    FHeaderLabel->SetCaption(HeaderText(cardName, FbSeries, found));
    FHeaderLabel->setGeometry(0, 0, main->ClientArea()->width(), FHeaderLabel->height());
    tk::SetAnchors(FHeaderLabel, tk::akLeft | tk::akTop | tk::akRight);
    FHeaderLabel->show();

    FShowHelpPending = true;
    UpdateTimer();
}

// The header line: a centred label across the top of the main form, Tahoma 18 pt bold, black.
void TSetupSupporter::BuildHeaderLabel(tk::TForm* main) {
    FHeaderLabel = new tk::TLabel(main->ClientArea());
    FHeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(kHeaderPointSize);
    font.setBold(true);
    FHeaderLabel->setFont(font);
    QPalette palette = FHeaderLabel->palette();
    palette.setColor(QPalette::WindowText, tk::ToQColor(0));
    FHeaderLabel->setPalette(palette);
    FHeaderLabel->SetAlignment(tk::taCenter);
}

void TSetupSupporter::UpdateTimer() {
    FWindowHandle->KillTimer(kTimerId);
    if ((FRunning || FShowHelpPending) && !FWindowHandle->SetTimer(kTimerId, kTimerPeriodMs))
        throw tk::EOutOfResources("Not enough timers available");
}

void TSetupSupporter::WndProc(tk::TMessage& message) {
    if (message.Msg != tk::WM_TIMER) {
        message.Result = tk::DefWindowProc(message);
        return;
    }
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

// CALIBRATION RUN: one pass over the calibration list goes here. Until it exists a tick
// during a run does nothing.
void TSetupSupporter::CalibrationPass() {}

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
