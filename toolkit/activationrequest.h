#pragma once

#include <QByteArray>
#include <cstdint>

namespace tk {

// On X11 a window asks the window manager for the focus with the client message
// _NET_ACTIVE_WINDOW, sent to the root window, which reaches the asking program too; Qt takes
// it for the focus itself, before the window manager has acted. A window hidden in between
// (a popup the mouse only crossed) is then left Qt's focus window, hidden, while the window
// manager's focus never moved: the window the user works in counts as inactive (its
// shortcuts stop), and when the window manager does give the hidden window the focus on its
// next showing, Qt, holding it already, changes nothing, so it looks inactive.
//
// A window that passes its native events through a filter's isRequest and ignores those it
// names becomes the active window when the window manager gives it the focus, and only then.
class ActivationRequestFilter {
public:
    // Whether `message`, a native event of the type `eventType`, is such a request; false for
    // anything else and on any platform other than X11.
    bool isRequest(const QByteArray& eventType, const void* message);

private:
    uint32_t m_request = 0; // the atom _NET_ACTIVE_WINDOW, from the first client message on
};

} // namespace tk
