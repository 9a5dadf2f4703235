#include "threejumper.h"

#include <QMouseEvent>
#include <QPainter>

#include "jumperpainting.h"
#include "radiopanel.h"

TThreeJumper::TThreeJumper(QWidget* parent) : QWidget(parent) {
    resize(kDefaultWidth, kDefaultHeight);
    // The whole control is covered by every paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TThreeJumper::~TThreeJumper() = default;

void TThreeJumper::SetJumperState(TJumperState value) {
    if (FJumperState == value || !IsValid(value))
        return;
    if (value == jsOpen && !FAllowOpen)
        return;
    FJumperState = value;
    update();
}

void TThreeJumper::SetAllowOpen(bool value) {
    if (FAllowOpen == value)
        return;
    FAllowOpen = value;
    if (!FAllowOpen && FJumperState == jsOpen)
        SetJumperState(jsLeft);
    update();
}

void TThreeJumper::SetBaseColor(tk::TColor value) {
    if (FBaseColor == value)
        return;
    FBaseColor = value;
    update();
}

void TThreeJumper::SetPinColor(tk::TColor value) {
    if (FPinColor == value)
        return;
    FPinColor = value;
    update();
}

void TThreeJumper::SetJumperColor(tk::TColor value) {
    if (FJumperColor == value)
        return;
    FJumperColor = value;
    update();
}

void TThreeJumper::SetBorderStyle(TBorderStyle value) {
    if (FBorderStyle == value || !IsValid(value))
        return;
    FBorderStyle = value;
    update();
}

void TThreeJumper::SetOrientation(TOrientationType value) {
    if (FOrientation == value || !IsValid(value))
        return;
    if (IsVertical(value) != IsVertical(FOrientation))
        FSwapPending = true;
    FOrientation = value;
    update();
}

tk::TColor TThreeJumper::BackgroundColor() const {
    const QWidget* parent = parentWidget();
    if (parent != nullptr && qstrcmp(parent->metaObject()->className(), "TRadioPanel") == 0)
        return static_cast<const TRadioPanel*>(parent)->Color();
    return tk::clBtnFace;
}

void TThreeJumper::Click() {
    switch (FJumperState) {
    case jsOpen:
        SetJumperState(jsLeft);
        break;
    case jsLeft:
        SetJumperState(jsRight);
        break;
    case jsRight:
        SetJumperState(FAllowOpen ? jsOpen : jsLeft);
        break;
    }
    tk::Fire(FOnClick, this);
}

void TThreeJumper::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FLeftPressed = true;
    QWidget::mousePressEvent(event);
}

void TThreeJumper::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = event->button() == Qt::LeftButton && FLeftPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        FLeftPressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        Click();
}

void TThreeJumper::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void TThreeJumper::paintEvent(QPaintEvent* /*event*/) {
    const int w = width();
    const int h = height();
    SizeBitmap(FUprightBitmap, UprightSize(QSize(w, h), FOrientation));
    TJumperLook look;
    look.Background = BackgroundColor();
    look.BaseColor = FBaseColor;
    look.PinColor = FPinColor;
    look.JumperColor = FJumperColor;
    look.BorderStyle = FBorderStyle;
    DrawThreePinUpright(FUprightBitmap, FJumperState, look);
    TurnPicture(FUprightBitmap, FTurnedBitmap, FOrientation);

    if (FSwapPending) {
        FSwapPending = false;
        if (FPaintedOnce)
            resize(h, w); // schedules the paint that draws the turned size
    }

    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), FTurnedBitmap, QRect(0, 0, width(), height()));
    FPaintedOnce = true;
}
