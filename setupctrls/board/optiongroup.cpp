#include "setupctrls/board/optiongroup.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "setupctrls/board/popupform.h"
#include "setupctrls/panels/radiopanel.h"
#include "toolkit/captionkey.h"
#include "toolkit/cursor.h"

namespace {

// A title without any identifier character still gets a valid component name.
const QString kFallbackStem = QStringLiteral("Item");

// The keys of the top-level items a kind's item is inserted before, the first found from the
// left.
std::vector<const char*> InsertBefore(THighlightType type) {
    switch (type) {
    case htOptions:
        return {"&Help"};
    case htCalibration:
        return {HighlightMenuKey(htOptions), "&Help"};
    case htSettings:
        break;
    }
    return {HighlightMenuKey(htCalibration), HighlightMenuKey(htOptions), "&Help"};
}

// Notes the numbers that the objects below `parent` (at any depth) bear after `stem`, written
// as a number is written ("Item02" bears none).
void NoteNumbersTaken(const QObject* parent, QStringView stem, std::vector<int>& taken) {
    for (const QObject* child : parent->children()) {
        const QString name = child->objectName();
        if (name.size() > stem.size() && name.startsWith(stem)) {
            const QStringView digits = QStringView(name).mid(stem.size());
            bool number = false;
            const int n = digits.toInt(&number);
            if (number && n >= 1 && digits == QString::number(n))
                taken.push_back(n);
        }
        NoteNumbersTaken(child, stem, taken);
    }
}

// The stem followed by the smallest whole number from 1 up that no object owned by `owner`
// bears: one walk over the owner's objects, not one per number tried.
QString FreeName(const QObject* owner, const QString& stem) {
    std::vector<int> taken;
    NoteNumbersTaken(owner, stem, taken);
    std::sort(taken.begin(), taken.end());
    int n = 1;
    for (const int t : taken)
        if (t == n)
            ++n;
    return stem + QString::number(n);
}

// The kind's top-level item of the menu bar, found by its key, inserted before the following
// kinds and "&Help" when the bar has none yet; null when an item of that key has no menu.
QMenu* KindMenu(QMenuBar* bar, THighlightType type) {
    const QString key = QLatin1String(HighlightMenuKey(type));
    for (QAction* top : bar->actions())
        if (tk::CaptionKey(top) == key)
            return top->menu();

    QObject* owner = bar->window();
    auto* item = new QMenu(HighlightMenuCaption(type), bar->window());
    const QString name = FreeName(owner, HighlightMenuStem(type));
    item->setObjectName(name);
    item->menuAction()->setObjectName(name);
    tk::SetCaptionKey(item->menuAction(), key);
    const std::vector<const char*> before = InsertBefore(type);
    QAction* position = nullptr;
    for (QAction* top : bar->actions()) {
        const QString topKey = tk::CaptionKey(top);
        if (std::any_of(before.begin(), before.end(),
                        [&](const char* other) { return topKey == QLatin1String(other); })) {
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

QEvent::Type TGroupRequest::Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

TOptionGroup::TOptionGroup(QObject* owner, const QString& title, THighlightType type,
                           TGroupHost* host)
    : QObject(owner), FTitle(title), FType(type), FHost(host) {}

TOptionGroup::~TOptionGroup() {
    DropPopup();
}

// Nothing more of the popup reaches the group, which deletes it.
void TOptionGroup::DropPopup() {
    FPopupOwner = nullptr;
    if (FPopup == nullptr)
        return;
    FPopup->disconnect(this);
    FPopup->SetOnClose({});
    delete FPopup;
}

void TOptionGroup::Add(TGroupMember* member) {
    if (!FMembers.contains(member))
        FMembers.append(member);
}

// The popup goes with the member that built it.
void TOptionGroup::Remove(TGroupMember* member) {
    FMembers.removeAll(member);
    if (FEntryMaker == member)
        FEntryMaker = nullptr;
    if (FPopupOwner == member)
        DropPopup();
}

// Sorted by their places among the board's children: a look-up of each member's widget in
// the child list, not a walk over every child, so a hover costs the same on a board of many
// circles.
QList<TGroupMember*> TOptionGroup::Members() const {
    if (FHost == nullptr)
        return FMembers;
    if (std::optional<QList<TGroupMember*>> atEnd = MembersAtEnd())
        return *atEnd;
    const QObjectList& children = FHost->StackingOrder();
    QList<std::pair<qsizetype, TGroupMember*>> placed;
    placed.reserve(FMembers.size());
    for (TGroupMember* member : FMembers)
        if (const qsizetype index = children.indexOf(member->Widget()); index >= 0)
            placed.append({index, member});
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<TGroupMember*> members;
    members.reserve(placed.size());
    for (const auto& [index, member] : placed)
        members.append(member);
    return members;
}

QMenuBar* TOptionGroup::MenuBar() const {
    return FHost != nullptr ? FHost->Menu() : nullptr;
}

void TOptionGroup::Enter(TGroupMember* member, bool passedOn) {
    if (member->Lit())
        return;
    member->SetLit(true);
    if (member->CreatePopup())
        ShowPopup(member);
    if (passedOn)
        return;
    for (TGroupMember* other : Members())
        if (other != member)
            Enter(other, true);
}

void TOptionGroup::Leave(TGroupMember* member, bool passedOn) {
    if (!member->Lit())
        return;
    Left(member);
    if (passedOn)
        return;
    for (TGroupMember* other : Members())
        if (other != member)
            Leave(other, true);
}

void TOptionGroup::EnterClickLeave(TGroupMember* member, const std::function<void()>& click) {
    Enter(member, false);
    click();
    Leave(member, false);
}

// Only the member that built the popup decides for it; a group without a popup has nothing
// whose closing would unlight it, so leaving unlights at once.
void TOptionGroup::Left(TGroupMember* member) {
    if (FPopup != nullptr && FPopupOwner == member) {
        if (FPinned)
            return;
        if (tk::PtInRect(FPopup->OuterRect(), tk::CursorPos())) {
            FPopup->SetCloseOnLeave(true);
            Pin();
        } else {
            FPopup->Close();
        }
    } else if (FPopup == nullptr) {
        member->SetLit(false);
    }
}

// An existing popup is shown only for the member that built it (the others reach it through
// the group walk).
void TOptionGroup::ShowPopup(TGroupMember* member) {
    if (FPopup == nullptr) {
        BuildPopup(member);
        return;
    }
    if (FPopupOwner != member)
        return;
    if (FPopup->isVisible()) {
        FPopup->raise();
    } else {
        FPinned = false;
        FPopup->show();
        FPopup->activateWindow(); // a shown window is the active one
    }
}

// The popup reports to the group alone: its buttons, its closing and its activation.
void TOptionGroup::BuildPopup(TGroupMember* member) {
    QWidget* circle = member->Widget();
    FPopup = new TPopupForm(circle);
    // Before the popup's native window exists, so that only this icon is ever sent for it.
    if (const QIcon icon = FHost != nullptr ? FHost->PopupIcon() : QIcon(); !icon.isNull())
        FPopup->SetIcon(icon);
    FPopupOwner = member;
    FPinned = false;
    connect(FPopup, &TPopupForm::PreviousClicked, this, [this] { StepTo(-1); });
    connect(FPopup, &TPopupForm::NextClicked, this, [this] { StepTo(1); });
    connect(FPopup, &TPopupForm::DoneClicked, this, &TOptionGroup::ClosePopup);
    connect(FPopup, &TPopupForm::ActiveChanged, this, [this](bool active) {
        if (FPopupOwner != nullptr)
            SetPopupActive(FPopupOwner, active);
    });
    FPopup->SetOnClose([group = QPointer<TOptionGroup>(this)](QObject*, TCloseAction&) {
        if (group != nullptr)
            group->PopupClosed();
    });
    TPopupPlace place;
    if (const QWidget* board = circle->parentWidget()) {
        place.Board = board->geometry();
        if (FHost != nullptr)
            place.Saved = FHost->SavedPos();
    }
    FPopup->Build(member->RadioPanel(), member->PlainTitle(), static_cast<int>(FType), place);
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

// The popup closed: the entry is unchecked and every member goes dark.
void TOptionGroup::PopupClosed() {
    SetEntryChecked(false);
    if (FPopup != nullptr) {
        FPopup->SetCloseOnLeave(false);
        if (FPopupOwner != nullptr)
            FPopupOwner->SetLit(false);
    }
    for (TGroupMember* member : Members())
        member->SetLit(false);
}

// Each raise moves a circle to the end of the child list: `from` goes first, then the others
// in their child order, so the members end above all other children in their previous order,
// `from` just below them.
void TOptionGroup::SetPopupActive(TGroupMember* from, bool value) {
    if (FHost == nullptr) {
        const QObject* parent = from->Widget()->parent();
        from->ShowPopupActive(value,
                              parent == nullptr || parent->children().last() != from->Widget());
        return;
    }
    // From the second activation on the members are at the front already, in the order raising
    // them would give again: then nothing is raised and the board's children are not walked.
    const std::optional<QList<TGroupMember*>> atEnd = MembersAtEnd();
    const bool toFront = !atEnd.has_value() || atEnd->front() != from;
    from->ShowPopupActive(value, toFront);
    for (TGroupMember* member : toFront ? Members() : *atEnd)
        if (member != from)
            member->ShowPopupActive(value, toFront);
}

std::optional<QList<TGroupMember*>> TOptionGroup::MembersAtEnd() const {
    const QObjectList& children = FHost->StackingOrder();
    if (FMembers.isEmpty() || children.size() < FMembers.size())
        return std::nullopt;
    QList<TGroupMember*> members;
    members.reserve(FMembers.size());
    for (qsizetype i = children.size() - FMembers.size(); i < children.size(); ++i) {
        const auto member = std::find_if(FMembers.begin(), FMembers.end(), [&](TGroupMember* m) {
            return m->Widget() == children.at(i);
        });
        if (member == FMembers.end())
            return std::nullopt;
        members.append(*member);
    }
    return members;
}

void TOptionGroup::BuildMenu(TGroupMember* maker, QMenuBar* bar) {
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
    // before the group hears of the choice.
    entry->setData(QVariant::fromValue(QPointer<TOptionGroup>(this)));
    connect(entry, &QAction::triggered, this, [this, entry](bool checked) {
        if (entry->isCheckable())
            entry->setChecked(!checked);
        if (FEntryMaker != nullptr)
            EntryChosen(FEntryMaker, entry->isChecked());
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

void TOptionGroup::EntryChosen(TGroupMember* member, bool checked) {
    if (checked)
        ClosePopup();
    else
        EnterClickLeave(member, [this] { Pin(); });
}

void TOptionGroup::StepTo(int offset) {
    if (FEntry == nullptr || FKindMenu == nullptr)
        return;
    const QList<QAction*> entries = FKindMenu->actions();
    const qsizetype n = entries.size();
    const qsizetype j = entries.indexOf(FEntry.data());
    if (j < 0)
        return;
    QAction* target = entries.at(((j + offset) % n + n) % n);
    ClosePopup();
    if (TOptionGroup* group = GroupOfEntry(target); group != nullptr && group->FEntryMaker)
        group->EntryChosen(group->FEntryMaker, false);
}
