#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <optional>

#include "toolkit/activationrequest.h"
#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/message.h"

class TRadioPanel;

// What closing a form does after its OnClose handler: nothing, or hide it.
enum TCloseAction : uint8_t { caNone, caHide };

// What places a popup: the board image it opens over and the panel it carries.
struct TPopupPlace {
    std::optional<QRect> Board;  // the circle's parent now, when it has one
    std::optional<QPoint> Saved; // where it stood at its first paint, when it is a board image
    std::optional<QPoint> Panel; // the panel's stored position, when the popup carries one
};

// Where a popup's outer frame opens: at the panel's stored place, shifted by as far as the
// board image has moved since its first paint (at the parent's own position when that is no
// board image); a popup without a panel opens a little below the parent, at its left edge.
QPoint PopupOrigin(const TPopupPlace& place);

// Keeps the outer frame on a screen of `screen` size: a side past the left or top edge moves
// to 0, one past the right or bottom edge is pulled back onto the screen.
QPoint KeepPopupOnScreen(const QRect& frame, const QSize& screen);

// The option popup of a group of highlight circles: a sizeable, always-on-top tool window with
// the group's option panel at the top, the panel's text in a read-only memo, "Previous",
// "Next" and "Done" and a status bar. Closing only hides it; it is built once and shown again.
// Escape does what "Done" does. For screen readers the panel's lists are named after the
// option and the popup's description is the panel's text.
//
// The circle that builds it owns it: the popup is a Qt::Tool child of that circle, so it is a
// top-level window of its own that goes with the circle. Its buttons and activation are
// signals and its closing is OnClose, which the circle's option group takes. While the popup is
// the active window, the focus coming into its panel from outside fires the panel's OnEnter and
// leaving it OnExit. Left, Top, Width and Height are the outer frame (TForm::OuterRect).
class TPopupForm : public tk::TForm {
    Q_OBJECT
public:
    using TCloseEvent = std::function<void(QObject* sender, TCloseAction& action)>;

    explicit TPopupForm(QWidget* owner);
    ~TPopupForm() override;

    // The circle that built the popup and owns it.
    QWidget* Highlight() const { return FHighlight; }
    // Set when the mouse moved from the circle into the popup: leaving the popup closes it.
    bool CloseOnLeave() const { return FCloseOnLeave; }
    void SetCloseOnLeave(bool value);

    // Builds the popup around `panel` (null for none) with its controls, places it (by `place`,
    // whose Panel it fills in) and shows it with the focus in the panel. The panel moves into
    // the popup for good.
    void Build(TRadioPanel* panel, const QString& caption, int tag, TPopupPlace place);

    QPlainTextEdit* Memo() const { return FMemo; }
    QPushButton* PreviousButton() const { return FPreviousButton; }
    QPushButton* NextButton() const { return FNextButton; }
    QPushButton* DoneButton() const { return FDoneButton; }
    QStatusBar* StatusBar() const { return FStatusBar; }

    // Builds the status bar, the buttons and the memo from the client size, in that order.
    // The memo's top follows the "Done" button's top.
    void BuildControls(int memoHeight);

    const TCloseEvent& OnClose() const { return FOnClose; }
    void SetOnClose(TCloseEvent handler) { FOnClose = std::move(handler); }
    const tk::TNotifyEvent& OnActivate() const { return FOnActivate; }
    void SetOnActivate(tk::TNotifyEvent handler) { FOnActivate = std::move(handler); }
    const tk::TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
    void SetOnDeactivate(tk::TNotifyEvent handler) { FOnDeactivate = std::move(handler); }

    // Close: raises OnClose, then hides the window unless the handler said caNone. The close
    // box takes the same way. The native window stays, so showing the popup again is cheap.
    void Close();

    // The popup became the active window or stopped being it.
    void Activated(bool active);
    // The mouse left the popup or a control inside it.
    void MouseLeft();
    // Called directly with a message record.
    void WMActivate(tk::TMessage& message);
    void CMMouseLeave(tk::TMessage& message);

    // Layout of the controls, from the client width and height.
    static constexpr int kMargin = 6;
    static constexpr int kButtonWidth = 58;
    static constexpr int kButtonHeight = 25;
    static constexpr int kButtonsFromBottom = 44;
    static constexpr int kStatusHeight = 19;
    // How often the cursor is looked at while it is on the window manager's frame.
    static constexpr int kFrameWatchMilliseconds = 20;

signals:
    void PreviousClicked();
    void NextClicked();
    void DoneClicked();
    // The popup became the active window (true) or stopped being it.
    void ActiveChanged(bool active);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Tells the group (ActiveChanged) and the activation handlers.
    void ReportActivation(bool active);
    // No leave notice comes when the cursor leaves the popup from the window manager's frame,
    // which is not the popup's own: while the cursor is on the frame, the popup looks at it
    // every few milliseconds, until it is back in the client area or outside (then closed).
    void WatchFrame();
    void FrameWatchTick();
    // Keeps the outer frame on the screen; the margins it counted with are kept until the
    // window manager has framed the popup, which then corrects the place once if its frame
    // differs from what it announced.
    void KeepOnScreen();
    void FrameKnown();
    // Raises OnClose; true when the window is to be hidden.
    bool CloseAllowed();
    // Fires the panel's OnEnter when the focus has come into it from outside (from another
    // control or another window), OnExit when it has left.
    void FollowPanelFocus();

    QWidget* FHighlight;
    QPointer<TRadioPanel> FPanel;
    QTimer FFrameWatch;
    std::optional<QMargins> FClampedWith;
    bool FCloseOnLeave = false;
    bool FPanelFocused = false;
    QMetaObject::Connection FFocusWatch;
    QStatusBar* FStatusBar = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    QPushButton* FPreviousButton = nullptr;
    QPushButton* FNextButton = nullptr;
    QPushButton* FDoneButton = nullptr;
    TCloseEvent FOnClose;
    tk::TNotifyEvent FOnActivate;
    tk::TNotifyEvent FOnDeactivate;
    tk::ActivationRequestFilter FActivationRequests;
};
