#pragma once

#include <QPoint>
#include <QRect>
#include <functional>

namespace tk {

// The mouse cursor's screen position (GetCursorPos). Normally QCursor::pos(); tests put a
// provider in its place to stand the cursor anywhere without moving a real one.
QPoint CursorPos();

using TCursorPosProvider = std::function<QPoint()>;
// An empty provider restores QCursor::pos().
void SetCursorPosProvider(TCursorPosProvider provider);

// PtInRect: the left and top edges are inside, the right and bottom edges outside.
inline bool PtInRect(const QRect& rect, const QPoint& point) {
    return point.x() >= rect.left() && point.x() < rect.left() + rect.width() &&
           point.y() >= rect.top() && point.y() < rect.top() + rect.height();
}

} // namespace tk
