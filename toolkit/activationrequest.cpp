/*
 * Recognises a window's request for the focus among native events, checking the event format, then
 * the kind of message, then its atom.
 */
#include "toolkit/activationrequest.h"

#include <xcb/xcb.h>

#include "toolkit/xcbconnection.h"

namespace tk {

namespace {
constexpr uint8_t kEventTypeMask = 0x7f; // the top bit only says the event was sent
}

bool ActivationRequestFilter::isRequest(const QByteArray& eventType, const void* message) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & kEventTypeMask) != XCB_CLIENT_MESSAGE)
        return false;
    // Zero means not looked up yet; without a connection it stays zero and the next client message
    // tries again.
    if (m_request == 0)
        if (xcb_connection_t* connection = X11Connection())
            m_request = InternAtom(connection, "_NET_ACTIVE_WINDOW");
    const auto* clientMessage = static_cast<const xcb_client_message_event_t*>(message);
    return m_request != 0 && clientMessage->type == m_request;
}

} // namespace tk
