// The highlight circle's menu operations: each group lists itself once in its kind's
// top-level menu item ("&Settings", "&Calibration", "&Options"); choosing the entry opens and
// pins the group's popup, choosing it while checked closes it.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <cstring>

#include "boardhighlight.h"
#include "popupform.h"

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

// The circle that made an entry, whose MenuItemClick is the entry's click handler.
TBoardHighlight* EntryMaker(const QAction* entry) {
    return entry->data().value<QPointer<TBoardHighlight>>().data();
}

} // namespace

QAction* TBoardHighlight::FindEntry() const {
    if (FMainMenu == nullptr)
        return nullptr;
    const QString caption = HighlightMenuCaption(FHighlightType);
    for (QAction* top : FMainMenu->actions()) {
        if (top->text() != caption || top->menu() == nullptr)
            continue;
        for (QAction* entry : top->menu()->actions())
            if (entry->text() == FTitle)
                return entry;
    }
    return nullptr;
}

QAction* TBoardHighlight::MakeEntry(QMenu* item) {
    QObject* owner = FMainMenu->window();
    auto* entry = new QAction(FTitle, owner);
    entry->setObjectName(FreeName(owner, FIdentTitle.isEmpty() ? kFallbackStem : FIdentTitle));
    // The check mark changes only through SetMenuChecked: a trigger's own toggle is undone
    // before the handler runs.
    entry->setCheckable(true);
    entry->setData(QVariant::fromValue(QPointer<TBoardHighlight>(this)));
    connect(entry, &QAction::triggered, this, [this, entry](bool checked) {
        entry->setChecked(!checked);
        MenuItemClick(entry);
    });
    item->addAction(entry);
    return entry;
}

void TBoardHighlight::BuildMenu() {
    if (FMainMenu == nullptr)
        return;
    const QString caption = HighlightMenuCaption(FHighlightType);
    for (QAction* top : FMainMenu->actions()) {
        if (top->text() != caption)
            continue;
        QMenu* item = top->menu();
        if (item == nullptr)
            return;
        for (const QAction* entry : item->actions())
            if (entry->text() == FTitle)
                return;
        if (!FTitle.isEmpty())
            MakeEntry(item);
        return;
    }

    QObject* owner = FMainMenu->window();
    auto* item = new QMenu(caption, FMainMenu->window());
    const QString name = FreeName(owner, HighlightMenuStem(FHighlightType));
    item->setObjectName(name);
    item->menuAction()->setObjectName(name);
    const QStringList before = InsertBefore(FHighlightType);
    QAction* position = nullptr;
    for (QAction* top : FMainMenu->actions()) {
        if (before.contains(top->text())) {
            position = top;
            break;
        }
    }
    FMainMenu->insertMenu(position, item);
    if (!FTitle.isEmpty())
        MakeEntry(item);
}

void TBoardHighlight::SetMenuChecked(bool value) {
    if (QAction* entry = FindEntry())
        entry->setChecked(value);
}

void TBoardHighlight::MenuItemClick(QObject* sender) {
    const bool fromMenu =
        sender != nullptr && std::strcmp(sender->metaObject()->className(), "QAction") == 0;
    if (fromMenu && static_cast<QAction*>(sender)->isChecked()) {
        if (FPopup != nullptr) {
            FPopup->Close();
            return;
        }
        for (TBoardHighlight* member : Group(true))
            if (member->FPopup != nullptr)
                member->MenuItemClick(sender);
        return;
    }
    tk::TMessage enter{tk::CM_MOUSEENTER, 0, 0, 0};
    CMMouseEnter(enter);
    PinPopup();
    tk::TMessage leave{tk::CM_MOUSELEAVE, 0, 0, 0};
    CMMouseLeave(leave);
}

// Closes this popup and opens the entry `offset` places away in the kind's menu, circularly.
void TBoardHighlight::StepTo(int offset) {
    if (FMainMenu == nullptr)
        return;
    const QString caption = HighlightMenuCaption(FHighlightType);
    for (QAction* top : FMainMenu->actions()) {
        if (top->text() != caption || top->menu() == nullptr)
            continue;
        const QList<QAction*> entries = top->menu()->actions();
        const qsizetype n = entries.size();
        for (qsizetype j = 0; j < n; ++j) {
            if (entries.at(j)->text() != FTitle)
                continue;
            QAction* target = entries.at(((j + offset) % n + n) % n);
            if (FPopup != nullptr)
                FPopup->Close();
            if (TBoardHighlight* maker = EntryMaker(target))
                maker->MenuItemClick(this);
            return;
        }
    }
}
