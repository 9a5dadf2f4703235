/*
 * Opens an X connection and keeps it only if the server offers XTest; a null m_display makes each
 * move a no-op.
 */
#include "bench/realpointer.h"

#include <QGuiApplication>

#ifdef QX_HAVE_XTEST
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#endif

namespace bench {

#ifdef QX_HAVE_XTEST

RealPointer::RealPointer() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (m_display != nullptr && !XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

RealPointer::~RealPointer() {
    if (m_display != nullptr)
        XCloseDisplay(m_display);
}

void RealPointer::MoveTo(const QPoint& global) {
    if (m_display == nullptr)
        return;
    // Screen -1 means the one the pointer is on; CurrentTime is 0, here no delay.
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
    // Xlib buffers requests, so an unflushed move could stay unsent while the caller waits for its
    // effect.
    XFlush(m_display);
}

#else

RealPointer::RealPointer() = default;
RealPointer::~RealPointer() = default;
void RealPointer::MoveTo(const QPoint& /*global*/) {}

#endif

} // namespace bench
