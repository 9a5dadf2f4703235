#pragma once

#include <QString>

// The pseudo language, for seeing which texts of the running program went through the
// catalogue: each line of a text is wrapped in kPseudoOpen and kPseudoClose and lengthened by
// about a third, the way many translations run longer than English. What the program or the
// reader relies on stays as written: placeholders (%1, %L1, %n), accelerators (&File), line
// breaks, the spaces at either end of a line, and in RTF pieces the control words, control
// symbols and groups. A line of placeholders alone ("%2") has nothing to translate and stays.
namespace pseudo {

inline constexpr char16_t kPseudoOpen = u'\u27E6';  // ⟦
inline constexpr char16_t kPseudoClose = u'\u27E7'; // ⟧
inline constexpr char16_t kPseudoFill = u'~';
// The lengthening in percent of a line's visible characters, rounded up.
inline constexpr int kLengthening = 30;

enum class Markup { Plain, Rtf };

// The pseudo form of a source text.
QString PseudoText(const QString& source, Markup markup);

} // namespace pseudo
