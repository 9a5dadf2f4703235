#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "combobox.h"
#include "events.h"
#include "form.h"
#include "label.h"

class TBoardImage;
class TBoardHighlight;
class TRadioPanel;
class TSetupSupporter;
class TThreeJumper;
class TTwoJumper;

// The card page: the main window, built from its stored layout (cardpage.layout), and the
// handlers the layout binds by name.
class TMainForm : public tk::TForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Empty when the stored layout loaded; otherwise what it got wrong.
    const QString& LayoutError() const { return m_layoutError; }

    void SetOnCreate(tk::TNotifyEvent handler) { m_onCreate = std::move(handler); }

    // Components of the stored layout.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Exit2 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Howtousethisprogram1 = nullptr;
    QAction* TechnicalSupport1 = nullptr;
    TBoardImage* BoardImage1 = nullptr;
    TBoardHighlight* ProtocolHighlight3 = nullptr;
    TBoardHighlight* ProtocolHighlight1 = nullptr;
    TBoardHighlight* TermoutHighlight1 = nullptr;
    TBoardHighlight* TerminHighlight1 = nullptr;
    TBoardHighlight* ClockHighlight = nullptr;
    TBoardHighlight* TermoutHighlight0 = nullptr;
    TBoardHighlight* TerminHighlight0 = nullptr;
    TBoardHighlight* ProtocolHighlight0 = nullptr;
    TBoardHighlight* ProtocolHighlight2 = nullptr;
    TRadioPanel* ClockPanel = nullptr;
    TThreeJumper* ClockJumper = nullptr;
    tk::TLabel* Label13 = nullptr;
    tk::TLabel* Label14 = nullptr;
    tk::TLabel* Label1 = nullptr;
    tk::TComboBox* ClockBox = nullptr;
    TRadioPanel* TerminateInPanel = nullptr;
    TTwoJumper* TerminateInJumper = nullptr;
    tk::TLabel* Label22 = nullptr;
    tk::TComboBox* TerminateInBox = nullptr;
    TRadioPanel* TermoutPanel = nullptr;
    TTwoJumper* TermoutJumper = nullptr;
    tk::TLabel* Label21 = nullptr;
    tk::TComboBox* TermoutBox = nullptr;
    TRadioPanel* ProtocolPanel = nullptr;
    TTwoJumper* _422Jumper = nullptr;
    TTwoJumper* _485Jumper = nullptr;
    tk::TLabel* Label19 = nullptr;
    tk::TLabel* Label20 = nullptr;
    tk::TComboBox* ProtocolBox = nullptr;
    TSetupSupporter* SetSup = nullptr;

    // Handlers bound from the stored layout; each ignores its sender.
    void FormCreate(QObject* sender);
    void Exit2Click(QObject* sender);
    void Howtousethisprogram1Click(QObject* sender);
    void TechnicalSupport1Click(QObject* sender);

    void ClockBoxChange(QObject* sender);
    void ClockJumperClick(QObject* sender);
    void ClockPanelEnter(QObject* sender);
    void ProtocolBoxChange(QObject* sender);
    void _422JumperClick(QObject* sender);
    void _485JumperClick(QObject* sender);
    void ProtocolPanelEnter(QObject* sender);
    void TermoutBoxChange(QObject* sender);
    void TerminateInBoxChange(QObject* sender);
    void TermoutJumperClick(QObject* sender);
    void TerminateInJumperClick(QObject* sender);
    void TerminateInPanelEnter(QObject* sender);
    void TermoutPanelEnter(QObject* sender);

private:
    QString LoadLayout();
    QString BindFields();

    tk::TNotifyEvent m_onCreate;
    QString m_layoutError;
};
