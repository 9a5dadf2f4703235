#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "setupctrls/highlighttype.h"

class QAction;
class QMenu;
class QMenuBar;
class TBoardHighlight;
class TPopupForm;

// One option group: the highlight circles of one board image with the same Title (compared
// exactly, "&" included) and the same HighlightType. They light together and share one popup
// and one menu entry. The board image owns its groups; a circle whose parent is not exactly a
// TBoardImage forms a group of its own, owned by the circle.
//
// The group holds what its members share: the popup (built by the first member that shows it,
// which then owns it as its window child), whether the popup is pinned, and the menu entry
// (with the member that made it, whose popup the entry opens).
class TOptionGroup : public QObject {
    Q_OBJECT
public:
    // The group `circle` belongs to with its current Title and HighlightType, made on first use.
    static TOptionGroup* Of(TBoardHighlight* circle);

    // The membership rule: a child of an exact TBoardImage that is exactly a TBoardHighlight
    // with this title and type.
    bool Holds(const QObject* child) const;
    // The members in the board image's child order; for a circle off a board image, that circle.
    QList<TBoardHighlight*> Members() const;

    TPopupForm* Popup() const { return FPopup; }
    bool Pinned() const { return FPopup != nullptr && FPinned; }
    QAction* Entry() const { return FEntry; }

    // Hover: every member but `from` hears the enter or leave, with the pass-on flag set.
    void PassEnter(const TBoardHighlight* from);
    void PassLeave(const TBoardHighlight* from);
    // What leaving `circle` does: its popup closes, or stays pinned until the mouse leaves
    // the popup when the cursor is inside it; a group that has no popup goes dark.
    void Left(TBoardHighlight* circle);

    // Shows the group's popup for `circle`, building it on first use. An existing popup is
    // shown only for the member that built it (the others reach it through the group walk).
    void ShowPopup(TBoardHighlight* circle);
    // Pins the popup (when there is one): it stays until closed, its entry is checked, and a
    // shown popup becomes the active window.
    void Pin();
    // The popup closed: the entry is unchecked and every member goes dark.
    void PopupClosed();
    // The popup became the active window or stopped being it: the members come to the front,
    // in their child order, with the look that says so.
    void SetPopupActive(TBoardHighlight* from, bool value);

    // Lists the group in its kind's top-level item of `bar` (made when missing), once.
    void BuildMenu(TBoardHighlight* maker, QMenuBar* bar);
    void SetEntryChecked(bool value);
    void ClosePopup();
    // Opens the popup pinned, as if the entry's member were entered, clicked and left.
    void OpenPinned(TBoardHighlight* circle);
    // Closes the popup and opens the group `offset` entries away in the kind's menu, circularly.
    void StepTo(int offset);

private:
    TOptionGroup(QObject* owner, const QString& title, THighlightType type);

    QString FTitle;
    THighlightType FType;
    QPointer<TPopupForm> FPopup;
    bool FPinned = false;
    QPointer<QAction> FEntry;
    QPointer<TBoardHighlight> FEntryMaker;
    QPointer<QMenu> FKindMenu;
};
