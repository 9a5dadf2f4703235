#include "setupctrls/board/popupform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "setupctrls/panels/radiopanel.h"
#include "toolkit/anchors.h"
#include "toolkit/arith.h"
#include "toolkit/button.h"
#include "toolkit/cursor.h"
#include "toolkit/memo.h"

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

// A screen reader names a panel's lists after the option, which no label beside them says.
// On Linux a list's own accessible name is its current entry (so that choosing another one is
// announced) and its label comes from a label whose buddy it is: a hidden one, here.
void NameListsAfter(QWidget* panel, const QString& option) {
    for (QComboBox* list : panel->findChildren<QComboBox*>()) {
        if (!list->accessibleName().isEmpty())
            continue;
        list->setAccessibleName(option);
        auto* label = new QLabel(option, list->parentWidget());
        label->setObjectName(list->objectName() + QStringLiteral("Label"));
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(list);
        label->hide();
    }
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

TPopupForm::TPopupForm(QWidget* owner)
    : tk::TForm(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      FHighlight(owner) {
    SetFrameKind(tk::TFrameKind::Tool);
    FFrameWatch.setInterval(kFrameWatchMilliseconds);
    connect(&FFrameWatch, &QTimer::timeout, this, &TPopupForm::FrameWatchTick);
    // A popup left open must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The panel it carries was laid out in the main window's font; the popup keeps that font
    // (a window does not take its parent's font otherwise).
    setAttribute(Qt::WA_WindowPropagation, true);
}

// The panel's controls are destroyed after this body, and a control holding the focus moves
// it out as it goes: the half-destroyed popup must not hear of it.
TPopupForm::~TPopupForm() {
    disconnect(FFocusWatch);
}

void TPopupForm::Build(TRadioPanel* panel, const QString& caption, int tag, TPopupPlace place) {
    int memoHeight = kBareMemoHeight;
    FPanel = panel;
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

    move(PopupOrigin(place));
    BuildControls(memoHeight);
    const QString text = panel != nullptr ? panel->Lines().join(QLatin1Char('\n')) : QString();
    if (panel != nullptr) {
        panel->SetPopupMemo(FMemo);
        NameListsAfter(panel, caption);
        setAccessibleDescription(text);
    }

    KeepOnScreen();
    FClampedWith = FrameMargins();
    show();
    // The text goes in once the memo is shown: set before, it would be laid out twice, now and
    // again as the showing gives the memo's viewport its size.
    if (panel != nullptr)
        FMemo->setPlainText(text);
    FFocusWatch =
        connect(windowHandle(), &QWindow::focusObjectChanged, this, &TPopupForm::FollowPanelFocus);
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

    FStatusBar = new QStatusBar(client);
    FStatusBar->setObjectName(QStringLiteral("PopupStatus"));
    FStatusBar->setGeometry(0, ch - kStatusHeight, cw, kStatusHeight);
    tk::SetAnchors(FStatusBar, tk::akLeft | tk::akRight | tk::akBottom);

    const auto makeButton = [&](const char* name, const QString& caption, int left,
                                tk::TAnchors anchors) {
        auto* button = new tk::TButton(caption, client);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, buttonsTop, kButtonWidth, kButtonHeight);
        tk::SetAnchors(button, anchors);
        return button;
    };
    FPreviousButton =
        makeButton("PreviousButton", tr("&Previous"), kMargin, tk::akLeft | tk::akBottom);
    FNextButton = makeButton("NextButton", tr("&Next"), tk::Div(cw - kButtonWidth, 2),
                             tk::TAnchors(tk::akBottom));
    FDoneButton = makeButton("DoneButton", tr("&Done"), cw - kMargin - kButtonWidth,
                             tk::akRight | tk::akBottom);
    connect(FPreviousButton, &QPushButton::clicked, this, &TPopupForm::PreviousClicked);
    connect(FNextButton, &QPushButton::clicked, this, &TPopupForm::NextClicked);
    connect(FDoneButton, &QPushButton::clicked, this, &TPopupForm::DoneClicked);

    auto* memo = new tk::TMemo(client);
    memo->SetReadOnly(true);
    FMemo = memo;
    FMemo->setObjectName(QStringLiteral("StatusMemo"));
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setGeometry(kMargin, FDoneButton->y() - kMargin - memoHeight, cw - 2 * kMargin,
                       memoHeight);
    tk::SetAnchors(FMemo, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
}

void TPopupForm::KeepOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(KeepPopupOnScreen(OuterRect(), screen->geometry().size()));
}

void TPopupForm::FrameKnown() {
    if (!FClampedWith || !isVisible() || windowHandle() == nullptr ||
        windowHandle()->frameMargins().isNull())
        return;
    const QMargins announced = *std::exchange(FClampedWith, std::nullopt);
    if (FrameMargins() != announced)
        KeepOnScreen();
}

bool TPopupForm::event(QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        FrameKnown();
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        // A click on "Done" in an inactive popup makes the window manager activate it, and that
        // activation can arrive after the click has hidden it: a hidden popup is not active.
        // Should it show again while still counted active, showEvent reports the activation.
        const bool active = event->type() == QEvent::WindowActivate;
        if (!active || isVisible())
            ReportActivation(active);
        FollowPanelFocus();
    }
    return tk::TForm::event(event);
}

// The popup becomes the active window when the window manager gives it the focus, not when it
// asks for it: a popup the mouse only crossed is hidden before the window manager acts.
bool TPopupForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (FActivationRequests.isRequest(eventType, message))
        return true;
    return tk::TForm::nativeEvent(eventType, message, result);
}

void TPopupForm::FollowPanelFocus() {
    const QWidget* focus = focusWidget();
    const bool focused = FPanel != nullptr && isActiveWindow() && focus != nullptr &&
                         (focus == FPanel || FPanel->isAncestorOf(focus));
    if (focused == FPanelFocused)
        return;
    FPanelFocused = focused;
    tk::Fire(focused ? FPanel->OnEnter() : FPanel->OnExit(), FPanel);
}

void TPopupForm::ReportActivation(bool active) {
    Activated(active);
    tk::Fire(active ? FOnActivate : FOnDeactivate, this);
}

void TPopupForm::Activated(bool active) {
    emit ActiveChanged(active);
}

void TPopupForm::WMActivate(tk::TMessage& message) {
    Activated(message.WParam != tk::WA_INACTIVE);
    message.Result = 0;
}

// Escape does what "Done" does (an open drop-down list takes its own Escape first).
void TPopupForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        FDoneButton != nullptr) {
        event->accept();
        FDoneButton->click();
        return;
    }
    tk::TForm::keyPressEvent(event);
}

void TPopupForm::showEvent(QShowEvent* event) {
    tk::TForm::showEvent(event);
    if (isActiveWindow())
        ReportActivation(true);
    if (FPanel != nullptr)
        tk::Fire(FPanel->OnPopupShow(), FPanel);
}

void TPopupForm::leaveEvent(QEvent* event) {
    MouseLeft();
    tk::TForm::leaveEvent(event);
}

void TPopupForm::SetCloseOnLeave(bool value) {
    FCloseOnLeave = value;
    if (value)
        WatchFrame(); // the mouse may have come in over the frame, which sends no notices
    else
        FFrameWatch.stop();
}

void TPopupForm::MouseLeft() {
    if (!FCloseOnLeave)
        return;
    if (!tk::PtInRect(OuterRect(), tk::CursorPos()))
        Close();
    else
        WatchFrame();
}

void TPopupForm::WatchFrame() {
    if (!tk::PtInRect(geometry(), tk::CursorPos()))
        FFrameWatch.start();
}

// An open drop-down list of the panel may reach past the popup; the cursor on it still counts
// as inside.
void TPopupForm::FrameWatchTick() {
    const QPoint cursor = tk::CursorPos();
    if (!FCloseOnLeave || !isVisible() || tk::PtInRect(geometry(), cursor)) {
        FFrameWatch.stop();
    } else if (!tk::PtInRect(OuterRect(), cursor) && QApplication::activePopupWidget() == nullptr) {
        FFrameWatch.stop();
        Close();
    }
}

void TPopupForm::CMMouseLeave(tk::TMessage& /*message*/) {
    MouseLeft();
}

bool TPopupForm::CloseAllowed() {
    TCloseAction action = caHide;
    if (FOnClose)
        FOnClose(this, action);
    return action != caNone;
}

// QWidget::close() and an accepted close event would destroy the native window (Qt destroys a
// closed top-level QWindow), and every later showing would create it anew. Closing here only
// hides.
void TPopupForm::Close() {
    if (CloseAllowed())
        hide();
}

void TPopupForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    Close();
}
