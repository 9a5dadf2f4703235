#pragma once

#include <QObject>
#include <functional>

namespace tk {

// An event handler: a callable bound to an object's operation. The first argument is always
// the sender. An empty handler is "unassigned" and is simply not called.
using TNotifyEvent = std::function<void(QObject* sender)>;

// Calls `handler` with `sender` when it is assigned.
inline void Fire(const TNotifyEvent& handler, QObject* sender) {
    if (handler)
        handler(sender);
}

} // namespace tk
