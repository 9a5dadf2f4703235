// The highlight circle's popup operations: building, showing, closing and stepping the popup
// of its group.
#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cstring>

#include "boardhighlight.h"
#include "boardimage.h"
#include "popupform.h"

namespace {

// Without a panel the popup has this outer size and memo height.
constexpr int kBarePopupWidth = 194;
constexpr int kBarePopupHeight = 141;
constexpr int kBareMemoHeight = 58;
// The client height is the panel's height, the memo and this much for buttons and status bar.
constexpr int kBelowMemo = 51;
constexpr int kMinimumWidth = 194;
constexpr int kMinimumHeight = 122;
// Without a panel the popup opens this far below the board image's bottom edge.
constexpr int kBelowBoard = 38;

// The group's popup, built by another member: a popup window with the same caption and Tag.
// Only popup windows count, so a window of another kind that happens to carry the same
// caption and Tag (the main window "Setup" with Tag 0) never keeps a group from its popup.
bool PopupExists(const QString& caption, int tag) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* popup = qobject_cast<const TPopupForm*>(window);
        if (popup != nullptr && popup->windowTitle() == caption && popup->Tag() == tag)
            return true;
    }
    return false;
}

// Keeps [start, start + length) on [0, limit): a start below 0 becomes 0, an end past the
// limit is pulled back to the limit.
int ClampToScreen(int start, int length, int limit) {
    if (start < 0)
        return 0;
    if (start + length > limit)
        return limit - length;
    return start;
}

// The focus goes into the panel: to its first control that takes the keyboard (the list), so
// the user can choose with the keys at once; to the panel itself when it has none.
QWidget* FirstFocusable(QWidget* panel) {
    for (QWidget* w = panel->nextInFocusChain(); w != nullptr && w != panel;
         w = w->nextInFocusChain()) {
        if (panel->isAncestorOf(w) && w->isVisibleTo(panel) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return panel;
}

} // namespace

void TBoardHighlight::ShowPopup() {
    if (FPopup != nullptr) {
        if (FPopup->isVisible()) {
            FPopup->raise();
        } else {
            FPinned = false;
            FPopup->show();
            FPopup->activateWindow(); // a shown window is the active one
        }
        return;
    }
    if (PopupExists(FPlainTitle, static_cast<int>(FHighlightType)))
        return;

    auto* popup = new TPopupForm(this);
    FPopup = popup;
    FPinned = false;

    TRadioPanel* panel = FRadioPanel;
    int memoHeight = kBareMemoHeight;
    int panelLeft = 0;
    int panelTop = 0;
    if (panel != nullptr) {
        memoHeight = panel->MemoHeight();
        popup->SetOnActivate(panel->OnActivate());
        popup->SetOnDeactivate(panel->OnDeactivate());
        panelLeft = panel->x();
        panelTop = panel->y();
        panel->move(0, 0);
        // The popup has no frame yet and no menu bar: its size is its client size.
        popup->resize(panel->width(), panel->height() + memoHeight + kBelowMemo);
        popup->ClientArea()->setGeometry(popup->rect());
        panel->setParent(popup->ClientArea());
        panel->setVisible(true);
        panel->SetAnchors(panel->FinalAnchors());
        panel->FInPopup = true;
    } else {
        popup->SetOuterSize(kBarePopupWidth, kBarePopupHeight);
    }
    popup->setWindowTitle(FPlainTitle);
    const QRect outer = popup->OuterRect();
    popup->SetOuterSize(std::max(kMinimumWidth, outer.width()),
                        std::max(kMinimumHeight, outer.height()));
    popup->setMinimumSize(popup->size());
    popup->SetTag(static_cast<int>(FHighlightType));

    const QWidget* board = parentWidget();
    int dx = 0;
    int dy = 0;
    if (const auto* image = qobject_cast<const TBoardImage*>(board);
        image != nullptr && std::strcmp(image->metaObject()->className(), "TBoardImage") == 0) {
        dx = image->SavedLeft() - panelLeft;
        dy = image->SavedTop() - panelTop;
    }
    if (panel == nullptr) {
        dx = 0;
        dy = board != nullptr ? -(board->height() + kBelowBoard) : 0;
    }
    const QPoint boardPos = board != nullptr ? board->pos() : QPoint();
    popup->move(boardPos.x() - dx, boardPos.y() - dy);

    popup->SetOnClose(
        [this](QObject* sender, TCloseAction& action) { PopupClose(sender, action); });
    popup->BuildControls(memoHeight);
    if (panel != nullptr) {
        popup->Memo()->setPlainText(panel->Lines().join(QLatin1Char('\n')));
        panel->FMemo = popup->Memo();
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QRect frame = popup->OuterRect();
        popup->move(ClampToScreen(frame.left(), frame.width(), area.width()),
                    ClampToScreen(frame.top(), frame.height(), area.height()));
    }
    popup->show();
    popup->activateWindow(); // a shown window is the active one; the focus below then counts
    if (panel != nullptr)
        FirstFocusable(panel)->setFocus();
    else
        popup->DoneButton()->setFocus();
}

void TBoardHighlight::PopupClose(QObject* /*sender*/, TCloseAction& /*action*/) {
    SetMenuChecked(false);
    if (FPopup != nullptr)
        FPopup->FCloseOnLeave = false;
    Unlight();
    for (TBoardHighlight* member : Group(true))
        member->Unlight();
}

void TBoardHighlight::DoneButtonClick(QObject* /*sender*/) {
    if (FPopup != nullptr)
        FPopup->Close();
}

void TBoardHighlight::NextButtonClick(QObject* /*sender*/) {
    StepTo(1);
}

void TBoardHighlight::PreviousButtonClick(QObject* /*sender*/) {
    StepTo(-1);
}
