/*
 * Paints a push button through m_picture, whose two callbacks both start from Option(): one lists
 * the values the look depends on, the other draws the control. paintEvent falls back to
 * QPushButton when Paint returns false.
 */
#include "toolkit/button.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace tk {

// What QPushButton draws comes from its style option alone.
TButton::TButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent),
      m_picture(
          *this,
          [this] {
              // A style option field that alters the drawing belongs in this list too. The icon
              // enters as its cacheKey, a number that identifies its contents.
              const QStyleOptionButton option = Option();
              return std::optional<QVariantList>(QVariantList{
                  option.state.toInt(), static_cast<int>(option.features), option.text,
                  option.icon.cacheKey(), option.iconSize, static_cast<int>(option.direction)});
          },
          [this](QPainter& painter) {
              const QStyleOptionButton option = Option();
              style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
          }) {}

QStyleOptionButton TButton::Option() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return option;
}

void TButton::paintEvent(QPaintEvent* event) {
    if (!m_picture.Paint(*event))
        QPushButton::paintEvent(event);
}

} // namespace tk
