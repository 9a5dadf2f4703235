#pragma once

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "setupctrls/board/highlighttype.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TPopupForm;
class TRadioPanel;

// What a group asks of a circle it holds.
class TGroupMember {
public:
    // The circle's widget: the popup's owner, raised with its group.
    virtual QWidget* Widget() = 0;
    virtual bool Lit() const = 0;
    virtual void SetLit(bool value) = 0;
    // The look that says the popup is the active window (or not); with `toFront`, the circle
    // comes to the front of its parent's children.
    virtual void ShowPopupActive(bool value, bool toFront) = 0;
    virtual bool CreatePopup() const = 0;
    virtual TRadioPanel* RadioPanel() const = 0;
    virtual QString PlainTitle() const = 0;
    virtual QString IdentTitle() const = 0;

protected:
    ~TGroupMember() = default;
};

// What a group asks of the board image that keeps it.
class TGroupHost {
public:
    // Where the board image stood at its first paint.
    virtual QPoint SavedPos() const = 0;
    // The menu bar the groups list themselves in; null for none.
    virtual QMenuBar* Menu() const = 0;
    // The photograph's pixels under `area` (the board's client coordinates) at the device pixel
    // ratio `ratio` (an image of the device size, carrying the ratio), null when the board does
    // not draw them opaque and unscaled there.
    virtual QImage PictureUnder(const QRect& area, double ratio) const = 0;
    // The window icon of the popups its groups build; null for the application's.
    virtual QIcon PopupIcon() const = 0;
    // The children the members are among, in their stacking order (the last one on top).
    virtual const QObjectList& StackingOrder() const = 0;

protected:
    ~TGroupHost() = default;
};

// Sent by a circle to its parent when its Title or HighlightType is set: a board image answers
// with the group of that title and type, made on first use. Unanswered, the circle forms a group
// of its own.
class TGroupRequest : public QEvent {
public:
    TGroupRequest(const QString& title, THighlightType type)
        : QEvent(Type()), Title(title), HighlightType(type) {}
    static QEvent::Type Type();

    const QString Title;
    const THighlightType HighlightType;
    class TOptionGroup* Answer = nullptr;
};

// One option group: the highlight circles of one board image with the same Title (compared
// exactly, "&" included) and the same HighlightType. They light together and share one popup
// and one menu entry. The board image keeps its groups, one per title and type; a circle whose
// parent is not exactly a TBoardImage forms a group of its own, owned by the circle.
//
// The group runs the hover, the popup and the tour through the menu entries: the circles tell
// it that the mouse entered, clicked or left, the popup tells it of its buttons, its closing and
// its activation. It holds what its members share: the popup (built by the first member that
// shows it, which then owns it as its window child), whether the popup is pinned, and the menu
// entry (with the member that made it, whose popup the entry opens).
class TOptionGroup : public QObject {
    Q_OBJECT
public:
    // `host` is the board image that keeps the group, null for a circle's own group.
    TOptionGroup(QObject* owner, const QString& title, THighlightType type, TGroupHost* host);
    ~TOptionGroup() override;

    QString Title() const { return FTitle; }
    THighlightType HighlightType() const { return FType; }
    TGroupHost* Host() const { return FHost; }

    // A circle joins or leaves; a circle that leaves takes its popup with it.
    void Add(TGroupMember* member);
    void Remove(TGroupMember* member);
    bool IsEmpty() const { return FMembers.isEmpty(); }
    // The members in the board image's child order.
    QList<TGroupMember*> Members() const;

    TPopupForm* Popup() const { return FPopup; }
    // The member that built the popup, null while there is none.
    TGroupMember* PopupOwner() const { return FPopup != nullptr ? FPopupOwner : nullptr; }
    bool Pinned() const { return FPopup != nullptr && FPinned; }
    QAction* Entry() const { return FEntry; }
    // The host's menu bar; null for a circle's own group.
    QMenuBar* MenuBar() const;

    // The hover. The mouse entered `member`: it lights and shows the popup; unless the enter
    // was passed on to it, the other members hear it too, passed on.
    void Enter(TGroupMember* member, bool passedOn);
    // The mouse left `member`: its popup closes, or stays pinned until the mouse leaves the
    // popup when the cursor is inside it; a group that has no popup goes dark.
    void Leave(TGroupMember* member, bool passedOn);
    // What the mouse does when it enters `member`, clicks and leaves: `click` runs in between.
    void EnterClickLeave(TGroupMember* member, const std::function<void()>& click);

    // Pins the popup (when there is one): it stays until closed, its entry is checked, and a
    // shown popup becomes the active window.
    void Pin();
    void ClosePopup();
    // The popup became the active window or stopped being it: the members come to the front,
    // in their child order, `from` first, with the look that says so.
    void SetPopupActive(TGroupMember* from, bool value);

    // Lists the group in its kind's top-level item of `bar` (made when missing), once.
    void BuildMenu(TGroupMember* maker, QMenuBar* bar);
    void SetEntryChecked(bool value);
    // The entry was chosen: while checked it closes the popup, otherwise it opens it pinned,
    // as if `member` were entered, clicked and left.
    void EntryChosen(TGroupMember* member, bool checked);
    // The tour: closes the popup and opens the group `offset` entries away in the kind's menu,
    // circularly.
    void StepTo(int offset);

private:
    // The members in their order, when they are the last of the board image's children (as
    // they are once the group has come to the front); none otherwise.
    std::optional<QList<TGroupMember*>> MembersAtEnd() const;
    void ShowPopup(TGroupMember* member);
    void BuildPopup(TGroupMember* member);
    void Left(TGroupMember* member);
    void PopupClosed();
    void DropPopup();

    QString FTitle;
    THighlightType FType;
    TGroupHost* FHost;
    QList<TGroupMember*> FMembers;
    QPointer<TPopupForm> FPopup;
    TGroupMember* FPopupOwner = nullptr;
    bool FPinned = false;
    QPointer<QAction> FEntry;
    TGroupMember* FEntryMaker = nullptr;
    QPointer<QMenu> FKindMenu;
};
