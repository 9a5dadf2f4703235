#pragma once

#include <QPixmap>
#include <QPlainTextEdit>

#include "toolkit/widgetpicture.h"

namespace tk {

// A memo: a plain-text box with scroll bars. Read-only, it still shows where the keyboard
// focus is, as a read-only edit box does: a caret that the arrow keys move through the text,
// and a dotted outline inside the frame while it has the focus.
//
// A read-only memo without the focus, a selection or extra selections (what a window shown
// again mostly paints) draws its text from a picture made once, at the device pixel ratio; its
// scroll bars keep pictures of themselves (TScrollBar), and its frame is kept too while only
// one scroll bar shows (with both, the corner between them is drawn with it).
// The picture goes when the text, the size, the scroll position, the palette, the font or the
// ratio changes.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    void SetReadOnly(bool value);

    // Whether the next plain paint comes from the kept picture (for tests).
    bool HasTextPicture() const { return !m_picture.isNull(); }
    bool HasFramePicture() const { return m_framePicture.Kept(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the kept picture was drawn for.
    struct TPictureKey {
        QSize size;
        qreal ratio = 0;
        QPoint scroll;
        qint64 palette = 0;
        QPalette::ColorGroup group = QPalette::Active;
        bool operator==(const TPictureKey&) const = default;
    };
    TPictureKey CurrentKey() const;
    bool PlainPaint() const;
    // The text as the plain text edit draws it when nothing is selected and no caret shows.
    void DrawText(QPainter& painter, const QRect& area);
    void DropPicture() { m_picture = QPixmap(); }
    void TextChanged(int from, int removed, int added);

    QPixmap m_picture;
    TPictureKey m_pictureKey;
    TWidgetPicture m_framePicture;
};

} // namespace tk
