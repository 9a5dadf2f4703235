#pragma once

#include <QPoint>
#include <QRect>
#include <functional>

namespace tk {

// The mouse cursor's screen position (GetCursorPos). Normally QCursor::pos(); a test stands
// the cursor anywhere without moving a real one through ScopedCursorPos.
QPoint CursorPos();

using TCursorPosProvider = std::function<QPoint()>;

// For tests: while it lives, CursorPos asks `provider`; its end puts back what was there
// before, so a failing test leaves nothing behind.
class ScopedCursorPos {
public:
    explicit ScopedCursorPos(TCursorPosProvider provider);
    ~ScopedCursorPos();
    ScopedCursorPos(const ScopedCursorPos&) = delete;
    ScopedCursorPos& operator=(const ScopedCursorPos&) = delete;

private:
    TCursorPosProvider m_previous;
};

// PtInRect: the left and top edges are inside, the right and bottom edges outside.
inline bool PtInRect(const QRect& rect, const QPoint& point) {
    return point.x() >= rect.left() && point.x() < rect.left() + rect.width() &&
           point.y() >= rect.top() && point.y() < rect.top() + rect.height();
}

} // namespace tk
