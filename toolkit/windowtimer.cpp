/*
 * Maps identifiers chosen by the caller to Qt timers and turns each expiry into a WM_TIMER message
 * for the window procedure.
 */
#include "windowtimer.h"

#include <QTimerEvent>

namespace tk {

namespace {

bool g_refuseTimers = false;

} // namespace

intptr_t DefWindowProc(TMessage& /*message*/) {
    return 0;
}

TWindowTimer::TWindowTimer(TWndProc wndProc, QObject* parent)
    : QObject(parent), m_wndProc(std::move(wndProc)) {
    setObjectName(QStringLiteral("TimerWindow"));
}

TWindowTimer::~TWindowTimer() {
    for (const int qtId : std::as_const(m_timers))
        killTimer(qtId);
}

bool TWindowTimer::SetTimer(uintptr_t id, int periodMs) {
    // Done before the checks, so a refused call still stops the old timer.
    KillTimer(id);
    if (g_refuseTimers || periodMs < 0)
        return false;
    const int qtId = startTimer(periodMs, Qt::PreciseTimer);
    if (qtId == 0)
        return false;
    m_timers.insert(id, qtId);
    return true;
}

bool TWindowTimer::KillTimer(uintptr_t id) {
    const auto it = m_timers.constFind(id);
    if (it == m_timers.cend())
        return false;
    killTimer(it.value());
    m_timers.erase(it);
    return true;
}

void TWindowTimer::SetRefuseTimers(bool refuse) {
    // Timers already running go on; only later SetTimer calls are refused.
    g_refuseTimers = refuse;
}

void TWindowTimer::timerEvent(QTimerEvent* event) {
    const uintptr_t id = m_timers.key(event->timerId(), 0);
    // The lookup gives 0 when nothing matches, yet 0 may be a real identifier, so the entry must
    // also hold this very Qt timer.
    if (!m_timers.contains(id) || m_timers.value(id) != event->timerId())
        return; // a timer killed after its expiry was queued
    TMessage message{WM_TIMER, id, 0, 0};
    if (m_wndProc)
        m_wndProc(message);
}

} // namespace tk
