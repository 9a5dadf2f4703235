// The pseudo language: each line wrapped and lengthened, with what the program and the RTF
// reader rely on left as written.
#include <gtest/gtest.h>

#include "tests/pseudo/pseudotext.h"

namespace {

using pseudo::Markup;
using pseudo::PseudoText;

TEST(PseudoText, WrapsAndLengthensEachLineKeepingWhatTheProgramNeeds) {
    struct Case {
        const char16_t* source;
        Markup markup;
        const char16_t* expected;
    };
    const Case cases[] = {
        // A third longer, rounded up: 10 characters get 3 more, 1 gets 1.
        {u"Clock Rate", Markup::Plain, u"⟦Clock Rate~~~⟧"},
        {u"X", Markup::Plain, u"⟦X~⟧"},
        // Accelerators and placeholders are characters like the others.
        {u"&File", Markup::Plain, u"⟦&File~~⟧"},
        {u"%1: clock unknown", Markup::Plain, u"⟦%1: clock unknown~~~~~~⟧"},
        {u"%L1 of %n", Markup::Plain, u"⟦%L1 of %n~~~⟧"},
        // Spaces at either end stay outside, as a text put together from pieces needs them.
        {u" Series", Markup::Plain, u" ⟦Series~~⟧"},
        {u"  at %1  ", Markup::Plain, u"  ⟦at %1~~⟧  "},
        {u"   ", Markup::Plain, u"   "},
        {u"", Markup::Plain, u""},
        // Every line on its own; empty lines stay empty.
        {u"One\n\nTwo lines", Markup::Plain, u"⟦One~⟧\n\n⟦Two lines~~~⟧"},
        {u"Ends with a break\n", Markup::Plain, u"⟦Ends with a break~~~~~~⟧\n"},
        // A line of placeholders alone is left as a translator leaves it.
        {u"install it as %1:\n%2", Markup::Plain, u"⟦install it as %1:~~~~~~⟧\n%2"},
        {u"%1 %L2", Markup::Plain, u"%1 %L2"},
        {u"%1: %2", Markup::Plain, u"⟦%1: %2~~⟧"},
        // RTF: control words, symbols and groups are not text; the lengthening counts only
        // what shows, and a space that ends a control word stays with it.
        {u"{\\cf1\\fs24\\b Yellow} circles", Markup::Rtf,
         u"⟦{\\cf1\\fs24\\b Yellow} circles~~~~~⟧"},
        {u"a \\emdash  b", Markup::Rtf, u"⟦a \\emdash  b~~⟧"},
        {u"see \\b ", Markup::Rtf, u"⟦see \\b ~~⟧"},
        {u"\\{x\\} \\'e9t\\'e9", Markup::Rtf, u"⟦\\{x\\} \\'e9t\\'e9~~~⟧"},
        // A backslash in plain text is a character.
        {u"a\\b", Markup::Plain, u"⟦a\\b~⟧"},
    };
    for (const Case& c : cases) {
        const QString source = QString::fromUtf16(c.source);
        EXPECT_EQ(PseudoText(source, c.markup).toStdString(),
                  QString::fromUtf16(c.expected).toStdString())
            << source.toStdString();
    }
}

} // namespace
