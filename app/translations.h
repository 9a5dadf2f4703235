#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's catalogue and Qt's own (for its dialogs and the command line's help), in the
// language the desktop asks for. English, C and POSIX load nothing: the texts stay as written.
class ProgramTranslations {
public:
    // Chooses by QLocale::system()'s UI languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and
    // installs the catalogues into the running application; needs the application object.
    ProgramTranslations();
    // Installs the catalogues of `language` (one of Shipped(); empty installs none), with Qt's
    // own taken from `qtFolder`, where a missing file leaves Qt's texts in English.
    ProgramTranslations(const QString& language, const QString& qtFolder);
    // A `testCatalogue` (the path of a .qm file, from the tests' hook) is installed in place of
    // the desktop language's catalogues, and nothing when it cannot be loaded; an empty one
    // chooses as the constructor without arguments does.
    explicit ProgramTranslations(const QString& testCatalogue);
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    // The language whose catalogue is installed ("de"), the test catalogue's file name for
    // one; empty when none is.
    QString Language() const { return m_language; }
    // Whether Qt's own catalogue for the language was found and installed.
    bool QtTranslated() const { return m_qtInstalled; }

    // The first of `uiLanguages` (as QLocale::uiLanguages gives them, "de-DE", "fr") that the
    // program has a catalogue for; empty when an English one, "C" or "POSIX" comes first, or
    // none is shipped.
    static QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& shipped);
    // The languages whose catalogues are built into the program.
    static QStringList Shipped();

private:
    void Install(const QString& language, const QString& qtFolder);

    QTranslator m_program;
    QTranslator m_qt;
    QString m_language;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
