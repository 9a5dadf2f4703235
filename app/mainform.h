#pragma once

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include "app/cardoptions.h"
#include "toolkit/combobox.h"
#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

class TBoardImage;
class TBoardHighlight;
class TJumperControl;
class TRadioPanel;
class TSetupSupporter;
class TThreeJumper;
class TTwoJumper;

// A broken stored layout is a defect of the build: says what it is on standard error and in a
// message box, for a program that then stops.
void ReportBrokenLayout(const QString& error);

// The card page: the main window, built from its stored layout (cardpage.layout), and the
// handlers the layout binds by name.
class TMainForm : public tk::TForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Empty when the stored layout loaded; otherwise what it got wrong.
    const QString& LayoutError() const { return m_layoutError; }

    void SetOnCreate(tk::TNotifyEvent handler) { m_onCreate = std::move(handler); }

    // The components of the stored layout that the page or its tests reach by name. This one
    // list makes the field, its getter and its binding.
#define QX_CARD_PAGE_COMPONENTS(X)                                                                 \
    X(QMenuBar, MainMenu1)                                                                         \
    X(QMenu, File1)                                                                                \
    X(QAction, Exit2)                                                                              \
    X(QMenu, Help1)                                                                                \
    X(QAction, Howtousethisprogram1)                                                               \
    X(QAction, TechnicalSupport1)                                                                  \
    X(TBoardImage, BoardImage1)                                                                    \
    X(TBoardHighlight, ProtocolHighlight3)                                                         \
    X(TBoardHighlight, ClockHighlight)                                                             \
    X(TRadioPanel, ClockPanel)                                                                     \
    X(TThreeJumper, ClockJumper)                                                                   \
    X(tk::TLabel, Label14)                                                                         \
    X(tk::TLabel, Label1)                                                                          \
    X(tk::TComboBox, ClockBox)                                                                     \
    X(TRadioPanel, TerminateInPanel)                                                               \
    X(TTwoJumper, TerminateInJumper)                                                               \
    X(tk::TComboBox, TerminateInBox)                                                               \
    X(TRadioPanel, TermoutPanel)                                                                   \
    X(TTwoJumper, TermoutJumper)                                                                   \
    X(tk::TComboBox, TermoutBox)                                                                   \
    X(TRadioPanel, ProtocolPanel)                                                                  \
    X(TTwoJumper, _422Jumper)                                                                      \
    X(TTwoJumper, _485Jumper)                                                                      \
    X(tk::TLabel, Label20)                                                                         \
    X(tk::TComboBox, ProtocolBox)                                                                  \
    X(TSetupSupporter, SetSup)
#define QX_GETTER(Type, name)                                                                      \
    Type* name() const {                                                                           \
        return F##name;                                                                            \
    }
    QX_CARD_PAGE_COMPONENTS(QX_GETTER)
#undef QX_GETTER

    // The list of an option; null while the layout lacks it.
    tk::TComboBox* OptionBox(card::OptionId option) const;

    // The window icon of the board's popups (small tool windows, see ToolWindowIcon).
    void SetPopupIcon(const QIcon& icon);

    // The page's menus that features add entries to.
    enum class TPageMenu { File, Help };
    // Puts `action` into `menu` before its entry at `position` (at the end for -1 or a position
    // past the end); the page owns the action from then on. False when the layout lacks the menu.
    bool AddMenuEntry(TPageMenu menu, int position, QAction* action);

    // Handlers bound from the stored layout; each ignores its sender. Every option's list
    // change ("<list>Change"), jumper click ("<jumper>Click") and panel enter ("<panel>Enter")
    // is bound from the card's description of the option to the three handlers below.
    void FormCreate(QObject* sender);
    void Exit2Click(QObject* sender);
    void Howtousethisprogram1Click(QObject* sender);
    void TechnicalSupport1Click(QObject* sender);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // An option's components, found once the layout is loaded.
    struct TOption {
        card::OptionId Id = card::OptionId::Protocol;
        tk::TComboBox* Box = nullptr;
        QList<TJumperControl*> Jumpers; // in the order the description draws them
    };
    static constexpr int kOptionCount = int(card::kOptionIds.size());

    void OptionBoxChange(const TOption& option);
    void OptionJumperClick(const TOption& option, int jumper);
    void OptionPanelEnter(const TOption& option);
    int EntryShownBy(const TOption& option, int jumper) const;
    void SetJumpersTo(const TOption& option, int item);

    QString LoadLayout();
    QString BindFields();
    QString BindOptions();

#define QX_FIELD(Type, name) Type* F##name = nullptr;
    QX_CARD_PAGE_COMPONENTS(QX_FIELD)
#undef QX_FIELD
    TOption m_options[kOptionCount];

    tk::TNotifyEvent m_onCreate;
    QString m_layoutError;
};
