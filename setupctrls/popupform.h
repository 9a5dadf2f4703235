#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <functional>

#include "events.h"
#include "form.h"
#include "message.h"

class TBoardHighlight;

// What closing a form does after its OnClose handler: nothing, or hide it.
enum TCloseAction : uint8_t { caNone, caHide };

// The option popup of a group of highlight circles: a sizeable, always-on-top tool window with
// the group's option panel at the top, the panel's text in a read-only memo, "Previous",
// "Next" and "Done" and a status bar. Closing only hides it; it is built once and shown again.
//
// The circle that builds it owns it: the popup is a Qt::Tool child of that circle, so it is a
// top-level window of its own that goes with the circle. Left, Top, Width and Height are the
// outer frame (TForm::OuterRect).
class TPopupForm : public tk::TForm {
    Q_OBJECT
public:
    using TCloseEvent = std::function<void(QObject* sender, TCloseAction& action)>;

    explicit TPopupForm(TBoardHighlight* owner);

    QStatusBar* PopupStatus = nullptr;
    TBoardHighlight* FHighlight = nullptr; // the circle that built the popup and owns it
    bool FCloseOnLeave = false;

    QPlainTextEdit* Memo() const { return FMemo; }
    QPushButton* PreviousButton() const { return FPreviousButton; }
    QPushButton* NextButton() const { return FNextButton; }
    QPushButton* DoneButton() const { return FDoneButton; }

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
    // box takes the same way.
    void Close() { close(); }

    void WMActivate(tk::TMessage& message);
    void CMMouseLeave(tk::TMessage& message);

    // Layout of the controls, from the client width and height.
    static constexpr int kMargin = 6;
    static constexpr int kButtonWidth = 58;
    static constexpr int kButtonHeight = 25;
    static constexpr int kButtonsFromBottom = 44;
    static constexpr int kStatusHeight = 19;

protected:
    bool event(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* FMemo = nullptr;
    QPushButton* FPreviousButton = nullptr;
    QPushButton* FNextButton = nullptr;
    QPushButton* FDoneButton = nullptr;
    TCloseEvent FOnClose;
    tk::TNotifyEvent FOnActivate;
    tk::TNotifyEvent FOnDeactivate;
};
