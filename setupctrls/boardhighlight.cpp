#include "boardhighlight.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>

#include "boardimage.h"
#include "cursor.h"
#include "shadering.h"

namespace {

bool IsExactly(const QObject* object, const char* className) {
    return object != nullptr && std::strcmp(object->metaObject()->className(), className) == 0;
}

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

TBoardHighlight* AsExactCircle(QObject* object) {
    return IsExactly(object, "TBoardHighlight") ? static_cast<TBoardHighlight*>(object) : nullptr;
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget* parent) : QWidget(parent) {
    resize(kDefaultSide, kDefaultSide);
    FLit = false;
    FBitmapsBuilt = false;
    FPopup = nullptr;
    FMainMenu = nullptr;
    FCreatePopup = true;
    // The three looks are sized and filled by BuildBitmaps at the first paint.
    // The type starts at htOptions, so this always takes effect: a new circle is yellow.
    SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight() {
    // The popup must not report its last deactivation to a circle that is going away.
    if (FPopup != nullptr) {
        FPopup->FHighlight = nullptr;
        delete FPopup;
        FPopup = nullptr;
    }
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
    // Screen readers (and the end-to-end tests) find a circle by what it marks.
    setAccessibleName(FPlainTitle);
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
            const TBoardHighlight* other = AsExactCircle(child);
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

QList<TBoardHighlight*> TBoardHighlight::Group(bool includeSelf) const {
    QList<TBoardHighlight*> members;
    const QWidget* parent = parentWidget();
    if (!IsExactly(parent, "TBoardImage"))
        return members;
    for (QObject* child : parent->children()) {
        TBoardHighlight* other = AsExactCircle(child);
        if (other == nullptr || (other == this && !includeSelf))
            continue;
        if (other->FTitle == FTitle && other->FHighlightType == FHighlightType)
            members.append(other);
    }
    return members;
}

bool TBoardHighlight::GroupHasPopup() const {
    if (FPopup != nullptr)
        return true;
    for (const TBoardHighlight* member : Group(false))
        if (member->FPopup != nullptr)
            return true;
    return false;
}

const QImage& TBoardHighlight::CurrentLook() const {
    if (FLit && FPopupActive)
        return FGlintBitmap;
    if (FLit || FPopupActive)
        return FBrightBitmap;
    return FDimBitmap;
}

// Captures what the parent itself has drawn under the circle (its own surface, not its other
// children) and tints it into the three looks.
void TBoardHighlight::BuildBitmaps() {
    QImage under(width(), height(), QImage::Format_RGB32);
    under.fill(Qt::black);
    if (QWidget* parent = parentWidget())
        parent->render(&under, QPoint(), QRegion(geometry()),
                       QWidget::RenderFlags(QWidget::DrawWindowBackground));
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

void TBoardHighlight::FirstPaint() {
    BuildBitmaps();
    if (const auto* board = qobject_cast<const TBoardImage*>(parentWidget());
        board != nullptr && IsExactly(board, "TBoardImage")) {
        FMainMenu = board->Menu();
        BuildMenu();
    } else {
        FMainMenu = nullptr;
    }
}

void TBoardHighlight::paintEvent(QPaintEvent* /*event*/) {
    if (!FBitmapsBuilt) {
        FirstPaint();
        FBitmapsBuilt = true;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, CurrentLook());
}

void TBoardHighlight::enterEvent(QEnterEvent* /*event*/) {
    tk::TMessage message{tk::CM_MOUSEENTER, 0, 0, 0};
    CMMouseEnter(message);
}

void TBoardHighlight::leaveEvent(QEvent* /*event*/) {
    tk::TMessage message{tk::CM_MOUSELEAVE, 0, 0, 0};
    CMMouseLeave(message);
}

void TBoardHighlight::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FLeftPressed = true;
    event->accept();
}

// A click is a left button released inside the circle after it was pressed there.
void TBoardHighlight::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = event->button() == Qt::LeftButton && FLeftPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        FLeftPressed = false;
    event->accept();
    if (click)
        Click();
}

void TBoardHighlight::Click() {
    tk::Fire(FOnClick, this);
    PinPopup();
}

void TBoardHighlight::CMMouseEnter(tk::TMessage& message) {
    if (FLit)
        return;
    FLit = true;
    update();
    if (FCreatePopup)
        ShowPopup();
    if (message.WParam == kPassedOn)
        return;
    for (TBoardHighlight* member : Group(true)) {
        tk::TMessage passed{tk::CM_MOUSEENTER, kPassedOn, 0, 0};
        member->CMMouseEnter(passed);
    }
}

// A circle whose group never gets a popup (no member creates one) has nothing whose closing
// would unlight it, so leaving it unlights it at once.
void TBoardHighlight::CMMouseLeave(tk::TMessage& message) {
    if (!FLit)
        return;
    if (FPopup != nullptr && !FPinned) {
        if (tk::PtInRect(FPopup->OuterRect(), tk::CursorPos())) {
            FPopup->FCloseOnLeave = true;
            PinPopup();
        } else {
            FPopup->Close();
        }
    } else if (!GroupHasPopup()) {
        Unlight();
    }
    if (message.WParam == kPassedOn)
        return;
    for (TBoardHighlight* member : Group(true)) {
        tk::TMessage passed{tk::CM_MOUSELEAVE, kPassedOn, 0, 0};
        member->CMMouseLeave(passed);
    }
}

void TBoardHighlight::PinPopup() {
    if (FPopup != nullptr) {
        FPinned = true;
        SetMenuChecked(true);
    }
    for (TBoardHighlight* member : Group(true))
        member->PinOwnPopup();
}

void TBoardHighlight::PinOwnPopup() {
    if (FPopup == nullptr)
        return;
    FPinned = true;
    SetMenuChecked(true);
    // Activating the popup gives it the keyboard focus, back to the control that had it
    // inside the popup (the panel's list); a hidden window takes no focus.
    if (FPopup->isVisible())
        FPopup->activateWindow();
}

// Brings the circle above its siblings. With passOn, every other group member follows; each
// raise moves a member to the end of the child list, so the walk stays at its index after a
// member and shortens its end by one: every member is visited once and the members end above
// all other children in their previous order, this circle just below them.
void TBoardHighlight::SetPopupActive(bool value, bool passOn) {
    FPopupActive = value;
    raise();
    update();
    if (!passOn)
        return;
    const QWidget* parent = parentWidget();
    if (!IsExactly(parent, "TBoardImage"))
        return;
    qsizetype end = parent->children().size();
    for (qsizetype i = 0; i < end;) {
        TBoardHighlight* other = AsExactCircle(parent->children().at(i));
        if (other != nullptr && other != this && other->FTitle == FTitle &&
            other->FHighlightType == FHighlightType) {
            other->SetPopupActive(value, false);
            --end;
        } else {
            ++i;
        }
    }
}

void TBoardHighlight::Unlight() {
    FLit = false;
    update();
}
