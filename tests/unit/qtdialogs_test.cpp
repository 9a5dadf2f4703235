// Qt's own dialogs in the program's language: the message boxes' standard buttons, the file
// dialog and the print dialog take their texts from Qt's catalogue (qtbase_<lang>.qm in Qt's
// translations folder, from the desktop's qt6-translations-l10n). Without that catalogue the
// program still runs in its language, with Qt's texts in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include "app/mainform.h"
#include "app/translations.h"
#include "toolkit/messagebox.h"

namespace {

struct QtTexts {
    const char* language;
    const char* yes;
    const char* no;
    const char* cancel;
    const char* fileName; // the file dialog's "File &name:"
    const char* save;     // its accept button when saving
    const char* print;    // the print dialog's caption
};

const QtTexts kQtTexts[] = {
    {"de", "&Ja", "&Nein", "Abbrechen", "Datei&name:", "S&peichern", "Drucken"},
    {"fr", "&Oui", "&Non", "Annuler", "&Nom de fichier :", "&Enregistrer", "Imprimer"},
    {"es", "&Sí", "&No", "Cancelar", "&Nombre de fichero:", "&Guardar", "Imprimir"},
};

QString QtCatalogue(const QString& language) {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
           language + QStringLiteral(".qm");
}

QStringList ShownTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

class QtDialogs : public ::testing::TestWithParam<QtTexts> {};

TEST_P(QtDialogs, ComeOutInTheProgramsLanguage) {
    const QtTexts& expected = GetParam();
    const QString language = QString::fromLatin1(expected.language);
    if (!QFileInfo::exists(QtCatalogue(language)))
        GTEST_SKIP() << "qt6-translations-l10n is not installed: "
                     << QtCatalogue(language).toStdString();
    const ProgramTranslations translations(language,
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    EXPECT_TRUE(translations.QtTranslated());

    // A question the program asks, as its message boxes are built.
    const std::unique_ptr<QMessageBox> box =
        tk::BuildMessageBox(nullptr, QStringLiteral("?"), QStringLiteral("?"), tk::MB_YESNOCANCEL);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8(expected.yes));
    EXPECT_EQ(box->button(QMessageBox::No)->text(), QString::fromUtf8(expected.no));
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QString::fromUtf8(expected.cancel));

    // Qt's own file dialog, where the desktop offers none of its own.
    QFileDialog files(nullptr, QStringLiteral("?"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList fileTexts = ShownTexts(files);
    EXPECT_TRUE(fileTexts.contains(QString::fromUtf8(expected.fileName)))
        << fileTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(fileTexts.contains(QString::fromUtf8(expected.save)))
        << fileTexts.join(QLatin1Char('|')).toStdString();

    QPrinter printer;
    const QPrintDialog print(&printer);
    EXPECT_EQ(print.windowTitle(), QString::fromUtf8(expected.print));
}

INSTANTIATE_TEST_SUITE_P(Languages, QtDialogs, ::testing::ValuesIn(kQtTexts),
                         [](const ::testing::TestParamInfo<QtTexts>& info) {
                             return std::string(info.param.language);
                         });

// A desktop without Qt's catalogues: the program's own texts are in German all the same, and
// Qt's stay English.
TEST(QtDialogs, WithoutQtsCatalogueTheProgramStillRunsInItsLanguage) {
    const QTemporaryDir noCatalogues;
    ASSERT_TRUE(noCatalogues.isValid());
    const ProgramTranslations translations(QStringLiteral("de"), noCatalogues.path());
    EXPECT_EQ(translations.Language(), QStringLiteral("de"));
    EXPECT_FALSE(translations.QtTranslated());

    TMainForm page;
    ASSERT_TRUE(page.LayoutError().isEmpty()) << page.LayoutError().toStdString();
    EXPECT_EQ(page.File1()->title(), QStringLiteral("&Datei"));
    const std::unique_ptr<QMessageBox> box =
        tk::BuildMessageBox(&page, QStringLiteral("?"), QStringLiteral("?"), tk::MB_OKCANCEL);
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

} // namespace
