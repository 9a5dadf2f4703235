#include "setupctrls/boardhighlight.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "setupctrls/boardimage.h"
#include "setupctrls/focusoutline.h"
#include "setupctrls/kittypes.h"
#include "setupctrls/optiongroup.h"
#include "setupctrls/shadering.h"

namespace {

bool IsAsciiLetter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool IsIdentStart(QChar c) {
    return IsAsciiLetter(c) || c == QLatin1Char('_');
}

bool IsIdentChar(QChar c) {
    return IsIdentStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool IsValidIdent(const QString& value) {
    if (value.isEmpty() || !IsIdentStart(value.front()))
        return false;
    for (const QChar c : value)
        if (!IsIdentChar(c))
            return false;
    return true;
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget* parent) : QWidget(parent) {
    resize(kDefaultSide, kDefaultSide);
    setFocusPolicy(Qt::TabFocus);
    // The three looks are sized and filled by BuildBitmaps at the first paint.
    // The type starts at htOptions, so this always takes effect: a new circle is yellow.
    SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight() {
    // The popup must not report its last deactivation to a group for a circle that is going
    // away.
    for (TPopupForm* popup : findChildren<TPopupForm*>(Qt::FindDirectChildrenOnly)) {
        popup->ForgetGroup();
        delete popup;
    }
}

TOptionGroup* TBoardHighlight::Group() const {
    return TOptionGroup::Of(const_cast<TBoardHighlight*>(this));
}

TPopupForm* TBoardHighlight::Popup() const {
    TPopupForm* popup = Group()->Popup();
    return popup != nullptr && popup->Highlight() == this ? popup : nullptr;
}

bool TBoardHighlight::Pinned() const {
    return Popup() != nullptr && Group()->Pinned();
}

void TBoardHighlight::SetHighlightType(THighlightType value) {
    if (value == FHighlightType || value > htCalibration)
        return;
    FHighlightType = value;
    const THighlightLook look = HighlightLook(value);
    FColor = look.Color;
    FDimAlpha = look.DimAlpha;
    FGlintAlpha = look.GlintAlpha;
    FBrightAlpha = look.BrightAlpha;
    update();
}

void TBoardHighlight::SetTitle(const QString& value) {
    if (value == FTitle)
        return;
    FTitle = value;
    FPlainTitle = StripAccelerators(value);
    FIdentTitle = MakeIdentifier(value);
    UpdateAccessibleName();
}

void TBoardHighlight::SetMarks(const QString& value) {
    if (value == FMarks)
        return;
    FMarks = value;
    UpdateAccessibleName();
}

void TBoardHighlight::SetPort(int value) {
    if (value == FPort || value < 0)
        return;
    FPort = value;
    UpdateAccessibleName();
}

// Screen readers (and the end-to-end tests) tell the circles apart by this name.
void TBoardHighlight::UpdateAccessibleName() {
    QString name = FPlainTitle;
    if (!FMarks.isEmpty())
        name += QStringLiteral(": ") + FMarks;
    if (FPort > 0)
        name += QStringLiteral(", port ") + QString::number(FPort);
    setAccessibleName(name);
}

// A panel is shared only within one group: linking a panel that a circle of another group
// already links is refused, silently at run time. A circle without a parent has no one to
// share with, so it takes any panel.
void TBoardHighlight::SetRadioPanel(TRadioPanel* value) {
    if (value == FRadioPanel)
        return;
    if (value == nullptr) {
        FRadioPanel = nullptr;
        return;
    }
    if (const QWidget* parent = parentWidget()) {
        for (QObject* child : parent->children()) {
            const TBoardHighlight* other = ExactlyAs<TBoardHighlight>(child);
            if (other == nullptr || other == this || other->FRadioPanel != value)
                continue;
            if (other->FTitle != FTitle || other->FHighlightType != FHighlightType)
                return;
        }
    }
    FRadioPanel = value;
}

void TBoardHighlight::LinkRadioPanel(TRadioPanel* value) {
    if (value != FRadioPanel)
        FRadioPanel = value;
}

QString TBoardHighlight::StripAccelerators(const QString& value) {
    QString result = value;
    result.remove(QLatin1Char('&'));
    return result;
}

QString TBoardHighlight::MakeIdentifier(const QString& value) {
    if (value.isEmpty() || IsValidIdent(value))
        return value;
    QString result = value;
    while (!result.isEmpty() && !IsIdentStart(result.front()))
        result.remove(0, 1);
    for (qsizetype i = 1; i < result.size();) {
        if (IsIdentChar(result.at(i)))
            ++i;
        else
            result.remove(i, 1);
    }
    return result;
}

const QImage& TBoardHighlight::CurrentLook() const {
    if (FLit && FPopupActive)
        return FGlintBitmap;
    if (FLit || FPopupActive)
        return FBrightBitmap;
    return FDimBitmap;
}

// What the parent itself draws under the circle (its own surface, not its other children): on
// a board image, straight from its photograph; otherwise rendered.
QImage TBoardHighlight::ParentSurfaceUnder() const {
    QWidget* parent = parentWidget();
    if (const auto* board = ExactlyAs<TBoardImage>(parent)) {
        QImage picture = board->PictureUnder(geometry());
        if (!picture.isNull())
            return picture;
    }
    QImage under(width(), height(), QImage::Format_RGB32);
    under.fill(Qt::black);
    if (parent != nullptr)
        parent->render(&under, QPoint(), QRegion(geometry()),
                       QWidget::RenderFlags(QWidget::DrawWindowBackground));
    return under;
}

// Tints what lies under the circle into the three looks.
void TBoardHighlight::BuildBitmaps() {
    const QImage under = ParentSurfaceUnder();
    struct Look {
        QImage* bitmap;
        float alpha;
        bool glint;
    };
    const Look looks[] = {{&FDimBitmap, FDimAlpha, false},
                          {&FGlintBitmap, FGlintAlpha, true},
                          {&FBrightBitmap, FBrightAlpha, false}};
    for (const Look& look : looks) {
        *look.bitmap = under.copy();
        ShadeRing(*look.bitmap, width() - 1, height() - 1, look.alpha, FColor, look.glint);
    }
}

// The group is listed right after the circle's first paint, in the order the circles paint.
void TBoardHighlight::ListInMenu() {
    const auto* board = ExactlyAs<TBoardImage>(parentWidget());
    FMainMenu = board != nullptr ? board->Menu() : nullptr;
    BuildMenu();
}

void TBoardHighlight::paintEvent(QPaintEvent* /*event*/) {
    if (!FBitmapsBuilt) {
        BuildBitmaps();
        FBitmapsBuilt = true;
        QMetaObject::invokeMethod(this, &TBoardHighlight::ListInMenu, Qt::QueuedConnection);
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (hasFocus()) {
        QImage focused = CurrentLook();
        DrawFocusOutline(focused);
        painter.drawImage(0, 0, focused);
    } else {
        painter.drawImage(0, 0, CurrentLook());
    }
}

void TBoardHighlight::enterEvent(QEnterEvent* /*event*/) {
    Enter(false);
}

void TBoardHighlight::leaveEvent(QEvent* /*event*/) {
    Leave(false);
}

void TBoardHighlight::mousePressEvent(QMouseEvent* event) {
    FClicks.Press(event);
    event->accept();
}

// A click is a left button released inside the circle after it was pressed there.
void TBoardHighlight::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = FClicks.Release(event, rect());
    event->accept();
    if (click)
        Click();
}

void TBoardHighlight::Click() {
    tk::Fire(FOnClick, this);
    PinPopup();
}

void TBoardHighlight::Press() {
    Enter(false);
    Click();
    Leave(false);
}

void TBoardHighlight::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        event->accept();
        if (!event->isAutoRepeat())
            Press();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// Focus changes only the outline: the circle neither lights nor opens its popup.
void TBoardHighlight::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TBoardHighlight::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// The hover: the circle lights, shows the group's popup (built on first use) and, unless the
// enter was passed on to it, passes it on to the other members.
void TBoardHighlight::Enter(bool passedOn) {
    if (FLit)
        return;
    FLit = true;
    update();
    TOptionGroup* group = Group();
    if (FCreatePopup)
        group->ShowPopup(this);
    if (!passedOn)
        group->PassEnter(this);
}

// Leaving closes the group's popup, or pins it while the cursor is inside it, or (with no
// popup in the group) unlights the circle; see TOptionGroup::Left.
void TBoardHighlight::Leave(bool passedOn) {
    if (!FLit)
        return;
    TOptionGroup* group = Group();
    group->Left(this);
    if (!passedOn)
        group->PassLeave(this);
}

void TBoardHighlight::CMMouseEnter(tk::TMessage& message) {
    Enter(message.WParam == kPassedOn);
}

void TBoardHighlight::CMMouseLeave(tk::TMessage& message) {
    Leave(message.WParam == kPassedOn);
}

void TBoardHighlight::PinPopup() {
    Group()->Pin();
}

void TBoardHighlight::PinOwnPopup() {
    if (Popup() != nullptr)
        Group()->Pin();
}

void TBoardHighlight::SetPopupActive(bool value, bool passOn) {
    if (passOn) {
        Group()->SetPopupActive(this, value);
        return;
    }
    FPopupActive = value;
    raise();
    update();
}

void TBoardHighlight::Unlight() {
    FLit = false;
    update();
}

void TBoardHighlight::ShowPopup() {
    Group()->ShowPopup(this);
}

void TBoardHighlight::PopupClose(QObject* /*sender*/, TCloseAction& /*action*/) {
    Group()->PopupClosed();
}

void TBoardHighlight::DoneButtonClick(QObject* /*sender*/) {
    if (TPopupForm* popup = Popup())
        popup->Close();
}

void TBoardHighlight::NextButtonClick(QObject* /*sender*/) {
    Group()->StepTo(1);
}

void TBoardHighlight::PreviousButtonClick(QObject* /*sender*/) {
    Group()->StepTo(-1);
}

void TBoardHighlight::BuildMenu() {
    Group()->BuildMenu(this, FMainMenu);
}

void TBoardHighlight::SetMenuChecked(bool value) {
    Group()->SetEntryChecked(value);
}

// Chosen from the menu while checked, the entry closes the group's popup; otherwise (also
// when "Next" or "Previous" steps here) the popup opens pinned.
void TBoardHighlight::MenuItemClick(QObject* sender) {
    const auto* entry = ExactlyAs<QAction>(sender);
    if (entry != nullptr && entry->isChecked())
        Group()->ClosePopup();
    else
        Group()->OpenPinned(this);
}
