#include "toolkit/scrollbar.h"

#include <QMouseEvent>
#include <QPainter>

namespace tk {

// Under the mouse or pressed, the scroll bar draws the part it is on (hovered or sunken) from
// state it does not show: it draws itself then. Otherwise what it draws comes from its style
// option alone, with no part active, as QScrollBar draws it.
TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent),
      m_picture(
          *this,
          [this] {
              if (m_pressed || underMouse())
                  return std::optional<QVariantList>();
              const QStyleOptionSlider option = RestingOption();
              return std::optional<QVariantList>(
                  QVariantList{option.state.toInt(), option.minimum, option.maximum,
                               option.sliderPosition, option.sliderValue, option.singleStep,
                               option.pageStep, static_cast<int>(option.orientation),
                               option.upsideDown, static_cast<int>(option.direction)});
          },
          [this](QPainter& painter) {
              const QStyleOptionSlider option = RestingOption();
              style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
          }) {}

QStyleOptionSlider TScrollBar::RestingOption() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    return option;
}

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
