#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "setupctrls/supporter/controlplace.h"
#include "setupctrls/supporter/pciform.h"
#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

class QAbstractButton;
class QComboBox;
class THelpForm;
class TTechForm;

// Returns the result text of one channel of a calibration pass; may clear `itsAllBad`.
using TCalibEvent = std::function<QString(QObject* sender, uint8_t channel, bool& itsAllBad)>;

// One entry of the calibration list: the places that hold its controls, each read at every
// use; an empty place, or one that holds no control, is skipped.
struct TCalibEntry {
    TControlPlace<QComboBox> ResultBox;       // its item c shows channel c's result
    TControlPlace<QAbstractButton> RunButton; // reset to "Start" when a run stops (its OnClick:
                                              // SetButtonOnClick)
    TControlPlace<QWidget> HideOnPass;        // hidden at every pass
};

// The setup supporter: a non-visual component of the card page that carries the product's
// identity and, at the first idle moment, builds what every card page shares: the header
// line across the top of the main form, the help window and the technical-support window
// (and the installed-card list when the page supplies card texts). Its 100 ms timer shows the
// help window once after the build, and drives calibration runs.
//
// The header line and the windows are owned by the main form.
class TSetupSupporter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE SetCompanyName)
    Q_PROPERTY(QString CardNameA READ CardNameA WRITE SetCardNameA)
    Q_PROPERTY(QString CardNameB READ CardNameB WRITE SetCardNameB)
    Q_PROPERTY(bool UseCardNameB READ UseCardNameB WRITE SetUseCardNameB)
    Q_PROPERTY(QString CallHow READ CallHow WRITE SetCallHow)
    Q_PROPERTY(bool MultiPort READ MultiPort WRITE SetMultiPort)
    Q_PROPERTY(int Channels READ Channels WRITE SetChannels)
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE SetChangeButtons)
    Q_PROPERTY(bool bSeries READ BSeries WRITE SetBSeries)
    Q_PROPERTY(THelpForm* HelpForm READ HelpForm)
    Q_PROPERTY(TTechForm* TechForm READ TechForm)
    Q_PROPERTY(TPCIForm* PCIForm READ PCIForm)
    Q_MOC_INCLUDE("setupctrls/supporter/helpform.h")
    Q_MOC_INCLUDE("setupctrls/supporter/techform.h")

public:
    static constexpr int kTimerPeriodMs = 100;
    static constexpr int kMaxChannels = 255;
    static constexpr int kHeaderPointSize = 18;
    // The calibration list is addressed by 8-bit indices.
    static constexpr qsizetype kMaxCalibEntries = 256;

    explicit TSetupSupporter(QObject* owner = nullptr);
    ~TSetupSupporter() override;

    QString CompanyName() const { return FCompanyName; }
    void SetCompanyName(const QString& value) { FCompanyName = value; }
    QString CardNameA() const { return FCardNameA; }
    void SetCardNameA(const QString& value) { FCardNameA = value; }
    QString CardNameB() const { return FCardNameB; }
    void SetCardNameB(const QString& value) { FCardNameB = value; }
    bool UseCardNameB() const { return FUseCardNameB; }
    void SetUseCardNameB(bool value) { FUseCardNameB = value; }
    QString CallHow() const { return FCallHow; }
    void SetCallHow(const QString& value) { FCallHow = value; }
    bool MultiPort() const { return FMultiPort; }
    void SetMultiPort(bool value) { FMultiPort = value; }
    // 0 to kMaxChannels; other values are ignored.
    int Channels() const { return FChannels; }
    void SetChannels(int value);
    bool ChangeButtons() const { return FChangeButtons; }
    void SetChangeButtons(bool value) { FChangeButtons = value; }
    bool BSeries() const { return FbSeries; }
    void SetBSeries(bool value) { FbSeries = value; }

    const tk::TNotifyEvent& OnBeginCalib() const { return FOnBeginCalib; }
    void SetOnBeginCalib(tk::TNotifyEvent handler);
    const TPCIEvent& OnGetCardString() const { return FOnGetCardString; }
    void SetOnGetCardString(TPCIEvent handler) { FOnGetCardString = std::move(handler); }
    const TCalibEvent& OnGetCalibString() const { return FOnGetCalibString; }
    void SetOnGetCalibString(TCalibEvent handler) { FOnGetCalibString = std::move(handler); }
    const tk::TNotifyEvent& OnStopButtonClick() const { return FOnStopButtonClick; }
    void SetOnStopButtonClick(tk::TNotifyEvent handler) { FOnStopButtonClick = std::move(handler); }
    const tk::TNotifyEvent& OnStartButtonClick() const { return FOnStartButtonClick; }
    void SetOnStartButtonClick(tk::TNotifyEvent handler) {
        FOnStartButtonClick = std::move(handler);
    }

    // CardNameB when UseCardNameB, else CardNameA.
    QString CardName() const { return FUseCardNameB ? FCardNameB : FCardNameA; }
    // The application's idle handler: unhooks itself from `sender` (the application) and
    // builds the shared windows, so it runs once.
    void AppIdle(QObject* sender);
    // The one-time build: header line, help window, support window, then the help window
    // is due at the next timer tick. Does nothing without a main form to build on.
    void CreateSupportForms();

    // Stops the timer and starts it again (100 ms) while a run is on or the help window is due.
    void UpdateTimer();
    // Hides the window the clicked Close button sits on.
    void CloseButtonClick(QObject* sender);
    // The "DisplayPCI" File-menu entry: shows the installed-card window and brings it to the
    // front.
    void DisplayPCIClick(QObject* sender);
    // Turns the calibration run on or off, and the timer with it.
    void SetRunning(bool value);

    // The calibration run serves the pages of cards that need calibration: the card page of
    // this program adds no entry and never starts a run, so on it the machinery below stays
    // idle. How a page that calibrates sets up a run. AddCalibEntry appends an entry to the
    // calibration list: the places where its result list, its run button and the control to
    // hide at every pass are kept (for example `&ResultBox1`; a null place is allowed and that
    // part of the entry is skipped). Returns false, adding nothing, once the list holds
    // kMaxCalibEntries. StartCalibration turns the run on: from the next tick, every 100 ms,
    // one calibration pass (nothing happens while the help window is still due).
    bool AddCalibEntry(TControlPlace<QComboBox> resultBox, TControlPlace<QAbstractButton> runButton,
                       TControlPlace<QWidget> hideOnPass);
    void StartCalibration() { SetRunning(true); }
    // Resets the run buttons to "Start" (when ChangeButtons), then ends the run.
    void StopCalibration();
    // Writes "Channel " + channel + TAB + text as item `channel` of every entry's result list.
    // A list with fewer items first gets blank items up to that number, so every result
    // stays at its channel's index; the list's selection is kept and no signal is sent.
    void ShowChannelResult(uint8_t channel, const QString& text);

    THelpForm* HelpForm() const;
    TTechForm* TechForm() const;
    TPCIForm* PCIForm() const { return FPCIForm; }
    tk::TLabel* HeaderLabel() const { return FHeaderLabel; }

    bool ShowHelpPending() const { return FShowHelpPending; }
    bool Running() const { return FRunning; }
    bool TimerActive() const { return FTimer->isActive(); }
    const QList<TCalibEntry>& CalibControls() const { return FCalibControls; }

private:
    // One tick, guarded: an exception escaping it goes to the application's exception report
    // and the tick ends there.
    void TimerFired();
    void TimerTick();
    void CalibrationPass();
    void BuildHeaderLabel(tk::TForm* main);
    void AddDisplayPCIEntry(tk::TForm* main, const QString& cardName);
    bool BuildCardList(tk::TForm* main, const QString& cardName);

    QString FCompanyName;
    QString FCardNameA;
    QString FCardNameB;
    bool FUseCardNameB = false;
    QString FCallHow;
    bool FMultiPort = false;
    int FChannels = 8;
    bool FChangeButtons = true;
    bool FbSeries = true;
    tk::TNotifyEvent FOnBeginCalib;
    TPCIEvent FOnGetCardString;
    TCalibEvent FOnGetCalibString;
    tk::TNotifyEvent FOnStopButtonClick;
    tk::TNotifyEvent FOnStartButtonClick;

    bool FShowHelpPending = false;
    bool FRunning = false;
    QTimer* FTimer;
    QPointer<tk::TLabel> FHeaderLabel;
    QPointer<TPCIForm> FPCIForm; // the installed-card window
    QPointer<THelpForm> FHelpForm;
    QPointer<TTechForm> FTechForm;
    QList<TCalibEntry> FCalibControls;
};
