#include "toolkit/label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tk {

TLabel::TLabel(QWidget* parent)
    : QLabel(parent), m_picture(
                          *this, [this] { return PictureState(); },
                          [this](QPainter& painter) { DrawPlainText(painter); }) {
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

// As QLabel draws plain text: the frame, then the text in the contents less the margin and
// the indent (half an "x" when there is a frame and no indent), aligned for the text's
// direction, tabs expanded, with the mnemonic shown when the label names a buddy.
void TLabel::DrawPlainText(QPainter& painter) {
    drawFrame(&painter);
    const QString shown = text();
    const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int align = static_cast<int>(QStyle::visualAlignment(direction, alignment()));
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indentation = indent();
    if (indentation < 0 && frameWidth() != 0)
        indentation = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indentation > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indentation);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indentation);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indentation);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indentation);
    }
    int flags =
        align | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0) |
        (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    if (buddy() != nullptr && shown.contains(QLatin1Char('&'))) {
        flags |= Qt::TextShowMnemonic;
        QStyleOption option;
        option.initFrom(this);
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
    }
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shown, foregroundRole());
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
