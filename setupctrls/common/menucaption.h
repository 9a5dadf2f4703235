#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QString>

// Whether a menu item shows `caption`, a caption as the kit and stored layouts write it: as
// written, or as the program's catalogue translates it for the stored layout of the form the
// item is in (whose context is the form's name) or for the kit's own menus ("HighlightMenu").
inline bool ShowsCaption(const QAction* item, const QString& formName, const char* caption) {
    const QString text = item->text();
    return text == QLatin1String(caption) ||
           text == QCoreApplication::translate(formName.toUtf8().constData(), caption) ||
           text == QCoreApplication::translate("HighlightMenu", caption);
}
