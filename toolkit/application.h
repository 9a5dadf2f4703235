#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace tk {

class TForm;

// The application object: its main form and its idle event.
//
// The idle event runs at a moment when the event queue is empty, but never before the main
// form's client area has painted (the dispatcher also goes idle before the first paint).
// A handler may clear the idle event from inside itself; it then runs exactly once.
class TApplication : public QObject {
    Q_OBJECT
public:
    using TIdleEvent = std::function<void(QObject* sender, bool& done)>;

    static TApplication& Instance();

    TForm* MainForm() const { return m_mainForm; }
    void SetMainForm(TForm* form) { m_mainForm = form; }

    void SetOnIdle(TIdleEvent handler);
    bool HasOnIdle() const { return static_cast<bool>(m_onIdle); }

private:
    TApplication();
    void onAboutToBlock();
    void runIdle();

    QPointer<TForm> m_mainForm;
    TIdleEvent m_onIdle;
    bool m_idleQueued = false;
    bool m_hooked = false;
};

} // namespace tk
