/*
 * A plain text box that paints itself from a stored picture while it is read-only, unfocused and
 * shows nothing but its text. paintEvent compares CurrentKey with the key of the stored picture,
 * lets DrawText draw a new one when they differ, and copies the exposed part to the viewport. What
 * the key does not cover, namely text, font and style, must drop the picture explicitly, as
 * TextChanged and changeEvent do. In other states Qt's own painting runs. The frame has a separate
 * picture, m_framePicture, used from event().
 */
#include "toolkit/memo.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>

#include "toolkit/scrollbar.h"

namespace tk {

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent),
      m_framePicture(
          *this,
          [this] {
              // With both bars showing, the scroll area also paints the corner between them, which
              // drawFrame does not draw, so no key is given then.
              if (horizontalScrollBar()->isVisible() && verticalScrollBar()->isVisible())
                  return std::optional<QVariantList>();
              // The list has to hold whatever the look of the frame depends on; a value left out
              // could change without the key changing.
              QStyleOptionFrame option;
              initStyleOption(&option);
              return std::optional<QVariantList>(QVariantList{
                  option.state.toInt(), option.lineWidth, option.midLineWidth,
                  static_cast<int>(option.features), static_cast<int>(option.frameShape),
                  option.rect, static_cast<int>(option.direction)});
          },
          [this](QPainter& painter) { drawFrame(&painter); }) {
    setVerticalScrollBar(new TScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new TScrollBar(Qt::Horizontal, this));
    // Bound to the document present now; one set later with setDocument would need its own
    // connection.
    connect(document(), &QTextDocument::contentsChange, this, &TMemo::TextChanged);
}

// Emitted before the changed paragraphs are laid out: they keep their shaped text from the
// layout on, where it was dropped as each was laid out and shaped again to place the caret and to
// draw.
void TMemo::TextChanged(int from, int /*removed*/, int added) {
    DropPicture();
    // If the position lies past the end, findBlock gives an invalid block that no block in the
    // loop equals, and the loop then runs to the end of the document.
    const QTextBlock last = document()->findBlock(from + added);
    for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
        if (block == last)
            break;
    }
}

void TMemo::SetReadOnly(bool value) {
    setReadOnly(value);
    // Has to follow setReadOnly, which sets interaction flags of its own and would overwrite
    // these.
    if (value)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    DropPicture();
}

TMemo::TPictureKey TMemo::CurrentKey() const {
    // The scroll position is part of the key because the picture holds only the visible part of
    // the text, so scrolling makes a new one.
    return {viewport()->size(), viewport()->devicePixelRatioF(),
            QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
            palette().cacheKey(), palette().currentColorGroup()};
}

// Only what the picture can hold: no caret, no selection, no placeholder, nothing drawn below
// the text.
bool TMemo::PlainPaint() const {
    return isReadOnly() && !hasFocus() && !textCursor().hasSelection() &&
           extraSelections().isEmpty() && !document()->isEmpty() && !backgroundVisible() &&
           !centerOnScroll();
}

void TMemo::DrawText(QPainter& painter, const QRect& area) {
    QPointF offset = contentOffset();
    const QRect whole = viewport()->rect();
    painter.setBrushOrigin(offset);
    const qreal maximumWidth = document()->documentLayout()->documentSize().width();
    // Keeps the document's right margin free of text. With a viewport 300 wide, a document 500
    // wide, margin 4 and cursor width 1, scrolling by 200 gives -200 + 500 - 4 + 1 = 297. Scrolled
    // by only 100 the limit is 397, beyond the viewport, and cuts nothing.
    const int maxX =
        static_cast<int>(offset.x() + qMax(static_cast<qreal>(whole.width()), maximumWidth) -
                         document()->documentMargin() + cursorWidth());
    QRect clip = area;
    clip.setRight(qMin(clip.right(), maxX));
    painter.setClipRect(clip);
    painter.setPen(getPaintContext().palette.text().color());
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF r = blockBoundingRect(block).translated(offset);
        if (block.isVisible() && r.bottom() >= clip.top() && r.top() <= clip.bottom())
            block.layout()->draw(&painter, offset, {}, clip);
        // Added for skipped blocks too, since offset is the top left corner of the block at hand.
        // With blocks 16 high in a viewport 40 high, they start at 0, 16 and 32, and the loop ends
        // once offset reaches 48.
        offset.ry() += r.height();
        if (block.isVisible() && offset.y() > whole.height())
            break;
    }
}

// The memo's own paint (the viewport's comes to paintEvent) is its frame.
bool TMemo::event(QEvent* event) {
    if (event->type() == QEvent::Paint && m_framePicture.Paint(*static_cast<QPaintEvent*>(event)))
        return true;
    return QPlainTextEdit::event(event);
}

void TMemo::paintEvent(QPaintEvent* event) {
    if (!PlainPaint()) {
        DropPicture();
        QPlainTextEdit::paintEvent(event);
    } else {
        const TPictureKey key = CurrentKey();
        if (m_picture.isNull() || m_pictureKey != key) {
            // The pixmap is sized in device pixels. Setting its ratio before the painter opens
            // lets DrawText work in the viewport's logical coordinates, and the fill is needed
            // because a new pixmap has undefined content.
            m_picture = QPixmap(key.size * key.ratio);
            m_picture.setDevicePixelRatio(key.ratio);
            m_picture.fill(palette().color(viewport()->backgroundRole()));
            QPainter picturePainter(&m_picture);
            DrawText(picturePainter, viewport()->rect());
            m_pictureKey = key;
        }
        QPainter painter(viewport());
        const QRect area = event->rect();
        // The target is in logical pixels but the source in the pixmap's device pixels: at ratio
        // 1.5, an area at (10, 20) of 40 by 10 is read from (15, 30), 60 by 15.
        painter.drawPixmap(
            area, m_picture,
            QRectF(QPointF(area.topLeft()) * key.ratio, QSizeF(area.size()) * key.ratio));
    }
    // A focused memo fails PlainPaint, so the outline is drawn over Qt's own painting and never
    // enters the picture.
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so without the
    // adjustment the right and bottom edges would fall outside the viewport.
    painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

// The outline spans the whole text area, so the whole area is repainted when it comes or goes.
void TMemo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void TMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

void TMemo::changeEvent(QEvent* event) {
    // Palette changes need no case here, as CurrentKey includes the palette's cache key.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        DropPicture();
    QPlainTextEdit::changeEvent(event);
}

} // namespace tk
