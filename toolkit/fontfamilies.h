#pragma once

#include <QFont>
#include <QString>

namespace tk {

// The kit asks for the font families of the desktop it was drawn for: "MS Sans Serif",
// "Tahoma" and "Verdana". Where one of them is not installed, an installed family of close
// metrics stands for it, chosen once per run:
//
//   "Verdana"                   -> "DejaVu Sans" (the same wide, open design)
//   "Tahoma", "MS Sans Serif"   -> "DejaVu Sans Condensed", else "Liberation Sans"
//
// Asking Qt for a family that is not installed sends every such request through fontconfig's
// substitution and sorting, and the user gets whatever comes first there. Fonts are therefore
// made with the stand-in's name; the name the kit asked for is what the kit itself reports.
QString InstalledFamily(const QString& requested);

// A font of `requested` family (its installed stand-in) with the given point size and weight.
QFont KitFont(const QString& requested, int pointSize, bool bold);

} // namespace tk
