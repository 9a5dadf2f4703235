#pragma once

#include <QHash>
#include <QObject>
#include <functional>

#include "message.h"

namespace tk {

constexpr uint32_t WM_TIMER = 0x0113;

// The default processing of a message nobody handles: nothing happens and the result is 0.
intptr_t DefWindowProc(TMessage& message);

// A hidden utility window that only receives timer messages.
//
// SetTimer and KillTimer work like the system's window timers: timers are named by an
// identifier of the caller's choice, setting an identifier that runs restarts it with the new
// period, and every expiry delivers WM_TIMER (WParam: the identifier) to the window procedure
// given at construction, from the ordinary event loop. Destroying the window ends its timers.
class TWindowTimer : public QObject {
    Q_OBJECT
public:
    using TWndProc = std::function<void(TMessage& message)>;

    explicit TWindowTimer(TWndProc wndProc, QObject* parent = nullptr);
    ~TWindowTimer() override;

    // False when the system refuses the timer; a timer of that identifier is then stopped.
    bool SetTimer(uintptr_t id, int periodMs);
    // False when no timer of that identifier runs.
    bool KillTimer(uintptr_t id);
    bool IsTimerActive(uintptr_t id) const { return m_timers.contains(id); }

    // For tests: while set, every SetTimer in the process is refused.
    static void SetRefuseTimers(bool refuse);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    TWndProc m_wndProc;
    QHash<uintptr_t, int> m_timers; // identifier -> Qt timer id
};

} // namespace tk
