/*
 * Maps a highlight type to its tint, menu key, caption and name stem, with the settings values as
 * the fallback for a type no case names.
 */
#include "setupctrls/board/highlighttype.h"

#include <QCoreApplication>

THighlightLook HighlightLook(THighlightType type) {
    switch (type) {
    case htOptions:
        return {tk::RGB(0, 0, 255), 0.25f, 0.5f, 1.0f};
    case htCalibration:
        return {tk::RGB(255, 0, 0), 0.5f, 0.75f, 1.0f};
    case htSettings:
        break;
    }
    return {tk::RGB(255, 255, 0), 0.5f, 0.75f, 1.0f};
}

const char* HighlightMenuKey(THighlightType type) {
    switch (type) {
    case htOptions:
        // The macro only marks the text for translation and returns it untranslated; its context
        // must match the one HighlightMenuCaption looks up.
        return QT_TRANSLATE_NOOP("HighlightMenu", "&Options");
    case htCalibration:
        return QT_TRANSLATE_NOOP("HighlightMenu", "&Calibration");
    case htSettings:
        break;
    }
    return QT_TRANSLATE_NOOP("HighlightMenu", "&Settings");
}

QString HighlightMenuCaption(THighlightType type) {
    // Without a matching translation this yields the key itself, "&" included.
    return QCoreApplication::translate("HighlightMenu", HighlightMenuKey(type));
}

QString HighlightMenuStem(THighlightType type) {
    switch (type) {
    case htOptions:
        return QStringLiteral("Options");
    case htCalibration:
        return QStringLiteral("Calibration");
    case htSettings:
        break;
    }
    return QStringLiteral("Settings");
}
