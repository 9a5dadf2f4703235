/*
 * Lets a session without input devices set off a menu entry, driven by environment variables.
 * InstallTestHooks() puts an ExposeWatcher on the main window's QWindow; the first exposure is
 * reported and queues Trigger(), which finds the entry through MenuEntry(). The window needs its
 * native handle before the hook is installed, otherwise nothing is watched.
 */
#include "app/testhooks.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

QAction* FindAction(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* action : actions)
        if (action->text() == caption)
            return action;
    return nullptr;
}

// The entry reached by following the captions through the menu bar, or null.
QAction* MenuEntry(QMainWindow& window, const QStringList& path) {
    QList<QAction*> actions = window.menuBar()->actions();
    QAction* action = nullptr;
    for (const QString& caption : path) {
        action = FindAction(actions, caption);
        if (!action)
            return nullptr;
        // An entry without a submenu leaves an empty list, so a further caption ends in null.
        actions = action->menu() ? action->menu()->actions() : QList<QAction*>();
    }
    return action;
}

class ExposeWatcher : public QObject {
public:
    // The window is the QObject parent and deletes the watcher.
    ExposeWatcher(QMainWindow& window, QStringList path)
        : QObject(&window), m_window(window), m_path(std::move(path)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Hiding a window sends an expose event too, so isExposed() decides; m_done limits the
        // hook to one run.
        if (event->type() == QEvent::Expose && !m_done && m_window.windowHandle()->isExposed()) {
            m_done = true;
            std::fprintf(stderr, "test hook: main window exposed on %s\n",
                         qPrintable(QGuiApplication::platformName()));
            // Run from the event loop, because the entry may open a dialog or quit while this
            // event is still being delivered.
            QTimer::singleShot(0, this, [this] { Trigger(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Trigger() {
        QAction* action = MenuEntry(m_window, m_path);
        if (!action) {
            std::fprintf(stderr, "test hook: no menu entry %s\n", qPrintable(m_path.join('/')));
            return;
        }
        action->trigger();
    }

    QMainWindow& m_window;
    QStringList m_path;
    bool m_done = false;
};

} // namespace

void InstallTestHooks(QMainWindow& mainWindow) {
    const QString path = qEnvironmentVariable("QX_TEST_MENU_PATH");
    if (path.isEmpty() || !mainWindow.windowHandle())
        return;
    mainWindow.windowHandle()->installEventFilter(
        new ExposeWatcher(mainWindow, path.split(QLatin1Char('/'))));
}

QString TestCatalogue() {
    return qEnvironmentVariable("QX_TEST_CATALOGUE");
}
