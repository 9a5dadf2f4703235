#include "setupctrls/board/boardimage.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/devicepicture.h"
#include "setupctrls/common/kittypes.h"
#include "toolkit/arith.h"
#include "toolkit/colors.h"
#include "toolkit/form.h"

TBoardImage::TBoardImage(QWidget* parent)
    : QWidget(parent), FPicture(new tk::TPicture(this)), FGroupOwner(new QObject(this)) {
    connect(FPicture, &tk::TPicture::changed, this, &TBoardImage::PictureChanged);
    resize(kDefaultSide, kDefaultSide);
    SetAutoSize(true);

    // The uncovered part of the panel shows the default panel colour.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, tk::ToQColor(tk::clBtnFace));
    setPalette(pal);
}

TBoardImage::~TBoardImage() {
    // The picture's change event must not reach a half-destroyed panel.
    disconnect(FPicture, nullptr, this, nullptr);
    delete FPicture;
}

void TBoardImage::SetScale(bool value) {
    if (FScale == value)
        return;
    FScale = value;
    PictureChanged(this);
}

void TBoardImage::SetCenter(bool value) {
    if (FCenter == value)
        return;
    FCenter = value;
    PictureChanged(this);
}

void TBoardImage::SetStretch(bool value) {
    if (FStretch == value)
        return;
    FStretch = value;
    PictureChanged(this);
}

void TBoardImage::SetTransparent(bool value) {
    if (FTransparent == value)
        return;
    FTransparent = value;
    PictureChanged(this);
}

void TBoardImage::SetAutoSize(bool value) {
    if (FAutoSize == value)
        return;
    FAutoSize = value;
    if (FAutoSize)
        AdjustSize();
}

// Automatic sizing acts only outside layout loading and once the panel's window exists,
// so a stored size is never replaced by the size of a picture that has not arrived yet. The
// panel is never aligned, so both sides then follow the picture.
void TBoardImage::SetBounds(int left, int top, int width, int height) {
    if (FAutoSize && !tk::IsLoading(this) && testAttribute(Qt::WA_WState_Created)) {
        width = FPicture->Width();
        height = FPicture->Height();
    }
    setGeometry(left, top, width, height);
}

void TBoardImage::AdjustSize() {
    SetBounds(x(), y(), this->width(), this->height());
}

void TBoardImage::PictureChanged(QObject* /*sender*/) {
    FDevicePicture = QImage();
    FDevicePictureRatio = 0.0;
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    if (pw > 0 && ph > 0) {
        const long double ratio = static_cast<long double>(ph) / pw;
        FScaleFactor = std::isfinite(ratio) ? static_cast<double>(ratio) : 1.0;
    }
    if (FAutoSize && pw > 0 && ph > 0)
        SetBounds(x(), y(), pw, ph);
    if (FPicture->HasGraphic()) {
        FPicture->SetGraphicTransparent(FTransparent);
        const bool covers = FStretch || (pw >= this->width() && ph >= this->height());
        setAttribute(Qt::WA_OpaquePaintEvent, !FPicture->GraphicTransparent() && covers);
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    if (!FDrawing)
        update();
}

QRect TBoardImage::DestRect() const {
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    if (FStretch)
        return rect();
    if (FCenter)
        return QRect(tk::Div(this->width() - pw, 2), tk::Div(this->height() - ph, 2), pw, ph);
    return QRect(0, 0, pw, ph);
}

// Where the panel stands centred in its parent's outer size; its own place when it does not
// centre or the parent has no size yet.
QPoint TBoardImage::CentredPos() const {
    if (!FCenterOnForm)
        return pos();
    const QSize outer = tk::ParentOuterSize(parentWidget());
    if (!outer.isValid())
        return pos();
    return {tk::Div(outer.width() - this->width(), 2), tk::Div(outer.height() - this->height(), 2)};
}

void TBoardImage::MoveToCentre() {
    move(CentredPos());
    update();
}

QImage TBoardImage::PictureUnder(const QRect& area, double ratio) const {
    if (!FPicture->HasGraphic() || FPicture->GraphicTransparent())
        return {};
    const QImage& graphic = FPicture->Graphic();
    const QRect dest = DestRect();
    if (graphic.hasAlphaChannel() || dest.size() != graphic.size() || !dest.contains(area))
        return {};
    if (ratio == 1.0)
        return graphic.copy(area.translated(-dest.topLeft())).convertToFormat(QImage::Format_RGB32);
    const QImage& shown = DevicePicture(ratio);
    if (shown.isNull())
        return {};
    QImage under = shown.copy(DeviceRect(area.translated(-dest.topLeft()), ratio))
                       .convertToFormat(QImage::Format_RGB32);
    under.setDevicePixelRatio(ratio);
    return under;
}

const QImage& TBoardImage::DevicePicture(double ratio) const {
    const QSize size = DestRect().size();
    if (!FPicture->HasGraphic()) {
        FDevicePicture = QImage();
    } else if (FDevicePicture.isNull() || FDevicePictureRatio != ratio ||
               FDevicePictureSize != size) {
        const QImage& graphic = FPicture->Graphic();
        QImage sharper =
            LoadScaledPicture(FPicture->Source(), PictureScaleFor(ratio), graphic.size());
        FDevicePicture = ::DevicePicture(graphic, std::move(sharper), size, ratio);
        FDevicePictureRatio = ratio;
        FDevicePictureSize = size;
    }
    return FDevicePicture;
}

void TBoardImage::paintEvent(QPaintEvent* /*event*/) {
    if (!FPositionSaved) {
        FSavedLeft = x();
        FSavedTop = y();
        FPositionSaved = true;
    }
    // A paint only draws: a panel off its centre moves right after it.
    if (CentredPos() != pos())
        QMetaObject::invokeMethod(this, &TBoardImage::MoveToCentre, Qt::QueuedConnection);
    const bool savedDrawing = FDrawing;
    FDrawing = true;
    const double ratio = devicePixelRatioF();
    if (FPicture->HasGraphic() && ratio == 1.0) {
        QPainter painter(this);
        painter.drawImage(DestRect(), FPicture->Graphic());
    } else if (FPicture->HasGraphic()) {
        // The picture made for this ratio has the destination's device size: one to one.
        QPainter painter(this);
        painter.drawImage(QRectF(DestRect()), DevicePicture(ratio));
    }
    FDrawing = savedDrawing;
}

void TBoardImage::Dispatch(tk::TMessage& message) {
    if (message.Msg == WM_SHOWFIRSTHIGHLIGHT)
        WMShowFirstHighlight(message);
}

void TBoardImage::WMShowFirstHighlight(tk::TMessage& /*message*/) {
    ShowFirstHighlight();
}

// Opens the First circle's popup pinned: the circle enters, is clicked and left, its whole
// group taking part.
void TBoardImage::ShowFirstHighlight() {
    if (FFirst != nullptr)
        FFirst->Press();
}

TOptionGroup* TBoardImage::GroupFor(const QString& title, THighlightType type) {
    QPointer<TOptionGroup>& group = FGroups[{title, static_cast<int>(type)}];
    if (group == nullptr)
        group = new TOptionGroup(FGroupOwner, title, type, this);
    return group;
}

// Only a board image of this very class keeps groups for its circles.
bool TBoardImage::event(QEvent* event) {
    // Shown, or on a screen with another device pixel ratio: the picture for the ratio is picked
    // (and decoded) here rather than in the paint that follows.
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) {
        const double ratio = devicePixelRatioF();
        if (ratio != 1.0 && FDevicePictureRatio != ratio) {
            static_cast<void>(DevicePicture(ratio));
            update();
        }
    }
    if (event->type() == TGroupRequest::Type() && ExactlyAs<TBoardImage>(this) != nullptr) {
        auto* request = static_cast<TGroupRequest*>(event);
        request->Answer = GroupFor(request->Title, request->HighlightType);
        return true;
    }
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        PassActivationOn(event);
        return true;
    }
    return QWidget::event(event);
}

// Qt passes the window's activation and deactivation on to every child widget, and each
// compares its palette's active and inactive colours to see whether it must repaint: on a
// board of many circles, most of what a hover costs. The circles draw pictures, nothing from
// the palette, so the activation stops here for them; the panel itself and any other child
// take it as Qt gives it.
void TBoardImage::PassActivationOn(QEvent* event) {
    if (isVisible() && !palette().isEqual(QPalette::Active, QPalette::Inactive))
        update();
    if (!FActivationTakers.has_value())
        FActivationTakers = ActivationTakers();
    const QList<QPointer<QWidget>> takers = *FActivationTakers;
    for (const QPointer<QWidget>& widget : takers)
        if (widget != nullptr && widget->isVisible() && !widget->isWindow())
            QCoreApplication::sendEvent(widget, event);
}

QList<QPointer<QWidget>> TBoardImage::ActivationTakers() {
    QList<QPointer<QWidget>> takers;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && qobject_cast<TBoardHighlight*>(widget) == nullptr)
            takers.append(widget);
    }
    return takers;
}

void TBoardImage::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->added() || event->removed())
        FActivationTakers.reset();
}
