#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QCoreApplication;

// The program's command line, and the choice of the windowing platform it runs on.
//
// Start-up order: the platform is chosen from the environment before the application object
// exists; the application object is built on it (on "offscreen" when there is no display, so
// that options which need none still work); then the options are handled, and only after them
// does the program stop when it has no display to show its window on.

// What decides the platform: the process environment and the platform given on the command line.
struct PlatformEnvironment {
    QString qpaPlatform;         // QT_QPA_PLATFORM
    QString waylandDisplay;      // WAYLAND_DISPLAY
    QString display;             // DISPLAY
    QString sessionType;         // XDG_SESSION_TYPE
    bool platformOption = false; // -platform or --platform among the arguments
    bool sheetOption = false;    // --sheet among the arguments: nothing is shown

    static PlatformEnvironment OfProcess(const QStringList& arguments);
};

enum class PlatformChoice {
    AsChosen,     // the user chose a platform; Qt takes it as given
    QtDefault,    // an X display without Wayland: Qt's own choice
    X11OnWayland, // a Wayland session with XWayland: run on X11, where windows can be placed
    Wayland,      // a Wayland session without X: run natively
    NoDisplay,    // nothing to show a window on
    Windowless,   // an option that opens no window: no display is used, whatever there is
};

PlatformChoice ChoosePlatform(const PlatformEnvironment& environment);

// The platform plugin to ask Qt for; empty when Qt decides.
QString PlatformPluginName(PlatformChoice choice);

// The arguments as given, with "-platform NAME" appended when NAME is not empty, in the
// argc/argv form that QApplication takes and keeps referring to.
class QtArguments {
public:
    QtArguments(int argc, char** argv, const QString& platform);
    QtArguments(const QtArguments&) = delete;
    QtArguments& operator=(const QtArguments&) = delete;

    int& Count() { return m_count; }
    char** Values() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char*> m_pointers;
    int m_count = 0;
};

// What the command line asks for beyond showing the window.
struct CommandLineOptions {
    QString sheet; // --sheet FILE: write the configuration sheet there ("-": standard output)
    bool sheetGiven = false; // --sheet was given, with an empty name too
};

// Handles --help, --help-all and --version (printing and exiting with status 0) and rejects
// unknown options (exiting with status 1). Returns when the program is to run.
CommandLineOptions ProcessCommandLine(const QCoreApplication& app);

// The one-line messages of start-up, without the program name in front.
QString NoDisplayMessage();
QString X11OnWaylandMessage();
