#pragma once

#include <QPushButton>
#include <QStyleOptionButton>

#include "toolkit/widgetpicture.h"

namespace tk {

// A push button that keeps a picture of itself (TWidgetPicture): a window shown again copies
// its buttons instead of drawing them anew. The picture follows the button's text, icon, style
// state (pressed, hovered, focused, default, the window's activation) and whatever else
// TWidgetPicture watches.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(const QString& text, QWidget* parent = nullptr);

    // Whether the next plain paint comes from the kept picture (for tests).
    bool HasPicture() const { return m_picture.Kept(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStyleOptionButton Option() const;

    TWidgetPicture m_picture;
};

} // namespace tk
