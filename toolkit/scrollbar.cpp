#include "toolkit/scrollbar.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

namespace tk {

// Under the mouse or pressed, the scroll bar draws the part it is on (hovered or sunken) from
// state it does not show: it draws itself then. Otherwise what it draws comes from its style
// option alone.
TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), m_picture(*this, [this] {
          if (m_pressed || underMouse())
              return std::optional<QVariantList>();
          QStyleOptionSlider option;
          initStyleOption(&option);
          return std::optional<QVariantList>(
              QVariantList{option.state.toInt(), option.minimum, option.maximum,
                           option.sliderPosition, option.sliderValue, option.singleStep,
                           option.pageStep, static_cast<int>(option.orientation), option.upsideDown,
                           static_cast<int>(option.direction)});
      }) {}

void TScrollBar::paintEvent(QPaintEvent* event) {
    if (!m_picture.Paint(*event))
        QScrollBar::paintEvent(event);
}

void TScrollBar::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    QScrollBar::mousePressEvent(event);
}

void TScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    m_pressed = event->buttons() != Qt::NoButton;
}

} // namespace tk
