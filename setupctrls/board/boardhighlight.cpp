#include "setupctrls/board/boardhighlight.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "setupctrls/board/devicepicture.h"
#include "setupctrls/board/focusoutline.h"
#include "setupctrls/board/shadering.h"
#include "setupctrls/common/kittypes.h"
#include "toolkit/canvas.h"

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
    LeaveGroup();
}

TPopupForm* TBoardHighlight::Popup() const {
    return FGroup != nullptr && FGroup->PopupOwner() == this ? FGroup->Popup() : nullptr;
}

bool TBoardHighlight::Pinned() const {
    return Popup() != nullptr && FGroup->Pinned();
}

void TBoardHighlight::JoinGroup() {
    TGroupRequest request(FTitle, FHighlightType);
    if (QWidget* parent = parentWidget())
        QCoreApplication::sendEvent(parent, &request);
    TOptionGroup* group = request.Answer;
    if (group != nullptr && group == FGroup)
        return;
    LeaveGroup();
    if (group == nullptr)
        group = new TOptionGroup(this, FTitle, FHighlightType, nullptr);
    FGroup = group;
    FGroup->Add(this);
}

void TBoardHighlight::LeaveGroup() {
    TOptionGroup* group = FGroup;
    if (group == nullptr)
        return;
    FGroup = nullptr;
    group->Remove(this);
    if (group->IsEmpty())
        delete group;
}

void TBoardHighlight::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        JoinGroup();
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
    JoinGroup();
    update();
}

void TBoardHighlight::SetTitle(const QString& value, const QString& source) {
    const QString identTitle = MakeIdentifier(source);
    if (value == FTitle && identTitle == FIdentTitle)
        return;
    FTitle = value;
    FPlainTitle = StripAccelerators(value);
    FIdentTitle = identTitle;
    JoinGroup();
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
    const QString port = QString::number(FPort);
    QString name = FPlainTitle;
    if (FMarks.isEmpty() && FPort > 0)
        //: A circle's spoken name: %1 the option, %2 the number of the port it sets
        name = tr("%1, port %2").arg(FPlainTitle, port);
    else if (FPort > 0)
        //: A circle's spoken name: %1 the option, %2 what the circle marks on the card
        //: ("RS-422 jumper"), %3 the number of the port it sets
        name = tr("%1: %2, port %3").arg(FPlainTitle, FMarks, port);
    else if (!FMarks.isEmpty())
        //: A circle's spoken name: %1 the option, %2 what the circle marks on the card
        //: ("RS-422 jumper")
        name = tr("%1: %2").arg(FPlainTitle, FMarks);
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

// What the parent itself draws under the circle (its own surface, not its other children) at
// the device pixel ratio `ratio`: on a board image, straight from its photograph; otherwise
// rendered.
QImage TBoardHighlight::ParentSurfaceUnder(double ratio) const {
    QWidget* parent = parentWidget();
    if (const TGroupHost* board = FGroup != nullptr ? FGroup->Host() : nullptr) {
        QImage picture = board->PictureUnder(geometry(), ratio);
        if (!picture.isNull())
            return picture;
    }
    QImage under(DeviceRect(rect(), ratio).size(), QImage::Format_RGB32);
    under.setDevicePixelRatio(ratio);
    under.fill(Qt::black);
    if (parent != nullptr)
        parent->render(&under, QPoint(), QRegion(geometry()),
                       QWidget::RenderFlags(QWidget::DrawWindowBackground));
    return under;
}

// Tints what lies under the circle into the three looks. At a device pixel ratio above 1 the
// looks have the circle's device pixels and the shading runs over every one of them, so the
// ring is as many device pixels wide as the ratio asks and stays sharp.
void TBoardHighlight::BuildBitmaps(double ratio) {
    const QImage under = ParentSurfaceUnder(ratio);
    struct Look {
        QImage* bitmap;
        float alpha;
        bool glint;
    };
    const Look looks[] = {{&FDimBitmap, FBuiltLook.DimAlpha, false},
                          {&FGlintBitmap, FBuiltLook.GlintAlpha, true},
                          {&FBrightBitmap, FBuiltLook.BrightAlpha, false}};
    for (const Look& look : looks) {
        *look.bitmap = under.copy();
        ShadeRing(*look.bitmap, under.width() - 1, under.height() - 1, look.alpha, FBuiltLook.Color,
                  look.glint);
        look.bitmap->setDevicePixelRatio(ratio);
    }
    FLooksRatio = ratio;
}

// The group is listed right after the circle's first paint, in the order the circles paint.
void TBoardHighlight::ListInMenu() {
    FMainMenu = FGroup != nullptr ? FGroup->MenuBar() : nullptr;
    if (FGroup != nullptr)
        BuildMenu();
}

void TBoardHighlight::paintEvent(QPaintEvent* /*event*/) {
    const double ratio = devicePixelRatioF();
    if (!FBitmapsBuilt) {
        FBuiltLook = {FColor, FDimAlpha, FBrightAlpha, FGlintAlpha};
        BuildBitmaps(ratio);
        FBitmapsBuilt = true;
        QMetaObject::invokeMethod(this, &TBoardHighlight::ListInMenu, Qt::QueuedConnection);
    } else if (ratio != FLooksRatio) {
        BuildBitmaps(ratio);
    }
    // A look that covers the circle makes it opaque: Qt then repaints the circle alone, not
    // the board under it (walking the board's other circles to do so).
    const bool covered = CurrentLook().size() == DeviceRect(rect(), ratio).size();
    if (covered != testAttribute(Qt::WA_OpaquePaintEvent))
        setAttribute(Qt::WA_OpaquePaintEvent, covered);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (hasFocus()) {
        QImage focused = CurrentLook();
        DrawFocusOutline(focused, tk::PenWidthAt(ratio));
        painter.drawImage(0, 0, focused);
    } else {
        painter.drawImage(0, 0, CurrentLook());
    }
}

// The looks keep the size they were made at: until a paint finds them covering the new size,
// the board is painted under the circle.
void TBoardHighlight::resizeEvent(QResizeEvent* event) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    QWidget::resizeEvent(event);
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
    if (FGroup != nullptr)
        FGroup->EnterClickLeave(this, [this] { Click(); });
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

void TBoardHighlight::Enter(bool passedOn) {
    if (FGroup != nullptr)
        FGroup->Enter(this, passedOn);
}

void TBoardHighlight::Leave(bool passedOn) {
    if (FGroup != nullptr)
        FGroup->Leave(this, passedOn);
}

void TBoardHighlight::PinPopup() {
    if (FGroup != nullptr)
        FGroup->Pin();
}

void TBoardHighlight::SetLit(bool value) {
    FLit = value;
    update();
}

void TBoardHighlight::SetPopupActive(bool value, bool passOn) {
    if (passOn && FGroup != nullptr)
        FGroup->SetPopupActive(this, value);
    else
        ShowPopupActive(value, true);
}

void TBoardHighlight::ShowPopupActive(bool value, bool toFront) {
    FPopupActive = value;
    if (toFront)
        raise();
    update();
}

void TBoardHighlight::MenuItemClick(QObject* sender) {
    const auto* entry = ExactlyAs<QAction>(sender);
    FGroup->EntryChosen(this, entry != nullptr && entry->isChecked());
}
