#pragma once

#include <QStringList>
#include <QWidget>

#include "setupctrls/common/kittypes.h"
#include "toolkit/anchors.h"
#include "toolkit/colors.h"
#include "toolkit/events.h"
#include "toolkit/widgetpicture.h"

class QPlainTextEdit;
class TJumperControl;
class TTwoJumper;

// The option panel: a borderless panel holding the controls of one option (a drop-down list,
// labels, drawn jumpers) and the option's explanatory text in Lines, which the popup that
// shows the panel puts into a memo below it. It is created hidden; the popup later moves it
// into itself (MoveIntoPopup) and names its memo (SetPopupMemo).
//
// With RadioEnabled, its two-pin jumpers form a radio group (JumperClicked). The drawn jumpers
// it holds take its Color as their BackgroundColor. Inside its bevel it draws its Color alone,
// which its labels' kept pictures stand on (tk::TPlainSurface).
class TRadioPanel : public QWidget, public tk::TPlainSurface {
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE SetRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE SetMemoHeight)
    Q_PROPERTY(tk::TAnchors FinalAnchors READ FinalAnchors WRITE SetFinalAnchors)
    Q_PROPERTY(quint32 Color READ Color WRITE SetColor)
    Q_PROPERTY(kit::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)

public:
    // The sender of OnRadioChange is the clicked two-pin jumper, not the panel.
    using TRadioPanelChangeEvent = tk::TNotifyEvent;

    static constexpr int kDefaultWidth = 194;
    static constexpr int kDefaultHeight = 100;
    static constexpr int kDefaultMemoHeight = 58;

    explicit TRadioPanel(QWidget* parent = nullptr);
    ~TRadioPanel() override;

    bool RadioEnabled() const { return FRadioEnabled; }
    void SetRadioEnabled(bool value) { FRadioEnabled = value; }
    const QStringList& Lines() const { return FLines; }
    // Keeps a copy: later changes to `value` do not reach the panel.
    void SetLines(const QStringList& value);
    int MemoHeight() const { return FMemoHeight; }
    void SetMemoHeight(int value) { FMemoHeight = value; }
    tk::TAnchors FinalAnchors() const { return FFinalAnchors; }
    // Takes effect at once only while the panel sits in its popup; the popup applies the
    // stored value when it takes the panel.
    void SetFinalAnchors(tk::TAnchors value);
    tk::TColor Color() const { return FColor; }
    void SetColor(tk::TColor value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);

    tk::TAnchors Anchors() const { return tk::Anchors(this); }
    void SetAnchors(tk::TAnchors value) { tk::SetAnchors(this, value); }

    const TRadioPanelChangeEvent& OnRadioChange() const { return FOnRadioChange; }
    void SetOnRadioChange(TRadioPanelChangeEvent handler) { FOnRadioChange = std::move(handler); }
    // Taken over by the popup as its own activation and deactivation handlers.
    const tk::TNotifyEvent& OnActivate() const { return FOnActivate; }
    void SetOnActivate(tk::TNotifyEvent handler) { FOnActivate = std::move(handler); }
    const tk::TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
    void SetOnDeactivate(tk::TNotifyEvent handler) { FOnDeactivate = std::move(handler); }
    // The input focus moved into the panel (or one of its controls) from outside it, or left;
    // fired by the popup that carries the panel.
    const tk::TNotifyEvent& OnEnter() const { return FOnEnter; }
    void SetOnEnter(tk::TNotifyEvent handler) { FOnEnter = std::move(handler); }
    const tk::TNotifyEvent& OnExit() const { return FOnExit; }
    void SetOnExit(tk::TNotifyEvent handler) { FOnExit = std::move(handler); }
    // The popup carrying the panel has been shown, whether or not the focus then enters the
    // panel (a window manager may keep the focus elsewhere).
    const tk::TNotifyEvent& OnPopupShow() const { return FOnPopupShow; }
    void SetOnPopupShow(tk::TNotifyEvent handler) { FOnPopupShow = std::move(handler); }

    // The radio rule, run by a clicked two-pin jumper of this panel when RadioEnabled: the
    // clicked jumper ends closed, every other two-pin jumper open; OnRadioChange fires with
    // the jumper as sender when any Closed changed (the clicked one's own toggle counted).
    void JumperClicked(TTwoJumper* jumper);

    // The popup takes the panel for good: the panel becomes a shown child of the popup's
    // client area and follows its FinalAnchors from then on.
    void MoveIntoPopup(QWidget* client);
    bool InPopup() const { return FInPopup; }
    // The popup's text memo, not owned.
    QPlainTextEdit* PopupMemo() const { return FMemo; }
    void SetPopupMemo(QPlainTextEdit* memo) { FMemo = memo; }

    // tk::TPlainSurface
    std::optional<QColor> PlainColourUnder(const QRect& area) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Gives the jumper the panel's Color (or the button face, when it leaves the panel).
    void ColourJumper(QObject* child, bool held) const;

    QPlainTextEdit* FMemo = nullptr;
    bool FInPopup = false;
    bool FRadioEnabled = false;
    TRadioPanelChangeEvent FOnRadioChange;
    QStringList FLines;
    int FMemoHeight = kDefaultMemoHeight;
    tk::TNotifyEvent FOnActivate;
    tk::TNotifyEvent FOnDeactivate;
    tk::TAnchors FFinalAnchors = tk::kDefaultAnchors;
    tk::TColor FColor = tk::clBtnFace;
    TBevelCut FBevelOuter = bvNone;
    tk::TNotifyEvent FOnEnter;
    tk::TNotifyEvent FOnExit;
    tk::TNotifyEvent FOnPopupShow;
};
