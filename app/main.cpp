#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "application.h"
#include "kitaccessibility.h"
#include "mainform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallKitAccessibility();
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
    return app.exec(); // 0 when the main window closes
}
