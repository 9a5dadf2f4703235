/*
 * Chooses and installs the message catalogues for one language and withdraws them with the object.
 * The desktop's languages pass through ChooseLanguage() against Shipped(), then Install() loads
 * the program's catalogue and Qt's; a test catalogue bypasses both steps. The two flags record
 * which translators were installed, so the destructor removes just those.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

constexpr const char* kCatalogueFolder = ":/i18n";
constexpr const char* kCataloguePrefix = "qx-link-2-settings_";

} // namespace

QStringList ProgramTranslations::Shipped() {
    QStringList languages;
    const QString prefix = QLatin1String(kCataloguePrefix);
    const QLatin1String suffix(".qm");
    // Compared by hand rather than with a name filter, which would bring in the regular
    // expression engine at start for this one listing (matched without regard to case, as
    // the filter did).
    const QStringList files = QDir(QLatin1String(kCatalogueFolder)).entryList(QDir::Files);
    for (const QString& file : files) {
        // "qx-link-2-settings_de.qm" loses 19 characters in front and 3 at the end, which leaves
        // "de".
        if (file.startsWith(prefix, Qt::CaseInsensitive) &&
            file.endsWith(suffix, Qt::CaseInsensitive))
            languages << file.mid(prefix.size()).chopped(suffix.size());
    }
    return languages;
}

QString ProgramTranslations::ChooseLanguage(const QStringList& uiLanguages,
                                            const QStringList& shipped) {
    // The order is the user's preference, so the first entry that settles the matter ends the
    // search.
    for (const QString& entry : uiLanguages) {
        // "de-DE", "de_DE.UTF-8" and "de" all name German.
        const QString language = entry.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        if (language.isEmpty())
            continue;
        // The texts in the source are English already, so a less wanted language further down must
        // not win: "en-GB", "de" gives the empty string.
        if (language == QLatin1String("en") || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            return QString();
        // The match is exact and `language` is in lower case, so `shipped` has to hold lower-case
        // codes.
        if (shipped.contains(language))
            return language;
    }
    return QString();
}

ProgramTranslations::ProgramTranslations() : ProgramTranslations(QString()) {}

ProgramTranslations::ProgramTranslations(const QString& language, const QString& qtFolder) {
    Install(language, qtFolder);
}

ProgramTranslations::ProgramTranslations(const QString& testCatalogue) {
    if (testCatalogue.isEmpty()) {
        Install(ChooseLanguage(QLocale::system().uiLanguages(), Shipped()),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
    if (m_program.load(testCatalogue)) {
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
        // Set only after a successful load; "/tmp/pseudo.qm" gives "pseudo".
        m_language = QFileInfo(testCatalogue).completeBaseName();
    }
}

void ProgramTranslations::Install(const QString& language, const QString& qtFolder) {
    m_language = language;
    if (m_language.isEmpty())
        return;
    // The two catalogues are independent: either may be missing without keeping the other from
    // being installed.
    if (m_program.load(QLatin1String(kCataloguePrefix) + m_language,
                       QLatin1String(kCatalogueFolder)))
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
    // Debian's qt6-translations-l10n; without it Qt's own texts stay English.
    if (m_qt.load(QStringLiteral("qtbase_") + m_language, qtFolder))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

ProgramTranslations::~ProgramTranslations() {
    // Withdrawn in the reverse order of installation, while both translators still exist as
    // members.
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}
