#pragma once

#include <QScrollBar>
#include <QStyleOptionSlider>

#include "toolkit/widgetpicture.h"

namespace tk {

// A scroll bar that keeps a picture of itself (TWidgetPicture) while the mouse is neither on
// it nor pressing it: a window shown again copies it instead of drawing it anew. The picture
// follows the range, the position, the steps and the style state.
class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Whether the next plain paint comes from the kept picture (for tests).
    bool HasPicture() const { return m_picture.Kept(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The style option of the scroll bar neither under the mouse nor pressed.
    QStyleOptionSlider RestingOption() const;

    TWidgetPicture m_picture;
    bool m_pressed = false;
};

} // namespace tk
