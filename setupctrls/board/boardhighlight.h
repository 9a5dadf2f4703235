#pragma once

#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "setupctrls/board/highlighttype.h"
#include "setupctrls/board/optiongroup.h"
#include "setupctrls/board/popupform.h"
#include "setupctrls/common/clicktracker.h"
#include "setupctrls/panels/radiopanel.h"
#include "toolkit/events.h"
#include "toolkit/message.h"

// The highlight circle: a tinted elliptical ring over the board photograph, a child of a
// TBoardImage in its client coordinates. Entering it lights it (and every circle of its group:
// same board image, same Title, same HighlightType) and shows the group's popup with its option
// panel; clicking pins the popup. At its first paint it captures the photograph under it into
// three looks (dim, bright, glint) and lists its group in the board image's menu.
//
// The circle holds its look and tells its option group what the mouse and the keyboard do; the
// group runs the hover, the popup and the menu entry. Setting Title or HighlightType asks the
// parent for the group of that title and type (a board image keeps one per pair); a circle off
// a board image forms a group of its own.
//
// From the keyboard a circle is a button: Tab and Shift+Tab reach it (a mouse click does not
// focus it), Enter or Space presses it as a click with the mouse would, and while it has the
// focus a dotted outline is drawn over its look. Its accessible name says the option, what it
// marks on the card and the port it belongs to (Marks, Port).
class TBoardHighlight : public QWidget, public TGroupMember {
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE SetCreatePopup)
    Q_PROPERTY(kit::THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
    Q_PROPERTY(TRadioPanel* RadioPanel READ RadioPanel WRITE SetRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString Marks READ Marks WRITE SetMarks)
    Q_PROPERTY(int Port READ Port WRITE SetPort)

public:
    static constexpr int kDefaultSide = 65;
    // Pass-on flag in the WParam of CM_MOUSEENTER / CM_MOUSELEAVE between group members.
    static constexpr uintptr_t kPassedOn = 1;

    explicit TBoardHighlight(QWidget* parent = nullptr);
    ~TBoardHighlight() override;

    bool CreatePopup() const override { return FCreatePopup; }
    void SetCreatePopup(bool value) { FCreatePopup = value; }
    THighlightType HighlightType() const { return FHighlightType; }
    void SetHighlightType(THighlightType value);
    TRadioPanel* RadioPanel() const override { return FRadioPanel; }
    void SetRadioPanel(TRadioPanel* value);
    QString Title() const { return FTitle; }
    void SetTitle(const QString& value) { SetTitle(value, value); }
    // The title shown (`value`, in the user's language) and as the page stores it (`source`),
    // from which the names of the circle's menu entries are made, so that they are the same
    // in every language.
    void SetTitle(const QString& value, const QString& source);
    QString PlainTitle() const override { return FPlainTitle; }
    QString IdentTitle() const override { return FIdentTitle; }
    // What the circle marks on the card ("RS-422 jumper") and the port it belongs to (from 1;
    // 0 for none). With the plain title they make the accessible name:
    // "Communication Protocol: RS-422 jumper, port 1".
    QString Marks() const { return FMarks; }
    void SetMarks(const QString& value);
    int Port() const { return FPort; }
    void SetPort(int value);

    const tk::TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(tk::TNotifyEvent handler) { FOnClick = std::move(handler); }

    // State, read by the popup, the menus and tests.
    bool Lit() const override { return FLit; }
    bool PopupActive() const { return FPopupActive; }
    bool BitmapsBuilt() const { return FBitmapsBuilt; }
    // The circle's group as its Title and HighlightType stand now.
    TOptionGroup* Group() const { return FGroup; }
    // The group's popup when this circle built it, else null.
    TPopupForm* Popup() const;
    // The group's popup is this circle's and is pinned.
    bool Pinned() const;
    QMenuBar* MainMenu() const { return FMainMenu; }
    const QImage& DimBitmap() const { return FDimBitmap; }
    const QImage& GlintBitmap() const { return FGlintBitmap; }
    const QImage& BrightBitmap() const { return FBrightBitmap; }
    // The look Paint copies: glint when lit and popup active, bright for exactly one, else dim.
    const QImage& CurrentLook() const;

    // The mouse entered or left the circle; the group hears it (see TOptionGroup::Enter, Leave).
    void Enter(bool passedOn);
    void Leave(bool passedOn);
    // Fires OnClick, then pins the group's popup.
    void Click();
    // What pressing the circle from the keyboard (or a screen reader's press) does: what the
    // mouse does when it enters, clicks and leaves, so the group's popup opens pinned.
    void Press();
    void PinPopup();
    void Unlight() { SetLit(false); }
    // The popup is the active window or not: the look follows and the circle comes to the
    // front; with passOn, its group follows in child order.
    void SetPopupActive(bool value, bool passOn);

    // The handlers by their message and component names, each passing straight to the group.
    void CMMouseEnter(tk::TMessage& message) { Enter(message.WParam == kPassedOn); }
    void CMMouseLeave(tk::TMessage& message) { Leave(message.WParam == kPassedOn); }
    void PreviousButtonClick(QObject* /*sender*/) { FGroup->StepTo(-1); }
    void NextButtonClick(QObject* /*sender*/) { FGroup->StepTo(1); }
    void DoneButtonClick(QObject* /*sender*/) { FGroup->ClosePopup(); }
    void BuildMenu() { FGroup->BuildMenu(this, FMainMenu); }
    void SetMenuChecked(bool value) { FGroup->SetEntryChecked(value); }
    // Chosen from the menu while checked, the entry closes the group's popup; otherwise (also
    // when "Next" or "Previous" steps here) the popup opens pinned.
    void MenuItemClick(QObject* sender);

    static QString StripAccelerators(const QString& value);
    static QString MakeIdentifier(const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // TGroupMember
    QWidget* Widget() override { return this; }
    void SetLit(bool value) override;
    void ShowPopupActive(bool value, bool toFront) override;

    // Takes the group of the current Title and HighlightType, leaving the one before (which
    // goes when it has no member left).
    void JoinGroup();
    void LeaveGroup();
    QImage ParentSurfaceUnder(double ratio) const;
    // Builds the three looks at the device pixel ratio `ratio`, in the tint of FBuiltLook.
    void BuildBitmaps(double ratio);
    void ListInMenu();
    void UpdateAccessibleName();

    QImage FDimBitmap;
    QImage FGlintBitmap;
    QImage FBrightBitmap;
    float FDimAlpha = 0.0f;
    float FGlintAlpha = 0.0f;
    float FBrightAlpha = 0.0f;
    tk::TColor FColor = 0;
    THighlightType FHighlightType = htOptions;
    bool FLit = false;
    QString FTitle;
    QString FPlainTitle;
    QString FIdentTitle;
    QString FMarks;
    int FPort = 0;
    QMenuBar* FMainMenu = nullptr;
    bool FBitmapsBuilt = false;
    // The tint the looks were first built in and the device pixel ratio they were built at:
    // a screen with another ratio builds them again, in the same tint, at its own pixels.
    THighlightLook FBuiltLook{};
    double FLooksRatio = 1.0;
    bool FCreatePopup = true;
    TRadioPanel* FRadioPanel = nullptr;
    bool FPopupActive = false;
    QPointer<TOptionGroup> FGroup;
    tk::TNotifyEvent FOnClick;
    TClickTracker FClicks;
};
