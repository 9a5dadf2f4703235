#include "toolkit/button.h"

#include <QStyleOptionButton>

namespace tk {

// What QPushButton draws comes from its style option alone.
TButton::TButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_picture(*this, [this] {
          QStyleOptionButton option;
          initStyleOption(&option);
          return std::optional<QVariantList>(QVariantList{
              option.state.toInt(), static_cast<int>(option.features), option.text,
              option.icon.cacheKey(), option.iconSize, static_cast<int>(option.direction)});
      }) {}

void TButton::paintEvent(QPaintEvent* event) {
    if (!m_picture.Paint(*event))
        QPushButton::paintEvent(event);
}

} // namespace tk
