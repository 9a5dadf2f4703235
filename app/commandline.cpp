/*
 * Works out from the raw arguments and the environment how the program starts, then reads its
 * options in full. PlatformEnvironment::OfProcess feeds ChoosePlatform, and PlatformPluginName
 * turns the result into the plugin name that QtArguments can append for the toolkit.
 * ReadEarlyCommandLine answers help, version and a bad --scale without an application object,
 * while ProcessCommandLine needs one and reports the other mistakes. Both build the same Parser,
 * so the two passes know the same options. ApplyScaleFactor and PrivateRuntimeDir act through
 * environment variables, so they have to run before the toolkit reads those.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>

// Compares the arguments as text instead of using the Parser, so a toolkit option the Parser does
// not know cannot stop the scan. Unset and empty variables both arrive as empty strings, and
// ChoosePlatform treats both as absent.
PlatformEnvironment PlatformEnvironment::OfProcess(const QStringList& arguments) {
    PlatformEnvironment environment;
    environment.qpaPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    environment.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    environment.display = qEnvironmentVariable("DISPLAY");
    environment.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    for (const QString& argument : arguments.mid(1)) {
        // Words after -- are positional, so in "prog -- --sheet" the last one must not set
        // sheetOption.
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
            argument.startsWith(QLatin1String("-platform=")) ||
            argument.startsWith(QLatin1String("--platform=")))
            environment.platformOption = true;
        // Accepts "--sheet file" and "--sheet=file"; with the = in the prefix, a longer name such
        // as "--sheets" does not match.
        if (argument == QLatin1String("--sheet") || argument.startsWith(QLatin1String("--sheet=")))
            environment.sheetOption = true;
        // Each of these three makes a ports run by itself; --json or --no-open alone leaves
        // portsOption false.
        for (const char* option : {"--ports", "--check", "--rs485"})
            if (argument == QLatin1String(option) ||
                argument.startsWith(QLatin1String(option) + QLatin1Char('=')))
                environment.portsOption = true;
    }
    return environment;
}

// The order of the tests is the priority. A run that only prints or writes a file comes first,
// then the user's own platform choice, and only then the displays found in the environment.
PlatformChoice ChoosePlatform(const PlatformEnvironment& environment) {
    // Standing before the test of qpaPlatform, this gives a --sheet or --ports run the offscreen
    // plugin even when QT_QPA_PLATFORM names another.
    if (environment.sheetOption || environment.portsOption)
        return PlatformChoice::Windowless;
    if (!environment.qpaPlatform.isEmpty() || environment.platformOption)
        return PlatformChoice::AsChosen;
    const bool hasX = !environment.display.isEmpty();
    const bool hasWayland = !environment.waylandDisplay.isEmpty();
    const bool waylandSession =
        hasWayland ||
        environment.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    // An X display wins over Wayland: DISPLAY=:0 with WAYLAND_DISPLAY=wayland-0 gives X11OnWayland
    // and so "xcb", while DISPLAY=:0 alone in an X11 session gives QtDefault.
    if (hasX)
        return waylandSession ? PlatformChoice::X11OnWayland : PlatformChoice::QtDefault;
    // The session type does not count here: with XDG_SESSION_TYPE=wayland but neither display
    // variable set there is nothing to connect to, and the result is NoDisplay.
    return hasWayland ? PlatformChoice::Wayland : PlatformChoice::NoDisplay;
}

// An empty name means that the toolkit decides; QtArguments then appends nothing.
QString PlatformPluginName(PlatformChoice choice) {
    switch (choice) {
    case PlatformChoice::X11OnWayland:
        return QStringLiteral("xcb");
    case PlatformChoice::Wayland:
        return QStringLiteral("wayland");
    case PlatformChoice::NoDisplay:
    case PlatformChoice::Windowless:
        return QStringLiteral("offscreen");
    case PlatformChoice::AsChosen:
    case PlatformChoice::QtDefault:
        break;
    }
    return {};
}

// Owns copies of the arguments and an argv-style array pointing into them. The toolkit keeps using
// the array it is given, so this object has to outlive the application object.
QtArguments::QtArguments(int argc, char** argv, const QString& platform) {
    for (int i = 0; i < argc; ++i)
        m_storage.emplace_back(argv[i]);
    if (!platform.isEmpty()) {
        m_storage.emplace_back("-platform");
        m_storage.push_back(platform.toLocal8Bit());
    }
    // The pointers are taken once the storage has its last element, because they refer to the
    // strings held there.
    for (QByteArray& argument : m_storage)
        m_pointers.push_back(argument.data());
    m_count = static_cast<int>(m_storage.size());
    // argv ends with a null pointer that argc does not count: one argument plus "xcb" gives a
    // count of 3 and 4 pointers.
    m_pointers.push_back(nullptr);
}

namespace {

// Descriptions are marked with QT_TRANSLATE_NOOP("CommandLine", ...) and translated here; the
// option names and value names are what a user types and stay as they are.
QCommandLineOption flag(const char* name, const char* description) {
    // The description is translated as the option is built, so a translator installed after the
    // Parser was made does not change its help text.
    return {QString::fromLatin1(name), QCoreApplication::translate("CommandLine", description)};
}

// Giving a value name is what makes the parser expect a value after the option; flag() leaves it
// out.
QCommandLineOption valued(const char* name, const char* description, const char* value) {
    return {QString::fromLatin1(name), QCoreApplication::translate("CommandLine", description),
            QString::fromLatin1(value)};
}

// Holds the option definitions beside the parser, so that results are looked up through the same
// objects that were registered. Get() has to parse before Ports() or any other result is read.
class Parser {
public:
    Parser()
        : m_sheet(QStringLiteral("sheet"), SheetDescription(), QStringLiteral("file")),
          m_ports(flag("ports", QT_TRANSLATE_NOOP(
                                    "CommandLine",
                                    "Print the serial ports, the kernel's view of the card's ports "
                                    "and how they compare with the recorded jumper choices, and "
                                    "exit."))),
          m_json(flag("json",
                      QT_TRANSLATE_NOOP("CommandLine", "With --ports or --check: print JSON."))),
          m_check(flag(
              "check",
              QT_TRANSLATE_NOOP("CommandLine",
                                "Compare the card's ports with the recorded jumper choices; exit "
                                "status 0 when they match, 1 when something does not, 2 when it "
                                "cannot tell."))),
          m_noOpen(flag("no-open", QT_TRANSLATE_NOOP(
                                       "CommandLine",
                                       "With --ports or --check: read sysfs only, open no port."))),
          m_clock(
              valued("clock",
                     QT_TRANSLATE_NOOP("CommandLine",
                                       "With --ports or --check: compare with this clock jumper "
                                       "(X1 or X4) instead of the record."),
                     "X1|X4")),
          m_protocol(valued("protocol",
                            QT_TRANSLATE_NOOP("CommandLine",
                                              "With --clock: compare with this protocol (rs422 or "
                                              "rs485)."),
                            "rs422|rs485")),
          m_rs485(valued(
              "rs485",
              QT_TRANSLATE_NOOP("CommandLine",
                                "Set RS-485 mode on <port> (/dev/ttySN) on or off, or show it, "
                                "and exit."),
              "on|off|show")),
          m_rtsOnSend(
              flag("rts-on-send",
                   QT_TRANSLATE_NOOP("CommandLine",
                                     "With --rs485 on: RTS high while sending (default)."))),
          m_rtsAfterSend(
              flag("rts-after-send",
                   QT_TRANSLATE_NOOP("CommandLine", "With --rs485 on: RTS high after sending."))),
          m_delayBefore(
              valued("delay-before",
                     QT_TRANSLATE_NOOP("CommandLine", "With --rs485 on: RTS delay before sending."),
                     "ms")),
          m_delayAfter(valued(
              "delay-after",
              QT_TRANSLATE_NOOP("CommandLine", "With --rs485 on: RTS delay after sending."), "ms")),
          m_scale(QStringLiteral("scale"), ScaleDescription(), QStringLiteral("factor")) {
        m_parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "Shows how to set the jumpers of the QX-LINK-2 serial card."));
        m_parser.addHelpOption();
        m_parser.addVersionOption();
        m_parser.addOptions({m_sheet, m_ports, m_json, m_check, m_noOpen, m_clock, m_protocol,
                             m_rs485, m_rtsOnSend, m_rtsAfterSend, m_delayBefore, m_delayAfter,
                             m_scale});
        m_parser.addPositionalArgument(
            QStringLiteral("port"),
            QCoreApplication::translate("CommandLine", "With --rs485: the port, /dev/ttySN."),
            QStringLiteral("[port]"));
    }

    QCommandLineParser& Get() { return m_parser; }
    const QCommandLineOption& Sheet() const { return m_sheet; }

    // Passes on what was typed without judging it: --json without --ports, both RTS flags together
    // or a delay that is not a number all reach the caller as given.
    PortsArguments Ports() const {
        PortsArguments out;
        out.ports = m_parser.isSet(m_ports);
        out.json = m_parser.isSet(m_json);
        out.check = m_parser.isSet(m_check);
        out.noOpen = m_parser.isSet(m_noOpen);
        out.clock = value(m_clock);
        out.protocol = value(m_protocol);
        out.rs485 = value(m_rs485);
        out.rtsOnSend = m_parser.isSet(m_rtsOnSend);
        out.rtsAfterSend = m_parser.isSet(m_rtsAfterSend);
        out.delayBefore = value(m_delayBefore);
        out.delayAfter = value(m_delayAfter);
        out.positional = m_parser.positionalArguments();
        return out;
    }

private:
    static QString SheetDescription() {
        //: <file> is the option's value name as the help shows it; keep it as it is.
        return QCoreApplication::translate(
            "CommandLine", "Write the recorded configuration sheet to <file> as a PDF, or as "
                           "plain text to standard output when <file> is -, and exit.");
    }

    // Keeps an absent option apart from an empty value, which the parser's value() alone would
    // not: without --clock this is nullopt, with "--clock=" it is an empty string.
    std::optional<QString> value(const QCommandLineOption& option) const {
        return m_parser.isSet(option) ? std::optional<QString>(m_parser.value(option))
                                      : std::nullopt;
    }

    static QString ScaleDescription() {
        //: <factor> is the option's value name as the help shows it; keep it as it is.
        return QCoreApplication::translate(
            "CommandLine", "Show the window <factor> times larger (a number from 1 to 4, "
                           "such as 1.5 or 2): Qt's scale factor for this program.");
    }

    QCommandLineParser m_parser;
    QCommandLineOption m_sheet;
    QCommandLineOption m_ports;
    QCommandLineOption m_json;
    QCommandLineOption m_check;
    QCommandLineOption m_noOpen;
    QCommandLineOption m_clock;
    QCommandLineOption m_protocol;
    QCommandLineOption m_rs485;
    QCommandLineOption m_rtsOnSend;
    QCommandLineOption m_rtsAfterSend;
    QCommandLineOption m_delayBefore;
    QCommandLineOption m_delayAfter;
    QCommandLineOption m_scale;
};

// The value of --scale among the arguments as given ("--scale F" or "--scale=F"; the last one
// counts), found without the parser, which refuses the toolkit's options it does not know.
// Empty without --scale; a present but missing value reads as an empty string.
std::optional<QString> ScaleArgument(const QStringList& arguments) {
    std::optional<QString> value;
    const QString option = QStringLiteral("--scale");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        // The index steps over the value, whatever it looks like: in "--scale --scale=2" the
        // second word is taken as the value, and ScaleFactor then rejects it.
        if (argument == option)
            value = arguments.value(++i);
        else if (argument.startsWith(option + QLatin1Char('=')))
            value = argument.mid(option.size() + 1);
    }
    return value;
}

std::optional<double> ScaleFactor(const QString& text) {
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    if (!ok || !(factor >= kMinScale && factor <= kMaxScale))
        return std::nullopt;
    return factor;
}

} // namespace

// Help and version are settled before the scale is looked at, so "--help --scale 9" prints the
// help, whereas "--scale 9" alone is refused.
EarlyCommandLine ReadEarlyCommandLine(const QStringList& arguments) {
    Parser parser;
    EarlyCommandLine out;
    // A mistake may be one of the toolkit's own options, which only the application knows.
    if (parser.Get().parse(arguments)) {
        const QString name = QCoreApplication::applicationName();
        if (parser.Get().isSet(QStringLiteral("help-all"))) {
            // Sets no output: the toolkit's own options belong in this help, and they need the
            // application object.
            out.action = EarlyCommandLine::Action::HelpAll;
        } else if (parser.Get().isSet(QStringLiteral("help"))) {
            out.action = EarlyCommandLine::Action::Exit;
            // The usage line names the program as it was started, as the toolkit's help does.
            out.output = parser.Get().helpText().replace(QStringLiteral("<executable_name>"),
                                                         arguments.value(0, name));
        } else if (parser.Get().isSet(QStringLiteral("version"))) {
            out.action = EarlyCommandLine::Action::Exit;
            out.output =
                QStringLiteral("%1 %2\n").arg(name, QCoreApplication::applicationVersion());
        }
        if (out.action != EarlyCommandLine::Action::Run)
            return out;
    }
    // Also reached when parse() failed, so a bad scale is refused even beside a toolkit option
    // such as -platform.
    if (const std::optional<QString> scale = ScaleArgument(arguments)) {
        out.scale = ScaleFactor(*scale);
        if (!out.scale) {
            out.action = EarlyCommandLine::Action::Refuse;
            //: %1 is the value given on the command line.
            out.output = CommandLineErrorMessage(
                QCoreApplication::translate("CommandLine",
                                            "--scale needs a number from 1 to 4, not '%1'")
                    .arg(*scale));
        }
    }
    return out;
}

// Qt reads QT_SCALE_FACTOR while the application object is constructed, so a later call has no
// effect on this process. The number is written with a decimal point in any locale; false means
// the variable could not be set.
bool ApplyScaleFactor(double factor) {
    return qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

// Both texts go into one arg() call, which replaces in a single pass, so a "%1" typed by the user
// and quoted in the error stays as it is.
QString CommandLineErrorMessage(const QString& error) {
    const QString name = QCoreApplication::applicationName();
    //: %1 is the program's name, %2 what is wrong; the second line says how to get help.
    return QCoreApplication::translate("CommandLine", "%1: %2\nTry '%1 --help'.\n")
        .arg(name, error);
}

CommandLineOptions ProcessCommandLine(const QCoreApplication& app) {
    Parser parser;
    // Parsed here first because process() would print a mistake in its own form and end the
    // program; this way the caller gets exit status 1 and the message has the program's wording.
    if (!parser.Get().parse(QCoreApplication::arguments())) {
        std::fputs(qPrintable(CommandLineErrorMessage(parser.Get().errorText())), stderr);
        return {{}, 1, false, {}};
    }
    // Prints and exits by itself for --help, --help-all and --version, so the return below is
    // reached only without them.
    parser.Get().process(app);
    return {parser.Get().value(parser.Sheet()), std::nullopt, parser.Get().isSet(parser.Sheet()),
            parser.Ports()};
}

// The directory is deleted together with the returned object, so the caller has to keep it for as
// long as XDG_RUNTIME_DIR is used. Null means that the environment was left alone or the directory
// could not be set up.
std::unique_ptr<QTemporaryDir> PrivateRuntimeDir(PlatformChoice choice) {
    const bool offscreen =
        choice == PlatformChoice::NoDisplay || choice == PlatformChoice::Windowless;
    // A runtime directory the session already provides is kept; an empty variable counts as unset.
    if (!offscreen || !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto dir = std::make_unique<QTemporaryDir>(); // made with mode 0700
    if (!dir->isValid() || !qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir->path())))
        return nullptr;
    return dir;
}

// Unlike CommandLineErrorMessage, this adds neither the program's name nor a line end, and
// X11OnWaylandMessage does the same.
QString NoDisplayMessage() {
    //: Printed after the program's name and a colon.
    return QCoreApplication::translate(
        "CommandLine",
        "needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// The advice works because a non-empty QT_QPA_PLATFORM makes ChoosePlatform return AsChosen before
// it looks at DISPLAY.
QString X11OnWaylandMessage() {
    //: Printed after the program's name and a colon.
    return QCoreApplication::translate(
        "CommandLine",
        "running on X11 (XWayland) on this Wayland session, so that the option windows open "
        "beside their circles; set QT_QPA_PLATFORM=wayland to run natively");
}
