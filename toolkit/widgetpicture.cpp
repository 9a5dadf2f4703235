#include "toolkit/widgetpicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace tk {

namespace {

// The colour a widget fills its background with, when that is one opaque colour.
std::optional<QColor> OpaqueFill(const QWidget& widget) {
    if (!widget.autoFillBackground() && !widget.isWindow())
        return std::nullopt;
    if (widget.testAttribute(Qt::WA_StyleSheet) || widget.testAttribute(Qt::WA_NoSystemBackground))
        return std::nullopt;
    const QBrush& brush = widget.palette().brush(widget.backgroundRole());
    if (brush.style() != Qt::SolidPattern || !brush.isOpaque())
        return std::nullopt;
    return brush.color();
}

bool OverlappedFromBelow(const QWidget& widget, const QWidget& parent) {
    for (const QObject* child : parent.children()) {
        if (child == &widget)
            return false;
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling != nullptr && !sibling->isWindow() && sibling->isVisible() &&
            sibling->geometry().intersects(widget.geometry()))
            return true;
    }
    return false;
}

bool EveryPixelOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

std::optional<QColor> PlainColourUnder(const QWidget& widget) {
    if (widget.autoFillBackground() || widget.isWindow())
        return OpaqueFill(widget);
    const QWidget* parent = widget.parentWidget();
    if (parent == nullptr || OverlappedFromBelow(widget, *parent))
        return std::nullopt;
    if (const auto* surface = dynamic_cast<const TPlainSurface*>(parent))
        return surface->PlainColourUnder(widget.geometry());
    // Any other class may draw more than its background.
    if (parent->metaObject() != &QWidget::staticMetaObject)
        return std::nullopt;
    return OpaqueFill(*parent);
}

TWidgetPicture::TWidgetPicture(QWidget& widget, TState state, TDraw draw)
    : m_widget(widget), m_state(std::move(state)), m_draw(std::move(draw)) {}

// Inactive colours equal to the active ones draw the same: the window's activation then
// changes nothing the picture holds.
std::optional<TWidgetPicture::TKey> TWidgetPicture::CurrentKey() const {
    std::optional<QVariantList> state = m_state();
    if (!state)
        return std::nullopt;
    const std::optional<QColor> under = PlainColourUnder(m_widget);
    const QPalette& palette = m_widget.palette();
    QPalette::ColorGroup group = palette.currentColorGroup();
    if (group == QPalette::Inactive && palette.isEqual(QPalette::Active, QPalette::Inactive))
        group = QPalette::Active;
    return TKey{m_widget.size(),    m_widget.devicePixelRatioF(),
                palette.cacheKey(), group,
                m_widget.font(),    under ? std::optional<QRgb>(under->rgba()) : std::nullopt,
                std::move(*state)};
}

bool TWidgetPicture::Paint(QPaintEvent& event) {
    const std::optional<TKey> key = CurrentKey();
    if (!key)
        return false;
    if (m_key != key)
        Make(*key);
    if (m_picture.isNull())
        return false;
    // Each rectangle of the region alone: a frame's region is the ring around its contents.
    QPainter painter(&m_widget);
    for (const QRect& area : event.region())
        painter.drawImage(
            area, m_picture,
            QRectF(QPointF(area.topLeft()) * key->ratio, QSizeF(area.size()) * key->ratio));
    return true;
}

void TWidgetPicture::Drop() {
    m_picture = QImage();
    m_key.reset();
}

// The painter starts as a painter on the widget does: the widget's foreground colour, its
// background brush, its font and its layout direction. At a fractional ratio a widget's device
// pixels need not start on a whole pixel of the window, and a picture drawn from (0, 0) could
// differ from the widget's own paint: the widget paints itself there.
void TWidgetPicture::Make(const TKey& key) {
    m_key = key;
    m_picture = QImage();
    if (key.size.isEmpty() || key.ratio != std::floor(key.ratio))
        return;
    QImage picture(key.size * key.ratio,
                   key.under ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(key.ratio);
    picture.fill(key.under ? QColor::fromRgba(*key.under) : QColor(Qt::transparent));
    {
        QPainter painter(&picture);
        const QPalette& palette = m_widget.palette();
        painter.setPen(QPen(palette.brush(m_widget.foregroundRole()), 1));
        painter.setBackground(palette.brush(m_widget.backgroundRole()));
        painter.setFont(m_widget.font());
        painter.setLayoutDirection(m_widget.layoutDirection());
        m_draw(painter);
    }
    if (!key.under && !EveryPixelOpaque(picture))
        return;
    m_picture = std::move(picture);
}

} // namespace tk
