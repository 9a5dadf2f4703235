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

QString HighlightMenuCaption(THighlightType type) {
    switch (type) {
    case htOptions:
        return QCoreApplication::translate("HighlightMenu", "&Options");
    case htCalibration:
        return QCoreApplication::translate("HighlightMenu", "&Calibration");
    case htSettings:
        break;
    }
    return QCoreApplication::translate("HighlightMenu", "&Settings");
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
