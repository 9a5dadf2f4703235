// The card page as the program builds it, with one difference: the setup supporter gets a
// card-text handler before the window is shown, so at the first idle moment it also builds
// the installed-card window and the "Display ... Cards Installed" File-menu entry. Each
// installed card is listed as "QX-LINK-2 #<index> at bus <index>".

#include <QApplication>
#include <cstdint>

#include "app/mainform.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "toolkit/application.h"

namespace {

QString CardLine(QObject* /*sender*/, int32_t index) {
    return QStringLiteral("QX-LINK-2 #%1 at bus %1").arg(index);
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
    mainForm.SetSup()->SetOnGetCardString(CardLine);
    tk::TApplication::Instance().SetMainForm(&mainForm);
    mainForm.show();
    app.exec();
    return 0;
}
