#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

PlatformEnvironment PlatformEnvironment::OfProcess(const QStringList& arguments) {
    PlatformEnvironment environment;
    environment.qpaPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    environment.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    environment.display = qEnvironmentVariable("DISPLAY");
    environment.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
            argument.startsWith(QLatin1String("-platform=")) ||
            argument.startsWith(QLatin1String("--platform=")))
            environment.platformOption = true;
        if (argument == QLatin1String("--sheet") || argument.startsWith(QLatin1String("--sheet=")))
            environment.sheetOption = true;
    }
    return environment;
}

PlatformChoice ChoosePlatform(const PlatformEnvironment& environment) {
    if (environment.sheetOption)
        return PlatformChoice::Windowless;
    if (!environment.qpaPlatform.isEmpty() || environment.platformOption)
        return PlatformChoice::AsChosen;
    const bool hasX = !environment.display.isEmpty();
    const bool hasWayland = !environment.waylandDisplay.isEmpty();
    const bool waylandSession =
        hasWayland ||
        environment.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    if (hasX)
        return waylandSession ? PlatformChoice::X11OnWayland : PlatformChoice::QtDefault;
    return hasWayland ? PlatformChoice::Wayland : PlatformChoice::NoDisplay;
}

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

QtArguments::QtArguments(int argc, char** argv, const QString& platform) {
    for (int i = 0; i < argc; ++i)
        m_storage.emplace_back(argv[i]);
    if (!platform.isEmpty()) {
        m_storage.emplace_back("-platform");
        m_storage.push_back(platform.toLocal8Bit());
    }
    for (QByteArray& argument : m_storage)
        m_pointers.push_back(argument.data());
    m_count = static_cast<int>(m_storage.size());
    m_pointers.push_back(nullptr);
}

CommandLineOptions ProcessCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows how to set the jumpers of the QX-LINK-2 serial card."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption sheet(
        QStringLiteral("sheet"),
        QStringLiteral("Write the recorded configuration sheet to <file> as a PDF, or as plain "
                       "text to standard output when <file> is -, and exit."),
        QStringLiteral("file"));
    parser.addOption(sheet);
    parser.process(app);
    return {parser.value(sheet), parser.isSet(sheet)};
}

QString NoDisplayMessage() {
    return QStringLiteral(
        "needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set");
}

QString X11OnWaylandMessage() {
    return QStringLiteral(
        "running on X11 (XWayland) on this Wayland session, so that the option windows open "
        "beside their circles; set QT_QPA_PLATFORM=wayland to run natively");
}
