#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "app/portsoptions.h"

class QCoreApplication;

// The program's command line, and the choice of the windowing platform it runs on.
//
// Start-up order: --help and --version are answered before anything else, without the
// windowing system; --scale is checked (a bad factor is refused with status 2) and becomes
// Qt's scale factor; the platform is chosen from the environment before the application object
// exists (with a private runtime folder when there is no display and none is set); the
// application object is built on it (on "offscreen" when there is no display, so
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
    bool portsOption = false;    // --ports, --check or --rs485: nothing is shown either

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
    std::optional<int> exitStatus; // set when the program is to exit at once
    bool sheetGiven = false;       // --sheet was given, with an empty name too
    PortsArguments ports;          // --ports, --check, --rs485 and what goes with them
};

// The command line read before any application object exists, so that what only prints
// (--help, --version, a mistake) touches no windowing system.
struct EarlyCommandLine {
    enum class Action {
        Run,     // go on: build the application object and ProcessCommandLine()
        HelpAll, // --help-all lists the toolkit's options too, which needs the application
        Exit,    // `output` is printed and the program exits with status 0
        Refuse,  // `output` is printed on standard error and the program exits with status 2
    };
    Action action = Action::Run;
    QString output;              // for standard output (Exit) or standard error (Refuse)
    std::optional<double> scale; // --scale FACTOR, for Qt's scale factor
};

// The zoom that --scale accepts: a factor from 1 to 4.
constexpr double kMinScale = 1.0;
constexpr double kMaxScale = 4.0;

// Reads the arguments as given (the program's name first): --help, --version and --scale
// (refused unless it is a number from kMinScale to kMaxScale). Anything else it does not know
// is left to ProcessCommandLine(), as it may be one of the toolkit's options.
EarlyCommandLine ReadEarlyCommandLine(const QStringList& arguments);

// Makes `factor` Qt's scale factor for this process (QT_SCALE_FACTOR, which the application
// object reads when it is made): the window, its text and the photograph grow by that much,
// and the photograph drawn at the matching resolution is shown. Returns false when the
// environment could not be set.
[[nodiscard]] bool ApplyScaleFactor(double factor);

// With the application object: --help-all, and --help and --version mixed with the toolkit's
// options, print and exit with status 0; an unknown option or a missing value is reported on
// standard error with a pointer to --help and gives exit status 1.
CommandLineOptions ProcessCommandLine(const QCoreApplication& app);

// The report of a mistake on the command line: the parser's `error`, then where to look.
QString CommandLineErrorMessage(const QString& error);

// Without a display Qt still asks for a runtime folder and warns when XDG_RUNTIME_DIR is unset;
// for such a run this makes a private one (mode 0700), removed with the returned object, and
// sets XDG_RUNTIME_DIR to it. Returns null where nothing was needed.
std::unique_ptr<QTemporaryDir> PrivateRuntimeDir(PlatformChoice choice);

// The one-line messages of start-up, without the program name in front.
QString NoDisplayMessage();
QString X11OnWaylandMessage();
