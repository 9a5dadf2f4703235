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

// The caption of the kind's top-level menu item ("&Settings", ...) and the stem of its name.
QString HighlightMenuCaption(THighlightType type);
QString HighlightMenuStem(THighlightType type);
