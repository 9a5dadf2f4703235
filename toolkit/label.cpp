#include "toolkit/label.h"

#include <QEvent>

namespace tk {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& value) {
    if (value == text())
        return;
    setText(value);
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment value) {
    if (value == m_alignment || value > taCenter)
        return;
    m_alignment = value;
    const Qt::Alignment horizontal = value == taRightJustify ? Qt::AlignRight
                                     : value == taCenter     ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);
    AdjustBounds();
}

// A label moved into another window may get another font; it stays sized to its caption.
void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

void TLabel::AdjustBounds() {
    const QFontMetrics metrics(font());
    const int newWidth = metrics.horizontalAdvance(text());
    const int newHeight = metrics.height();
    int left = x();
    if (m_alignment == taRightJustify)
        left = x() + width() - newWidth;
    else if (m_alignment == taCenter)
        left = x() + (width() - newWidth) / 2;
    setGeometry(left, y(), newWidth, newHeight);
}

} // namespace tk
