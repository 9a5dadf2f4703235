#pragma once

#include <QString>
#include <cstdint>

#include "setupctrls/common/kittypes.h"
#include "toolkit/colors.h"

// The tint and its strengths in the three looks of a circle of one kind.
struct THighlightLook {
    tk::TColor Color;
    float DimAlpha;
    float BrightAlpha;
    float GlintAlpha;
};

THighlightLook HighlightLook(THighlightType type);

// The key of the kind's top-level menu item ("&Settings", ...; see tk::CaptionKey), its
// caption in the user's language and the stem of its name.
const char* HighlightMenuKey(THighlightType type);
QString HighlightMenuCaption(THighlightType type);
QString HighlightMenuStem(THighlightType type);
