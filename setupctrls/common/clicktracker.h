#pragma once

#include <QMouseEvent>
#include <QRect>

// A click as the drawn controls count it: the left button pressed on the control and then
// released inside it.
class TClickTracker {
public:
    void Press(const QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            FLeftPressed = true;
    }

    // True when this release completes a click inside area.
    bool Release(const QMouseEvent* event, const QRect& area) {
        if (event->button() != Qt::LeftButton)
            return false;
        const bool click = FLeftPressed && area.contains(event->position().toPoint());
        FLeftPressed = false;
        return click;
    }

private:
    bool FLeftPressed = false;
};
