#pragma once

#include <string_view>

namespace tk::rtf {

// What a control word does for the RTF reader.
enum class Op {
    Unknown, // ignored
    Ansi,
    AnsiCodePage,
    OtherCharset, // \mac \pc \pca
    DefaultFont,
    UnicodeSkip,
    Unicode,
    Binary,
    FontTable,
    ColorTable,
    SkipDestination,
    Red,
    Green,
    Blue,
    ParagraphDefaults,
    Plain,
    Paragraph,
    Character, // puts `ch` into the text
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    FontSize,
    Color,
    Font,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
};

struct Keyword {
    Op op = Op::Unknown;
    char16_t ch = 0;
};

// Looks a control word up (without its backslash and parameter).
Keyword LookUp(std::string_view word);

} // namespace tk::rtf
