#include "app/readableforms.h"

#include <QCoreApplication>

QLocale TextLocale() {
    //: Not shown: the locale, as a language code, whose forms numbers and dates take where the
    //: program writes them for people. Write this catalogue's language (de, fr, es).
    const QLocale locale(QCoreApplication::translate("ReadableForms", "en"));
    // A code QLocale does not know gives the C locale, which groups no digits.
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

QString ReadableNumber(qint64 value) {
    return TextLocale().toString(value);
}

QString ReadableDateTime(const QDateTime& when) {
    //: The form of a date and time of day (Qt's date format: dd day, MM month, yyyy year,
    //: HH hour, mm minute); the numbers only, in the order and with the separators usual in
    //: this language.
    const QString format = QCoreApplication::translate("ReadableForms", "yyyy-MM-dd HH:mm");
    return TextLocale().toString(when.toLocalTime(), format);
}
