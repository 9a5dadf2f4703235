#include "popupform.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "anchors.h"
#include "arith.h"
#include "boardhighlight.h"
#include "boardimage.h"
#include "cursor.h"
#include "kittypes.h"
#include "optiongroup.h"
#include "radiopanel.h"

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

// Keeps [start, start + length) on [0, limit): a start below 0 becomes 0, an end past the
// limit is pulled back to the limit. A popup larger than the screen thus keeps its far edge
// on screen unless it started off the near one; the support windows' clamp
// (TSupportForm::CenterOnMainForm) always keeps the near edge. The two rules agree for every
// window that fits, and each window keeps its own rule for one that does not.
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

QPoint PopupOrigin(const TPopupPlace& place) {
    const QPoint board = place.Board ? place.Board->topLeft() : QPoint();
    if (!place.Panel)
        return board + QPoint(0, place.Board ? place.Board->height() + kBelowBoard : 0);
    if (!place.Saved)
        return board;
    return board - *place.Saved + *place.Panel;
}

QPoint KeepPopupOnScreen(const QRect& frame, const QSize& screen) {
    return {ClampToScreen(frame.left(), frame.width(), screen.width()),
            ClampToScreen(frame.top(), frame.height(), screen.height())};
}

TPopupForm::TPopupForm(TBoardHighlight* owner, TOptionGroup* group)
    : tk::TForm(owner, Qt::Tool | Qt::WindowStaysOnTopHint), FHighlight(owner), FGroup(group) {
    // A popup left open must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The panel it carries was laid out in the main window's font; the popup keeps that font
    // (a window does not take its parent's font otherwise).
    setAttribute(Qt::WA_WindowPropagation, true);
}

void TPopupForm::Build(TRadioPanel* panel, const QString& caption, int tag) {
    TPopupPlace place;
    int memoHeight = kBareMemoHeight;
    if (panel != nullptr) {
        memoHeight = panel->MemoHeight();
        SetOnActivate(panel->OnActivate());
        SetOnDeactivate(panel->OnDeactivate());
        place.Panel = panel->pos();
        panel->move(0, 0);
        // The popup has no frame yet and no menu bar: its size is its client size.
        resize(panel->width(), panel->height() + memoHeight + kBelowMemo);
        ClientArea()->setGeometry(rect());
        panel->MoveIntoPopup(ClientArea());
    } else {
        SetOuterSize(kBarePopupWidth, kBarePopupHeight);
    }
    setWindowTitle(caption);
    const QRect outer = OuterRect();
    SetOuterSize(std::max(kMinimumWidth, outer.width()), std::max(kMinimumHeight, outer.height()));
    setMinimumSize(size());
    SetTag(tag);

    if (const QWidget* board = FHighlight->parentWidget()) {
        place.Board = board->geometry();
        if (const auto* image = ExactlyAs<TBoardImage>(board))
            place.Saved = QPoint(image->SavedLeft(), image->SavedTop());
    }
    move(PopupOrigin(place));

    SetOnClose([this](QObject* /*sender*/, TCloseAction& /*action*/) {
        if (FGroup != nullptr)
            FGroup->PopupClosed();
    });
    BuildControls(memoHeight);
    if (panel != nullptr) {
        FMemo->setPlainText(panel->Lines().join(QLatin1Char('\n')));
        panel->SetPopupMemo(FMemo);
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(KeepPopupOnScreen(OuterRect(), screen->geometry().size()));
    show();
    activateWindow(); // a shown window is the active one; the focus below then counts
    if (panel != nullptr)
        FirstFocusable(panel)->setFocus();
    else
        FDoneButton->setFocus();
}

void TPopupForm::BuildControls(int memoHeight) {
    const int cw = width();
    const int ch = height();
    // The client area fills the window (no menu bar); it is placed now so that the anchors
    // below measure against the final client size.
    ClientArea()->setGeometry(0, 0, cw, ch);
    QWidget* client = ClientArea();
    const int buttonsTop = ch - kButtonsFromBottom;

    PopupStatus = new QStatusBar(client);
    PopupStatus->setObjectName(QStringLiteral("PopupStatus"));
    PopupStatus->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    PopupStatus->addWidget(new QLabel(PopupStatus), 1);
    PopupStatus->setGeometry(0, ch - kStatusHeight, cw, kStatusHeight);
    tk::SetAnchors(PopupStatus, tk::akLeft | tk::akRight | tk::akBottom);

    const auto makeButton = [&](const char* name, const QString& caption, int left,
                                tk::TAnchors anchors) {
        auto* button = new QPushButton(caption, client);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, buttonsTop, kButtonWidth, kButtonHeight);
        tk::SetAnchors(button, anchors);
        return button;
    };
    FPreviousButton = makeButton("PreviousButton", QStringLiteral("Previous"), kMargin,
                                 tk::akLeft | tk::akBottom);
    FNextButton = makeButton("NextButton", QStringLiteral("Next"), tk::Div(cw - kButtonWidth, 2),
                             tk::TAnchors(tk::akBottom));
    FDoneButton = makeButton("DoneButton", QStringLiteral("Done"), cw - kMargin - kButtonWidth,
                             tk::akRight | tk::akBottom);
    connect(FPreviousButton, &QPushButton::clicked, this,
            [this] { FHighlight->PreviousButtonClick(FPreviousButton); });
    connect(FNextButton, &QPushButton::clicked, this,
            [this] { FHighlight->NextButtonClick(FNextButton); });
    connect(FDoneButton, &QPushButton::clicked, this,
            [this] { FHighlight->DoneButtonClick(FDoneButton); });

    FMemo = new QPlainTextEdit(client);
    FMemo->setObjectName(QStringLiteral("StatusMemo"));
    FMemo->setReadOnly(true);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setGeometry(kMargin, FDoneButton->y() - kMargin - memoHeight, cw - 2 * kMargin,
                       memoHeight);
    tk::SetAnchors(FMemo, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
}

bool TPopupForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        const bool active = event->type() == QEvent::WindowActivate;
        Activated(active);
        tk::Fire(active ? FOnActivate : FOnDeactivate, this);
    }
    return tk::TForm::event(event);
}

void TPopupForm::Activated(bool active) {
    if (FGroup != nullptr)
        FGroup->SetPopupActive(FHighlight, active);
}

void TPopupForm::WMActivate(tk::TMessage& message) {
    Activated(message.WParam != tk::WA_INACTIVE);
    message.Result = 0;
}

void TPopupForm::leaveEvent(QEvent* event) {
    MouseLeft();
    tk::TForm::leaveEvent(event);
}

void TPopupForm::MouseLeft() {
    if (FCloseOnLeave && !tk::PtInRect(OuterRect(), tk::CursorPos()))
        Close();
}

void TPopupForm::CMMouseLeave(tk::TMessage& /*message*/) {
    MouseLeft();
}

void TPopupForm::closeEvent(QCloseEvent* event) {
    TCloseAction action = caHide;
    if (FOnClose)
        FOnClose(this, action);
    if (action == caNone)
        event->ignore();
    else
        event->accept();
}
