// The card page as the program builds it, with a calibration run that fails: once the help
// window has shown itself, the setup supporter starts a run whose every channel reports a
// failure, so its next timer tick puts up the "Total A/D failure" box over the help window.

#include <QApplication>
#include <QTimer>
#include <cstdint>

#include "app/mainform.h"
#include "setupctrls/supporter/helpform.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "toolkit/application.h"

namespace {

constexpr int kLookMilliseconds = 20;

QString ChannelFails(QObject* /*sender*/, uint8_t /*channel*/, bool& /*itsAllBad*/) {
    return QStringLiteral("no answer");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TMainForm mainForm;
    QString error = mainForm.LayoutError();
    if (error.isEmpty() && mainForm.SetSup() == nullptr)
        error = QStringLiteral("it holds no setup supporter");
    if (!error.isEmpty()) {
        ReportBrokenLayout(error);
        return 1;
    }
    TSetupSupporter* supporter = mainForm.SetSup();
    supporter->SetOnGetCalibString(ChannelFails);
    QTimer helpShown;
    helpShown.setInterval(kLookMilliseconds);
    QObject::connect(&helpShown, &QTimer::timeout, [&helpShown, supporter] {
        if (supporter->HelpForm() != nullptr && supporter->HelpForm()->isVisible()) {
            helpShown.stop();
            supporter->StartCalibration();
        }
    });
    helpShown.start();
    tk::TApplication::Instance().SetMainForm(&mainForm);
    mainForm.show();
    app.exec();
    return 0;
}
