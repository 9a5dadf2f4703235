#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "appidentity.h"
#include "application.h"
#include "commandline.h"
#include "mainform.h"
#include "sheetcommand.h"
#ifdef QX_TEST_HOOKS
#include "testhooks.h"
#endif

namespace {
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
    const PlatformChoice platform = ChoosePlatform(PlatformEnvironment::OfProcess(arguments));
    QtArguments qtArguments(argc, argv, PlatformPluginName(platform));
    QApplication app(qtArguments.Count(), qtArguments.Values());
    const CommandLineOptions options = ProcessCommandLine(app);
    if (!options.sheet.isEmpty())
        return RunSheetCommand(options.sheet);
    if (platform == PlatformChoice::NoDisplay) {
        Report(NoDisplayMessage());
        return 2;
    }
    if (platform == PlatformChoice::X11OnWayland)
        Report(X11OnWaylandMessage());
    SetApplicationIcon();

    TMainForm mainForm;
    if (!mainForm.LayoutError().isEmpty()) {
        // A broken stored layout is a defect of the build; say what it is and stop.
        const QString message =
            QStringLiteral("The main window's layout is broken: %1").arg(mainForm.LayoutError());
        std::fprintf(stderr, "%s\n", qPrintable(message));
        QMessageBox::critical(nullptr, QStringLiteral("Setup"), message);
        return 1;
    }
    tk::TApplication::Instance().SetMainForm(&mainForm);
    mainForm.show();
#ifdef QX_TEST_HOOKS
    InstallTestHooks(mainForm);
#endif
    return app.exec(); // 0 when the main window closes
}
