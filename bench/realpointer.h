#pragma once

#include <QPoint>

struct _XDisplay;

namespace bench {

// The X server's real pointer, moved through the XTest extension as a hand on the mouse moves
// it: the server sends the windows the motion and crossing events of a user's move, with their
// times, and the window manager sees the user's input. It has a connection to the display of
// its own. Only on Qt's xcb platform with XTest built in; elsewhere it is not Available.
class RealPointer {
public:
    RealPointer();
    ~RealPointer();
    RealPointer(const RealPointer&) = delete;
    RealPointer& operator=(const RealPointer&) = delete;

    bool Available() const { return m_display != nullptr; }
    // Moves the pointer to `global` (screen pixels) and sends the request at once.
    void MoveTo(const QPoint& global);

private:
    _XDisplay* m_display = nullptr;
};

} // namespace bench
