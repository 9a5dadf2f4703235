#include "setupctrls/optiongroup.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/kittypes.h"
#include "setupctrls/popupform.h"
#include "toolkit/cursor.h"

namespace {

// A title without any identifier character still gets a valid component name.
const QString kFallbackStem = QStringLiteral("Item");

// Top-level items a kind's item is inserted before, the first found from the left.
QStringList InsertBefore(THighlightType type) {
    switch (type) {
    case htOptions:
        return {QStringLiteral("&Help")};
    case htCalibration:
        return {QStringLiteral("&Options"), QStringLiteral("&Help")};
    case htSettings:
        break;
    }
    return {QStringLiteral("&Calibration"), QStringLiteral("&Options"), QStringLiteral("&Help")};
}

// The stem followed by the smallest whole number from 1 up that no object owned by `owner`
// bears.
QString FreeName(const QObject* owner, const QString& stem) {
    for (int n = 1;; ++n) {
        const QString name = stem + QString::number(n);
        if (owner->findChild<QObject*>(name) == nullptr)
            return name;
    }
}

// The kind's top-level item of the menu bar, inserted before the following kinds and "&Help"
// when the bar has none yet; null when an item of that caption has no menu.
QMenu* KindMenu(QMenuBar* bar, THighlightType type) {
    const QString caption = HighlightMenuCaption(type);
    for (QAction* top : bar->actions())
        if (top->text() == caption)
            return top->menu();

    QObject* owner = bar->window();
    auto* item = new QMenu(caption, bar->window());
    const QString name = FreeName(owner, HighlightMenuStem(type));
    item->setObjectName(name);
    item->menuAction()->setObjectName(name);
    const QStringList before = InsertBefore(type);
    QAction* position = nullptr;
    for (QAction* top : bar->actions()) {
        if (before.contains(top->text())) {
            position = top;
            break;
        }
    }
    bar->insertMenu(position, item);
    return item;
}

// The group whose entry `entry` is.
TOptionGroup* GroupOfEntry(const QAction* entry) {
    return entry->data().value<QPointer<TOptionGroup>>().data();
}

} // namespace

TOptionGroup::TOptionGroup(QObject* owner, const QString& title, THighlightType type)
    : QObject(owner), FTitle(title), FType(type) {}

TOptionGroup* TOptionGroup::Of(TBoardHighlight* circle) {
    QObject* owner = circle;
    if (auto* board = ExactlyAs<TBoardImage>(circle->parent()))
        owner = board;
    for (TOptionGroup* group : owner->findChildren<TOptionGroup*>(Qt::FindDirectChildrenOnly))
        if (owner == circle ||
            (group->FTitle == circle->Title() && group->FType == circle->HighlightType()))
            return group;
    return new TOptionGroup(owner, circle->Title(), circle->HighlightType());
}

bool TOptionGroup::Holds(const QObject* child) const {
    const auto* circle = ExactlyAs<TBoardHighlight>(child);
    return circle != nullptr && circle->parent() == parent() &&
           ExactlyAs<TBoardImage>(parent()) != nullptr && circle->Title() == FTitle &&
           circle->HighlightType() == FType;
}

QList<TBoardHighlight*> TOptionGroup::Members() const {
    if (auto* self = qobject_cast<TBoardHighlight*>(parent()))
        return {self};
    QList<TBoardHighlight*> members;
    for (QObject* child : parent()->children())
        if (Holds(child))
            members.append(static_cast<TBoardHighlight*>(child));
    return members;
}

void TOptionGroup::PassEnter(const TBoardHighlight* from) {
    for (TBoardHighlight* member : Members())
        if (member != from)
            member->Enter(true);
}

void TOptionGroup::PassLeave(const TBoardHighlight* from) {
    for (TBoardHighlight* member : Members())
        if (member != from)
            member->Leave(true);
}

// Only the member that built the popup decides for it; a group without a popup has nothing
// whose closing would unlight it, so leaving unlights at once.
void TOptionGroup::Left(TBoardHighlight* circle) {
    if (FPopup != nullptr && FPopup->Highlight() == circle) {
        if (FPinned)
            return;
        if (tk::PtInRect(FPopup->OuterRect(), tk::CursorPos())) {
            FPopup->SetCloseOnLeave(true);
            Pin();
        } else {
            FPopup->Close();
        }
    } else if (FPopup == nullptr) {
        circle->Unlight();
    }
}

void TOptionGroup::ShowPopup(TBoardHighlight* circle) {
    if (FPopup != nullptr) {
        if (FPopup->Highlight() != circle)
            return;
        if (FPopup->isVisible()) {
            FPopup->raise();
        } else {
            FPinned = false;
            FPopup->show();
            FPopup->activateWindow(); // a shown window is the active one
        }
        return;
    }
    FPopup = new TPopupForm(circle, this);
    FPinned = false;
    FPopup->Build(circle->RadioPanel(), circle->PlainTitle(), static_cast<int>(FType));
}

void TOptionGroup::Pin() {
    if (FPopup == nullptr)
        return;
    FPinned = true;
    SetEntryChecked(true);
    // Activating the popup gives it the keyboard focus, back to the control that had it
    // inside the popup (the panel's list); a hidden window takes no focus.
    if (FPopup->isVisible())
        FPopup->activateWindow();
}

void TOptionGroup::PopupClosed() {
    SetEntryChecked(false);
    if (FPopup != nullptr) {
        FPopup->SetCloseOnLeave(false);
        FPopup->Highlight()->Unlight();
    }
    for (TBoardHighlight* member : Members())
        member->Unlight();
}

// Each raise moves a circle to the end of the child list, so the walk stays at its index
// after a member and shortens its end by one: every member is visited once and the members
// end above all other children in their previous order, `from` just below them.
void TOptionGroup::SetPopupActive(TBoardHighlight* from, bool value) {
    from->SetPopupActive(value, false);
    if (ExactlyAs<TBoardImage>(parent()) == nullptr)
        return;
    qsizetype end = parent()->children().size();
    for (qsizetype i = 0; i < end;) {
        QObject* child = parent()->children().at(i);
        if (child != from && Holds(child)) {
            static_cast<TBoardHighlight*>(child)->SetPopupActive(value, false);
            --end;
        } else {
            ++i;
        }
    }
}

void TOptionGroup::BuildMenu(TBoardHighlight* maker, QMenuBar* bar) {
    if (bar == nullptr || FEntry != nullptr)
        return;
    QMenu* item = KindMenu(bar, FType);
    if (item == nullptr || FTitle.isEmpty())
        return;
    QObject* owner = bar->window();
    auto* entry = new QAction(FTitle, owner);
    const QString stem = maker->IdentTitle().isEmpty() ? kFallbackStem : maker->IdentTitle();
    entry->setObjectName(FreeName(owner, stem));
    // The check mark changes only through SetEntryChecked: a trigger's own toggle is undone
    // before the handler runs.
    entry->setData(QVariant::fromValue(QPointer<TOptionGroup>(this)));
    connect(entry, &QAction::triggered, maker, [maker, entry](bool checked) {
        if (entry->isCheckable())
            entry->setChecked(!checked);
        maker->MenuItemClick(entry);
    });
    item->addAction(entry);
    FEntry = entry;
    FEntryMaker = maker;
    FKindMenu = item;
}

// An entry is checkable only while checked: the menu then draws nothing beside an unchecked
// entry, not an empty check box.
void TOptionGroup::SetEntryChecked(bool value) {
    if (FEntry == nullptr)
        return;
    if (value)
        FEntry->setCheckable(true);
    FEntry->setChecked(value);
    FEntry->setCheckable(value);
}

void TOptionGroup::ClosePopup() {
    if (FPopup != nullptr)
        FPopup->Close();
}

void TOptionGroup::OpenPinned(TBoardHighlight* circle) {
    circle->Enter(false);
    Pin();
    circle->Leave(false);
}

void TOptionGroup::StepTo(int offset) {
    if (FEntry == nullptr)
        return;
    if (FKindMenu == nullptr)
        return;
    const QList<QAction*> entries = FKindMenu->actions();
    const qsizetype n = entries.size();
    const qsizetype j = entries.indexOf(FEntry.data());
    if (j < 0)
        return;
    QAction* target = entries.at(((j + offset) % n + n) % n);
    ClosePopup();
    if (TOptionGroup* group = GroupOfEntry(target); group != nullptr && group->FEntryMaker)
        group->OpenPinned(group->FEntryMaker);
}
