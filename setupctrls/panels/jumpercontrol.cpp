/*
 * Stores a drawn jumper's look, turns mouse events into clicks and keeps a finished picture for
 * repaints. The setters store a changed value and ask for a repaint; paintEvent then gathers size,
 * look and state into a key and redraws only when it differs from the kept picture's key. Whatever
 * DrawUpright depends on therefore has to be part of that key, or an old picture stays on screen.
 */
#include "setupctrls/panels/jumpercontrol.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "setupctrls/panels/jumperpainting.h"

TJumperControl::TJumperControl(const QSize& defaultSize, QWidget* parent) : QWidget(parent) {
    resize(defaultSize);
    // The whole control is covered by every paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TJumperControl::~TJumperControl() = default;

void TJumperControl::SetBaseColor(tk::TColor value) {
    if (FBaseColor == value)
        return;
    FBaseColor = value;
    update();
}

void TJumperControl::SetPinColor(tk::TColor value) {
    if (FPinColor == value)
        return;
    FPinColor = value;
    update();
}

void TJumperControl::SetJumperColor(tk::TColor value) {
    if (FJumperColor == value)
        return;
    FJumperColor = value;
    update();
}

void TJumperControl::SetBorderStyle(TBorderStyle value) {
    if (FBorderStyle == value || !IsValid(value))
        return;
    FBorderStyle = value;
    update();
}

void TJumperControl::SetOrientation(TOrientationType value) {
    if (FOrientation == value || !IsValid(value))
        return;
    // Going from otUp to otDown leaves the sides alone; going from otUp to otLeft marks them for
    // the swap that paintEvent queues.
    if (IsVertical(value) != IsVertical(FOrientation))
        FSwapPending = true;
    FOrientation = value;
    update();
}

void TJumperControl::StateChanged() {
    update();
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void TJumperControl::SetBackgroundColor(tk::TColor value) {
    if (FBackgroundColor == value)
        return;
    FBackgroundColor = value;
    update();
}

// Width and Height change places; the resize asks for the paint that draws the turned size.
void TJumperControl::SwapSides() {
    resize(height(), width());
}

void TJumperControl::mousePressEvent(QMouseEvent* event) {
    FClicks.Press(event);
    QWidget::mousePressEvent(event);
}

void TJumperControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = FClicks.Release(event, rect());
    QWidget::mouseReleaseEvent(event);
    // Click() comes last, so nothing here touches the control after its OnClick handler has run.
    if (click)
        Click();
}

void TJumperControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // QWidget's own handler would pass the event to mousePressEvent and so start another click in
    // FClicks.
    event->accept();
}

TJumperControl::TPictureKey TJumperControl::CurrentKey() const {
    TJumperLook look;
    look.Background = BackgroundColor();
    look.BaseColor = FBaseColor;
    look.PinColor = FPinColor;
    look.JumperColor = FJumperColor;
    look.BorderStyle = FBorderStyle;
    return {size(), devicePixelRatioF(), FOrientation, look, DrawnState()};
}

// On a screen with a device pixel ratio above 1 the picture is drawn at device pixels and
// copied one to one, so it is as sharp as the window's own lines.
void TJumperControl::paintEvent(QPaintEvent* /*event*/) {
    const TPictureKey key = CurrentKey();
    const double ratio = key.ratio;
    if (FTurnedBitmap.isNull() || key != FPictureKey) {
        // A 20 by 40 control with otLeft at ratio 1.5 has a 40 by 20 upright size, a 60 by 30
        // upright bitmap and a 30 by 60 turned one.
        SizeBitmap(FUprightBitmap, DeviceSize(UprightSize(key.size, FOrientation), ratio));
        DrawUpright(FUprightBitmap, key.look, ratio);
        TurnPicture(FUprightBitmap, FTurnedBitmap, FOrientation);
        // Set after the turn, because TurnPicture may replace the image and a new one starts at
        // ratio 1.
        FTurnedBitmap.setDevicePixelRatio(ratio);
        FPictureKey = key;
    }

    if (FSwapPending) {
        FSwapPending = false;
        // Queued, so that the resize happens after this paint has ended. Before the first paint
        // the mark is just dropped and the size stays as it was set.
        if (FPaintedOnce)
            QMetaObject::invokeMethod(this, &TJumperControl::SwapSides, Qt::QueuedConnection);
    }

    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (ratio == 1.0)
        painter.drawImage(QPoint(0, 0), FTurnedBitmap, QRect(0, 0, width(), height()));
    else
        painter.drawImage(QPoint(0, 0), FTurnedBitmap);
    FPaintedOnce = true;
}
