#include "mainform.h"

#include <QFile>
#include <QMessageBox>

#include "boardimage.h"
#include "picture.h"

namespace {

constexpr const char* kPhotoResource = ":/card-photo.jpg";

QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* addSubmenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : tk::TForm(parent) {
    setObjectName(QStringLiteral("MainForm"));
    LoadLayout();
    FormCreate(this);
}

void TMainForm::LoadLayout() {
    SetLoading(true);
    setWindowTitle(QStringLiteral("Setup"));
    SetOuterBounds(kStoredLeft, kStoredTop, kStoredWidth, kStoredHeight);
    SetColor(tk::clWhite);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    BuildBoardImage();
    BuildMenu();
    // Name references are resolved once every component exists.
    BoardImage1->SetMenu(MainMenu1);
    SetLoading(false);
    SetAlignClient(true);
    setWindowState(Qt::WindowMaximized);
}

void TMainForm::BuildBoardImage() {
    BoardImage1 = new TBoardImage(ClientArea());
    BoardImage1->setObjectName(QStringLiteral("BoardImage1"));
    BoardImage1->SetBounds(142, 106, 600, 440);
    BoardImage1->SetAutoSize(false);

    QFile file(QString::fromLatin1(kPhotoResource));
    tk::TPicture photo;
    QString error;
    if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else
        error = photo.LoadJpeg(file.readAll());
    if (!error.isEmpty()) {
        QMessageBox::critical(
            nullptr, QStringLiteral("Setup"),
            QStringLiteral("The card photograph could not be shown: %1.").arg(error));
    }
    BoardImage1->SetPicture(photo);
    BoardImage1->SetStretch(true);
}

void TMainForm::BuildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    File1 = addSubmenu(MainMenu1, "File1", QStringLiteral("&File"));
    Exit2 = addItem(File1, "Exit2", QStringLiteral("&Exit"));
    Help1 = addSubmenu(MainMenu1, "Help1", QStringLiteral("&Help"));
    Howtousethisprogram1 =
        addItem(Help1, "Howtousethisprogram1", QStringLiteral("H&ow to use this program"));
    TechnicalSupport1 = addItem(Help1, "TechnicalSupport1", QStringLiteral("&Technical Support"));

    connect(Exit2, &QAction::triggered, this, [this] { Exit2Click(Exit2); });
    connect(Howtousethisprogram1, &QAction::triggered, this,
            [this] { Howtousethisprogram1Click(Howtousethisprogram1); });
    connect(TechnicalSupport1, &QAction::triggered, this,
            [this] { TechnicalSupport1Click(TechnicalSupport1); });
}

// The setup supporter installs its idle handler here once it joins the page.
void TMainForm::FormCreate(QObject* /*sender*/) {}

void TMainForm::Exit2Click(QObject* /*sender*/) {
    close();
}

// Shows the supporter's help window once the supporter exists; until then there is none.
void TMainForm::Howtousethisprogram1Click(QObject* /*sender*/) {}

// Shows the supporter's technical-support window once the supporter exists.
void TMainForm::TechnicalSupport1Click(QObject* /*sender*/) {}
