#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>

namespace tk {

class TForm;

// The application object: its main form and its idle event.
//
// The idle event runs at a moment when the event queue is empty, but never before the main
// form's client area has painted (the dispatcher also goes idle before the first paint).
// A handler may clear the idle event from inside itself; it then runs exactly once. An
// exception that escapes the handler goes to HandleException and the program goes on.
class TApplication : public QObject {
    Q_OBJECT
public:
    // Qt's loop always blocks after an idle moment, so a handler has no "call me again at
    // once" answer to give: the event carries only the sender.
    using TIdleEvent = std::function<void(QObject* sender)>;

    static TApplication& Instance();

    TForm* MainForm() const { return m_mainForm; }
    void SetMainForm(TForm* form) { m_mainForm = form; }

    void SetOnIdle(TIdleEvent handler);
    bool HasOnIdle() const { return static_cast<bool>(m_onIdle); }

    // The standard exception report: a message box with the exception's text and a stop
    // icon, captioned with the application's name, over the main form.
    void HandleException(QObject* sender, const std::exception& error);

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
