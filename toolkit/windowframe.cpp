/*
 * Talks to the X11 window manager over XCB to type windows, ask how thick a frame will be and
 * follow changes to it. A probe is created, typed and announced to the root window, and its
 * extents property is then polled until it appears or time runs out. A watch instead reads the
 * same property once at the start and again at each notification that passes through Qt's native
 * event filter. Without an X11 connection, the public functions do nothing or return empty
 * results.
 */
#include "toolkit/windowframe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>
#include <xcb/xcb.h>

#include "toolkit/xcbconnection.h"

namespace tk {

namespace {

// How long the window manager gets to answer; it usually takes a millisecond or two.
constexpr int kAnswerMilliseconds = 500;

// The window manager announces the protocols it supports on the root window.
bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t protocol) {
    // The property holds a list of atoms. The length asked for counts 32-bit units, so up to 4096
    // atoms are fetched.
    const xcb_atom_t supported = InternAtom(connection, "_NET_SUPPORTED");
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
            nullptr),
        &std::free);
    // A root window without the property answers with type none and format 0, which counts as not
    // supported.
    if (reply == nullptr || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length comes in bytes and an atom takes four, so 40 bytes are 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, protocol) != atoms + count;
}

// _NET_FRAME_EXTENTS of `window` (left, right, top, bottom), when it has been set.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t extents) {
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    // Exactly four 32-bit values, 16 bytes, are accepted; a property not yet set fails here, which
    // the polling below relies on.
    if (reply == nullptr || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The property's order differs from that of QMargins (left, top, right, bottom): 1, 2, 28, 3
    // becomes left 1, top 28, right 2, bottom 3.
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

// A tool window is typed a toolbar first, the type window managers give the small frame of a
// floating toolbar; utility follows for those that do not know it, as Qt types tool windows.
void SetWindowType(xcb_connection_t* connection, xcb_window_t window, TFrameKind kind) {
    // An ordinary window's type is left as it stands, so this does not undo an earlier change to a
    // tool window.
    if (kind != TFrameKind::Tool)
        return;
    const xcb_atom_t types[] = {InternAtom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                InternAtom(connection, "_NET_WM_WINDOW_TYPE_UTILITY"),
                                InternAtom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        InternAtom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        std::size(types), types);
    // No reply is awaited here, so the flush is what sends the buffered request.
    xcb_flush(connection);
}

QMargins AskWindowManager(xcb_connection_t* connection, QWindow& probe, TFrameKind kind) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
    // Asking first whether the request is supported spares the caller the full wait, and the probe
    // its creation, when nobody would answer.
    if (screen == nullptr || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE ||
        !Supported(connection, screen->root, request))
        return {};

    // A window of the same kind carries the same type and decoration hints, which is all the
    // window manager looks at.
    probe.create();
    const auto window = static_cast<xcb_window_t>(probe.winId());
    // The type has to be set before the request goes out, or the estimate would be for an ordinary
    // frame.
    SetWindowType(connection, window, kind);

    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // The event goes to the root window with the substructure masks, which is how a client message
    // reaches the window manager; its window field names the probe.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const QDeadlineTimer deadline(kAnswerMilliseconds);
    // Blocks the calling thread, reading the property about every half millisecond without running
    // the event loop. The property is read at least once, even if the deadline has already passed.
    do {
        if (const std::optional<QMargins> margins = FrameExtents(connection, window, extents))
            return *margins;
        QThread::usleep(500);
    } while (!deadline.hasExpired());
    // A time-out gives zero margins, the same value as a window with no frame.
    return {};
}

} // namespace

void SetFrameKind(QWindow& window, TFrameKind kind) {
    if (xcb_connection_t* connection = X11Connection())
        SetWindowType(connection, static_cast<xcb_window_t>(window.winId()), kind);
}

bool FramesCanBeLearned() {
    return X11Connection() != nullptr;
}

QMargins ExpectedFrameMargins(QWindow& probe, TFrameKind kind) {
    xcb_connection_t* connection = X11Connection();
    return connection != nullptr ? AskWindowManager(connection, probe, kind) : QMargins();
}

FrameChangeWatch::FrameChangeWatch(const QWindow& window, std::function<void()> changed)
    : m_qtWindow(window), m_changed(std::move(changed)) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return;
    m_extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
    if (m_extents == XCB_ATOM_NONE)
        return;
    // Set only once both checks above have passed: a nonzero value also tells the destructor that
    // the filter was installed.
    m_window = static_cast<uint32_t>(window.winId());
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Picks up a frame set before the watch began; the callback is not called for it.
    readMargins();
}

std::optional<QMargins> FrameChangeWatch::Margins() const {
    if (!m_margins)
        return std::nullopt;
    // The ratio is read at each call, so a window moved to another screen is scaled by its present
    // one. At ratio 1.5, 37 device pixels give 24.67, rounded to 25.
    const qreal ratio = m_qtWindow.devicePixelRatio();
    const auto scaled = [ratio](int pixels) { return qRound(pixels / ratio); };
    return QMargins(scaled(m_margins->left()), scaled(m_margins->top()), scaled(m_margins->right()),
                    scaled(m_margins->bottom()));
}

// Replaces the kept margins even when the property can't be read, so a removed property leaves
// none.
void FrameChangeWatch::readMargins() {
    if (xcb_connection_t* connection = X11Connection())
        m_margins = FrameExtents(connection, m_window, m_extents);
}

FrameChangeWatch::~FrameChangeWatch() {
    // The application object may already be gone when the watch ends.
    if (m_window != 0 && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Qt selects property changes on its top-level windows; the event goes on to Qt too.
bool FrameChangeWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                         qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masking it off makes 156 (28 + 128) count
    // as 28, a property notification.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (property->window == m_window && property->atom == m_extents) {
        // Read before the callback, so that Margins() called from it gives the new frame.
        readMargins();
        m_changed();
    }
    return false;
}

} // namespace tk
