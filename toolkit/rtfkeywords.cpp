/*
 * Maps RTF control words to the operation a reader carries out and, for words that stand for one
 * character, to that character. The table is built on the first LookUp and only read after that.
 * Matching is exact and case-sensitive, and a word that is not listed comes back as Op::Unknown
 * with character 0, so callers need no separate test for a miss.
 */
#include "toolkit/rtfkeywords.h"

#include <unordered_map>

namespace tk::rtf {

namespace {

using Table = std::unordered_map<std::string_view, Keyword>;

// The keys are views of string literals, which live as long as the program. A key made from a
// temporary string would dangle.
Table MakeTable() {
    // Section, page and row ends all count as paragraph ends, and a cell end becomes a tab, so a
    // table row reads as one line of tab-separated text.
    Table t = {
        {"ansi", {Op::Ansi}},
        {"ansicpg", {Op::AnsiCodePage}},
        {"mac", {Op::OtherCharset}},
        {"pc", {Op::OtherCharset}},
        {"pca", {Op::OtherCharset}},
        {"deff", {Op::DefaultFont}},
        {"uc", {Op::UnicodeSkip}},
        {"u", {Op::Unicode}},
        {"bin", {Op::Binary}},
        {"fonttbl", {Op::FontTable}},
        {"colortbl", {Op::ColorTable}},
        {"red", {Op::Red}},
        {"green", {Op::Green}},
        {"blue", {Op::Blue}},
        {"pard", {Op::ParagraphDefaults}},
        {"plain", {Op::Plain}},
        {"par", {Op::Paragraph}},
        {"sect", {Op::Paragraph}},
        {"page", {Op::Paragraph}},
        {"row", {Op::Paragraph}},
        {"line", {Op::Character, 0x2028}},
        {"tab", {Op::Character, u'\t'}},
        {"cell", {Op::Character, u'\t'}},
        {"emdash", {Op::Character, 0x2014}},
        {"endash", {Op::Character, 0x2013}},
        {"emspace", {Op::Character, 0x2003}},
        {"enspace", {Op::Character, 0x2002}},
        {"qmspace", {Op::Character, 0x2005}},
        {"bullet", {Op::Character, 0x2022}},
        {"lquote", {Op::Character, 0x2018}},
        {"rquote", {Op::Character, 0x2019}},
        {"ldblquote", {Op::Character, 0x201C}},
        {"rdblquote", {Op::Character, 0x201D}},
        {"zwj", {Op::Character, 0x200D}},
        {"zwnj", {Op::Character, 0x200C}},
        {"b", {Op::Bold}},
        {"i", {Op::Italic}},
        {"ulnone", {Op::UnderlineNone}},
        {"strike", {Op::Strike}},
        {"v", {Op::Hidden}},
        {"fs", {Op::FontSize}},
        {"cf", {Op::Color}},
        {"f", {Op::Font}},
        {"ql", {Op::AlignLeft}},
        {"qc", {Op::AlignCenter}},
        {"qr", {Op::AlignRight}},
        {"qj", {Op::AlignJustify}},
        {"li", {Op::LeftIndent}},
        {"ri", {Op::RightIndent}},
        {"fi", {Op::FirstIndent}},
        {"sb", {Op::SpaceBefore}},
        {"sa", {Op::SpaceAfter}},
    };
    // Each underline style folds into the same operation, so the style itself is lost. emplace
    // keeps an entry that already exists, so a word listed twice keeps its first meaning.
    for (const std::string_view ul :
         {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
          "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
          "ulwave"})
        t.emplace(ul, Keyword{Op::Underline});
    // Destinations whose contents are not part of the running text.
    for (const std::string_view dest :
         {"author",     "bkmkend",    "bkmkstart", "buptim",       "colorschememapping",
          "comment",    "creatim",    "datastore", "do",           "doccomm",
          "falt",       "filetbl",    "fldinst",   "footer",       "footerf",
          "footerl",    "footerr",    "footnote",  "ftncn",        "ftnsep",
          "ftnsepc",    "generator",  "header",    "headerf",      "headerl",
          "headerr",    "info",       "keywords",  "latentstyles", "listoverridetable",
          "listtable",  "nonshppict", "objdata",   "object",       "operator",
          "panose",     "pict",       "pn",        "pnseclvl",     "printim",
          "private",    "revtbl",     "revtim",    "rsidtbl",      "rxe",
          "stylesheet", "subject",    "tc",        "themedata",    "title",
          "txe",        "xe",         "xmlnstbl"})
        t.emplace(dest, Keyword{Op::SkipDestination});
    return t;
}

} // namespace

Keyword LookUp(std::string_view word) {
    // A local static is initialised once, even when several threads make the first call together.
    static const Table table = MakeTable();
    const auto it = table.find(word);
    // "emdash" gives Op::Character with 0x2014, while "rtf", which is not in the table, gives the
    // default Keyword.
    return it == table.end() ? Keyword{} : it->second;
}

} // namespace tk::rtf
