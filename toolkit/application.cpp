/*
 * Runs the idle handler from the event loop once the queue has drained and the main form has
 * painted. SetOnIdle hooks the dispatcher's aboutToBlock signal, onAboutToBlock queues a single
 * runIdle, and runIdle calls the handler and passes a std::exception that escapes it to
 * HandleException.
 */
#include "toolkit/application.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>

#include "toolkit/form.h"
#include "toolkit/messagebox.h"

namespace tk {

TApplication& TApplication::Instance() {
    static TApplication* instance = new TApplication();
    return *instance;
}

// The Qt application becomes the parent, so Instance has to be called first after that object
// exists; before that the parent would be null.
TApplication::TApplication() : QObject(QCoreApplication::instance()) {}

void TApplication::SetOnIdle(TIdleEvent handler) {
    m_onIdle = std::move(handler);
    // The connection is made once and stays when the handler is cleared, as onAboutToBlock then
    // returns early. Without a dispatcher m_hooked stays false, so a later call tries again.
    if (m_onIdle && !m_hooked) {
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                    &TApplication::onAboutToBlock);
            m_hooked = true;
        }
    }
}

void TApplication::onAboutToBlock() {
    if (!m_onIdle || m_idleQueued || m_mainForm == nullptr || !m_mainForm->HasPainted())
        return;
    // The handler builds windows; run it from the loop, not from inside the dispatcher.
    m_idleQueued = true;
    QMetaObject::invokeMethod(this, &TApplication::runIdle, Qt::QueuedConnection);
}

void TApplication::runIdle() {
    // Reset before the handler runs, so that an event loop nested inside the handler can queue the
    // next idle call.
    m_idleQueued = false;
    if (!m_onIdle)
        return;
    TIdleEvent handler = m_onIdle; // the handler may clear the event while it runs
    try {
        handler(this);
    } catch (const std::exception& error) {
        HandleException(this, error);
    }
}

void TApplication::HandleException(QObject* /*sender*/, const std::exception& error) {
    MessageBox(m_mainForm, QString::fromUtf8(error.what()),
               QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONSTOP);
}

} // namespace tk
