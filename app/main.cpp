#include <QApplication>

#include "application.h"
#include "mainform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TMainForm mainForm;
    tk::TApplication::Instance().SetMainForm(&mainForm);
    mainForm.show();
    app.exec();
    return 0;
}
