#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/appidentity.h"
#include "app/benchquit.h"
#include "app/commandline.h"
#include "app/mainform.h"
#include "app/portscommand.h"
#include "app/sheet/sheetcommand.h"
#include "app/translations.h"
#include "setupctrls/kitaccessibility.h"
#include "toolkit/application.h"
#ifdef QX_TEST_HOOKS
#include "app/testhooks.h"
#endif

namespace {

// The catalogue a test asks for in place of the desktop language's; none outside test builds.
QString TestCatalogueOrNone() {
#ifdef QX_TEST_HOOKS
    return TestCatalogue();
#else
    return QString();
#endif
}

void Report(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(message));
}

} // namespace

int main(int argc, char* argv[]) {
    DescribeApplication();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    EarlyCommandLine early = ReadEarlyCommandLine(arguments);
    // Qt reads its scale factor when the application object is made.
    const bool scaleRefused = early.scale && !ApplyScaleFactor(*early.scale);
    if (early.action == EarlyCommandLine::Action::Exit ||
        early.action == EarlyCommandLine::Action::Refuse || scaleRefused) {
        // Help and refusals are printed before the toolkit starts; a core application (which
        // starts no platform) carries the catalogues they are written from.
        int coreArgc = argc;
        const QCoreApplication core(coreArgc, argv);
        const ProgramTranslations translations(TestCatalogueOrNone());
        early = ReadEarlyCommandLine(arguments);
        if (scaleRefused) {
            Report(QCoreApplication::translate("CommandLine", "could not set the scale factor"));
            return 2;
        }
    }
    if (early.action == EarlyCommandLine::Action::Exit) {
        std::fputs(qPrintable(early.output), stdout);
        return 0;
    }
    if (early.action == EarlyCommandLine::Action::Refuse) {
        std::fputs(qPrintable(early.output), stderr);
        return 2;
    }
    const PlatformChoice platform = ChoosePlatform(PlatformEnvironment::OfProcess(arguments));
    // --help-all exits from inside the parser, where the folder would not be removed.
    const std::unique_ptr<QTemporaryDir> runtimeDir =
        early.action == EarlyCommandLine::Action::HelpAll ? nullptr : PrivateRuntimeDir(platform);
    QtArguments qtArguments(argc, argv, PlatformPluginName(platform));
    QApplication app(qtArguments.Count(), qtArguments.Values());
    std::optional<ProgramTranslations> translations;
    translations.emplace(TestCatalogueOrNone());
    InstallKitAccessibility();
    const CommandLineOptions options = ProcessCommandLine(app);
    // JSON is read by programs: its reasons and details stay in English.
    if (options.ports.json)
        translations.reset();
    if (options.exitStatus)
        return *options.exitStatus;
    if (options.sheetGiven && options.ports.Any()) {
        std::fputs(qPrintable(CommandLineErrorMessage(QCoreApplication::translate(
                       "CommandLine", "--sheet goes with none of the port options"))),
                   stderr);
        return 2;
    }
    if (options.sheetGiven)
        return RunSheetCommand(options.sheet);
    if (options.ports.Any())
        return RunPortsCommand(options.ports);
    if (platform == PlatformChoice::NoDisplay) {
        Report(NoDisplayMessage());
        return 2;
    }
    if (platform == PlatformChoice::X11OnWayland)
        Report(X11OnWaylandMessage());
    SetApplicationIcon();

    TMainForm mainForm;
    if (!mainForm.LayoutError().isEmpty()) {
        ReportBrokenLayout(mainForm.LayoutError());
        return 1;
    }
    mainForm.SetPopupIcon(ToolWindowIcon(QApplication::windowIcon()));
    tk::TApplication::Instance().SetMainForm(&mainForm);
    QuitForBenchmark(mainForm, qgetenv("QX_BENCH_QUIT"));
    mainForm.show();
#ifdef QX_TEST_HOOKS
    InstallTestHooks(mainForm);
#endif
    return app.exec(); // 0 when the main window closes
}
