#include "toolkit/label.h"

#include <QEvent>

namespace tk {

TLabel::TLabel(QWidget* parent)
    : QLabel(parent), m_picture(*this, [this] { return PictureState(); }) {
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

void TLabel::paintEvent(QPaintEvent* event) {
    if (!m_picture.Paint(*event))
        QLabel::paintEvent(event);
}

// What QLabel draws for plain text: its frame and the text, placed by alignment, margins and
// indent, with the mnemonic underlined when it names a buddy. A selectable text draws the
// selection and the cursor as they come.
std::optional<QVariantList> TLabel::PictureState() const {
    constexpr Qt::TextInteractionFlags kSelectable =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    if ((textInteractionFlags() & kSelectable) || textFormat() != Qt::PlainText ||
        !pixmap().isNull())
        return std::nullopt;
    const QMargins frame = contentsMargins();
    return QVariantList{text(),
                        static_cast<int>(alignment()),
                        wordWrap(),
                        indent(),
                        margin(),
                        frameStyle(),
                        lineWidth(),
                        midLineWidth(),
                        QRect(frame.left(), frame.top(), frame.right(), frame.bottom()),
                        buddy() != nullptr,
                        static_cast<int>(layoutDirection())};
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
