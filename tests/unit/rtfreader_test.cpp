/*
 * Feeds the code page 1252 decoder and the RTF reader inputs with known results and checks what
 * comes out. The fixture reads each RTF text into one QTextDocument and keeps the reader's result;
 * its helpers then look at that document, so they describe the latest Read. Regular input must
 * give the expected text and formats and count as well formed. Damaged or oversized input must
 * still show what can be shown, and random input must leave the document's text valid. The last
 * test reads a complete help text, combining fonts, colours and nested groups.
 */
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <random>

#include "toolkit/cp1252.h"
#include "toolkit/fontfamilies.h"
#include "toolkit/rtfreader.h"

// Lets failures show QStrings as text.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// GoogleTest builds a new fixture for each test, so nothing carries over between tests. Within one
// test the document is reused, and loops over cases rely on each Read replacing the previous
// content.
class RtfReader : public ::testing::Test {
protected:
    tk::RtfReadResult Read(const QByteArray& rtf) {
        m_result = tk::ReadRtf(rtf, m_doc);
        return m_result;
    }

    // Block texts as stored (line separators and no-break spaces kept).
    QStringList Blocks() const {
        QStringList blocks;
        // An empty paragraph gives an empty string, so a \par at the very end of the input shows
        // up as a last empty entry.
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
            blocks.append(b.text());
        return blocks;
    }

    // Paragraphs are joined by a newline while a \line inside one stays U+2028, so the two kinds
    // of break remain distinguishable.
    QString Text() const { return Blocks().join(u'\n'); }

    // Format of the one run that holds `piece`.
    QTextCharFormat FormatOf(const QString& piece) const {
        // Takes the first run in document order that contains the piece, so a test must pick words
        // that occur once and do not cross a change of format. Neighbouring text of equal format
        // merges into one run, which is why it looks for a part and not for the whole run.
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text().contains(piece))
                    return it.fragment().charFormat();
        // Records a failure without stopping the test; the caller goes on with an empty format.
        ADD_FAILURE() << "no single run holds " << piece.toStdString();
        return {};
    }

    QTextDocument m_doc;
    tk::RtfReadResult m_result;
};

QString Warnings(const tk::RtfReadResult& r) {
    return r.warnings.join(QStringLiteral("; "));
}

} // namespace

TEST(Cp1252, DecodesTheWindowsExtrasAndPassesLatin1Through) {
    for (int b = 0; b < 256; ++b) {
        // Outside 0x80 to 0x9F the code page matches Latin-1, whose byte values are the Unicode
        // code points themselves.
        if (b < 0x80 || b >= 0xA0) {
            EXPECT_EQ(tk::Cp1252ToUnicode(static_cast<unsigned char>(b)), b) << b;
        }
    }
    EXPECT_EQ(tk::Cp1252ToUnicode(0x80), 0x20AC);
    EXPECT_EQ(tk::Cp1252ToUnicode(0x85), 0x2026);
    EXPECT_EQ(tk::Cp1252ToUnicode(0x8C), 0x0152);
    EXPECT_EQ(tk::Cp1252ToUnicode(0x91), 0x2018);
    EXPECT_EQ(tk::Cp1252ToUnicode(0x93), 0x201C);
    EXPECT_EQ(tk::Cp1252ToUnicode(0x96), 0x2013);
    EXPECT_EQ(tk::Cp1252ToUnicode(0x97), 0x2014);
    EXPECT_EQ(tk::Cp1252ToUnicode(0x99), 0x2122);
    EXPECT_EQ(tk::Cp1252ToUnicode(0x9F), 0x0178);
    // Five bytes of the range have no character in the code page; they become the replacement
    // character.
    for (const unsigned char unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(tk::Cp1252ToUnicode(unassigned), 0xFFFD) << int(unassigned);
    EXPECT_EQ(tk::DecodeCp1252("caf\xE9 \x80"), QStringLiteral(u"café €"));
}

TEST(Cp1252, AgreesWithTheSystemCodecWhereItHasOne) {
    QStringDecoder system("windows-1252");
    if (!system.isValid())
        GTEST_SKIP() << "no windows-1252 codec in this Qt build";
    for (int b = 0x80; b < 0xA0; ++b) {
        const char16_t ours = tk::Cp1252ToUnicode(static_cast<unsigned char>(b));
        // Codecs differ on the unassigned bytes, some passing them through as control characters,
        // so only assigned bytes are compared.
        if (ours == 0xFFFD)
            continue;
        const char byte = static_cast<char>(b);
        const QString theirs = system.decode(QByteArrayView(&byte, 1));
        EXPECT_EQ(theirs, QString(QChar(ours))) << std::hex << b;
    }
}

TEST_F(RtfReader, GivesEachRunItsCharacterFormat) {
    Read("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Serif Face;}"
         "{\\f1\\fswiss\\fcharset0 Sans Face;}}"
         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}\\pard "
         "plain {\\b bold} {\\i italic} {\\ul under\\ulnone over} {\\fs36 big} {\\cf1 red}"
         "{\\cf2 blue} {\\f1 sans} {\\f7 nofont} {\\strike struck} \\b\\i both\\plain  reset}");
    EXPECT_TRUE(m_result.wellFormed) << Warnings(m_result).toStdString();
    EXPECT_EQ(Text(), "plain bold italic underover big redblue sans nofont struck both reset");

    const QTextCharFormat plain = FormatOf("plain");
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    EXPECT_FALSE(plain.fontItalic());
    EXPECT_FALSE(plain.fontUnderline());
    // No \fs was given, so this is the default size. \fs counts half points: \fs36 below gives 18.
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 12.0);
    EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{"Serif Face"});
    EXPECT_FALSE(plain.hasProperty(QTextFormat::ForegroundBrush)); // entry 0: automatic

    EXPECT_EQ(FormatOf("bold").fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatOf("italic").fontItalic());
    EXPECT_TRUE(FormatOf("under").fontUnderline());
    EXPECT_FALSE(FormatOf("over").fontUnderline());
    EXPECT_DOUBLE_EQ(FormatOf("big").fontPointSize(), 18.0);
    EXPECT_EQ(FormatOf("red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatOf("blue").foreground().color(), QColor(0, 128, 255));
    EXPECT_EQ(FormatOf("sans").fontFamilies().toStringList(), QStringList{"Sans Face"});
    EXPECT_EQ(FormatOf("nofont").fontFamilies().toStringList(), QStringList{"Serif Face"});
    EXPECT_TRUE(FormatOf("struck").fontStrikeOut());
    EXPECT_FALSE(FormatOf("nofont").fontStrikeOut());
    EXPECT_EQ(FormatOf("both").fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatOf("both").fontItalic());
    const QTextCharFormat reset = FormatOf("reset");
    EXPECT_EQ(reset.fontWeight(), QFont::Normal);
    EXPECT_FALSE(reset.fontItalic());
    EXPECT_DOUBLE_EQ(reset.fontPointSize(), 12.0);
}

// Fonts beyond the limit fall back to the default font (see the benchmark rtf_bench for why
// there is one).
TEST_F(RtfReader, KeepsTheFirstEntriesOfAnOverlongFontTable) {
    const auto font = [](int n) -> QByteArray { return "\\f" + QByteArray::number(n); };
    QByteArray rtf = "{\\rtf1\\deff0{\\fonttbl";
    // The bound is inclusive, so the table gets one entry more than the limit: number kMaxRtfFonts
    // is the first that is not kept.
    for (int i = 0; i <= tk::kMaxRtfFonts; ++i)
        rtf += "{" + font(i) + " Face " + QByteArray::number(i) + ";}";
    rtf += "}" + font(tk::kMaxRtfFonts - 1) + " last {" + font(tk::kMaxRtfFonts) + " beyond}}";
    Read(rtf);
    EXPECT_EQ(Text(), "last beyond");
    EXPECT_EQ(FormatOf("last").fontFamilies().toStringList(),
              QStringList{QStringLiteral("Face %1").arg(tk::kMaxRtfFonts - 1)});
    // The font past the limit shows as Face 0 because \deff0 names it as the default.
    EXPECT_EQ(FormatOf("beyond").fontFamilies().toStringList(), QStringList{"Face 0"});
    EXPECT_TRUE(Warnings(m_result).contains("font table")) << Warnings(m_result).toStdString();
}

TEST_F(RtfReader, RestoresTheStateAtTheEndOfAGroup) {
    Read("{\\rtf1 a{\\b\\fs40 b{\\i\\ul c}d}e{\\pard\\qc\\i centre\\par}left\\par}");
    EXPECT_TRUE(m_result.wellFormed) << Warnings(m_result).toStdString();
    // The text before the inner group belongs to the paragraph that is closed inside it, so both
    // end up in one block. The \par after "left" opens the last, empty one.
    EXPECT_EQ(Blocks(), (QStringList{"abcdecentre", "left", ""}));
    // Inner groups inherit what is set around them: c is bold and 20 points from the outer group,
    // and adds italic and underline. Back in d only bold and the size remain, and e has the
    // defaults again.
    const struct {
        const char* text;
        bool bold, italic, underline;
        double points;
    } runs[] = {
        {"a", false, false, false, 12}, {"b", true, false, false, 20},  {"c", true, true, true, 20},
        {"d", true, false, false, 20},  {"e", false, false, false, 12},
    };
    // Each single letter is its own run; find it by walking the first block's fragments.
    QStringList seen;
    for (auto it = m_doc.begin().begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        for (const auto& r : runs)
            if (f.text() == QLatin1String(r.text)) {
                seen.append(f.text());
                EXPECT_EQ(f.charFormat().fontWeight() == QFont::Bold, r.bold) << r.text;
                EXPECT_EQ(f.charFormat().fontItalic(), r.italic) << r.text;
                EXPECT_EQ(f.charFormat().fontUnderline(), r.underline) << r.text;
                EXPECT_DOUBLE_EQ(f.charFormat().fontPointSize(), r.points) << r.text;
            }
    }
    // Guards the loop above: a letter merged into another run would match no entry, and its checks
    // would be skipped silently.
    EXPECT_EQ(seen, (QStringList{"a", "b", "c", "d", "e"}));
    // \qc ended with its group: the paragraph closed inside is centred, the next is not.
    EXPECT_EQ(m_doc.begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(m_doc.begin().next().blockFormat().alignment(), Qt::AlignLeft);
}

TEST_F(RtfReader, DecodesCodePage1252) {
    // The quotes come once as \' escapes and once as raw bytes; both ways must lead to the same
    // characters.
    Read("{\\rtf1\\ansi\\ansicpg1252 \\'93q\\'94 \\'80 caf\\'e9 \\'41 \x93r\x94 na\xEFve}");
    EXPECT_TRUE(m_result.wellFormed) << Warnings(m_result).toStdString();
    EXPECT_EQ(Text(), QStringLiteral(u"\u201Cq\u201D € café A \u201Cr\u201D naïve"));
}

TEST_F(RtfReader, ReadsUnicodeAndSkipsItsFallback) {
    const struct {
        const char* rtf;
        const char16_t* text;
    } cases[] = {
        {"{\\rtf1 \\u8364?x}", u"€x"},
        {"{\\rtf1 \\u8220\\'93q}", u"\u201Cq"},
        {"{\\rtf1\\uc2 \\u8364??x}", u"€x"},
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80x}", u"€x"},
        {"{\\rtf1\\uc0 \\u8364 x}", u"€x"},
        {"{\\rtf1 \\u-4064?}", u"\uF020"},
        {"{\\rtf1 {\\uc3 \\u8364 ab}c\\u8364 de}", u"€c€e"},
        {"{\\rtf1 \\uc3\\u233 a}b}", u"éb"},
        {"{\\rtf1 \\u-10179?\\u-8704?!}", u"\U0001F600!"},
    };
    for (const auto& c : cases) {
        Read(c.rtf);
        EXPECT_EQ(Text(), QString::fromUtf16(c.text)) << c.rtf;
    }
    // Here the x is real text between the two halves, so neither finds its partner and each
    // becomes a replacement character.
    Read("{\\rtf1 \\u-10179?x\\u-8704?}");
    EXPECT_EQ(Text(), QStringLiteral(u"\uFFFDx\uFFFD"));
    EXPECT_FALSE(m_result.wellFormed);
}

TEST_F(RtfReader, ReadsEscapesAndSymbols) {
    // \~ is a no-break space, \- a soft hyphen and \_ a non-breaking hyphen. Where two spaces
    // follow a symbol word, the first ends the word and the second is shown.
    Read("{\\rtf1 a\\{b\\}c\\\\d\\~e\\-f\\_g \\emdash  \\endash \\bullet \\lquote x\\rquote  "
         "\\ldblquote y\\rdblquote}");
    EXPECT_TRUE(m_result.wellFormed) << Warnings(m_result).toStdString();
    EXPECT_EQ(Text(), QStringLiteral(u"a{b}c\\d\u00A0e\u00ADf\u2011g — –•‘x’ “y”"));
}

TEST_F(RtfReader, BreaksParagraphsAndLines) {
    // Raw line ends in the source are not text, so "fi" and "ve" join, but a backslash right
    // before a line end works as \par and splits "five" from "six".
    Read("{\\rtf1 one\\par two\\line three\\tab four\r\n\\par fi\r\nve\\\r\nsix}");
    EXPECT_TRUE(m_result.wellFormed) << Warnings(m_result).toStdString();
    EXPECT_EQ(Blocks(), (QStringList{"one", u"two\u2028three\tfour"_qs, "five", "six"}));
}

TEST_F(RtfReader, SkipsDestinationsThatAreNotText) {
    // After \bin the given number of bytes is raw data, in which braces and backslashes have no
    // meaning. \bin4 takes "{}\x", so the next brace closes the picture, and \bin3 takes "a}b",
    // leaving " tail" as text. Of the field only the result is shown, not its instruction.
    Read("{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0\\f0 Normal;}}"
         "{\\*\\generator Gen 1.0;}{\\*\\unknown {nested \\b text} more}"
         "{\\pict\\pngblip\\picw10 89504e47{\\*\\blipuid 1}}{\\header Head}{\\footer Foot}"
         "{\\pict\\bin4 {}\\x}shown"
         "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt  link}}"
         "{\\v hidden}{\\*\\bkmkstart b}\\bin3 a}b tail}");
    EXPECT_TRUE(m_result.wellFormed) << Warnings(m_result).toStdString();
    EXPECT_EQ(Text(), "shown link tail");
    // The \b inside the skipped group must not reach the text that follows.
    EXPECT_EQ(FormatOf("shown").fontWeight(), QFont::Normal);
}

TEST_F(RtfReader, SetsParagraphAlignmentAndIndents) {
    Read("{\\rtf1\\pard\\qc centred\\par\\pard\\qr right\\par\\pard\\qj\\li720\\ri360\\fi-360"
         "\\sb240\\sa120 hanging\\par\\pard plain}");
    EXPECT_TRUE(m_result.wellFormed) << Warnings(m_result).toStdString();
    ASSERT_EQ(m_doc.blockCount(), 4);
    const QTextBlock centred = m_doc.begin(), right = centred.next(), hanging = right.next();
    EXPECT_EQ(centred.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(right.blockFormat().alignment(), Qt::AlignRight);
    const QTextBlockFormat h = hanging.blockFormat();
    EXPECT_EQ(h.alignment(), Qt::AlignJustify);
    EXPECT_DOUBLE_EQ(h.leftMargin(), 48.0); // 720 twips = half an inch = 48 px
    EXPECT_DOUBLE_EQ(h.rightMargin(), 24.0);
    // With a left margin of 48, a first-line indent of -24 starts the first line at 24 px, which
    // makes the hanging paragraph.
    EXPECT_DOUBLE_EQ(h.textIndent(), -24.0);
    EXPECT_DOUBLE_EQ(h.topMargin(), 16.0);
    EXPECT_DOUBLE_EQ(h.bottomMargin(), 8.0);
    const QTextBlockFormat last = hanging.next().blockFormat();
    // \pard drops both the alignment and the indents of the paragraph before.
    EXPECT_EQ(last.alignment(), Qt::AlignLeft);
    EXPECT_DOUBLE_EQ(last.leftMargin(), 0.0);
}

TEST_F(RtfReader, ReplacesWhatTheDocumentHeldBefore) {
    Read("{\\rtf1 first\\par second}");
    Read("{\\rtf1 third}");
    EXPECT_EQ(Blocks(), QStringList{"third"});
}

TEST_F(RtfReader, ShowsWhatItCanOfMalformedInput) {
    // These braces balance, so depth is the only thing wrong with that case, and the text inside
    // and after them must still appear.
    const QByteArray deepOpen(100000, '{'), deepClose(100000, '}');
    const QByteArray megabyteOpen(1 << 20, '{');
    const struct {
        const char* what;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"extra closing braces", "{\\rtf1 a}}} b}", "a b"},
        {"missing closing braces", "{\\rtf1{\\b bold", "bold"},
        {"truncated after a control word", "{\\rtf1\\b", ""},
        {"lone backslash at the end", "{\\rtf1 text\\", "text"},
        {"huge font size", "{\\rtf1\\fs99999999999999999999 big}", "big"},
        {"huge negative number", "{\\rtf1\\li-99999999999999 x}", "x"},
        {"huge colour and font index", "{\\rtf1\\cf99999999999 c\\f99999 d}", "cd"},
        {"huge \\uc", "{\\rtf1\\uc999999999\\u8364 abc}d", u"€d"_qs},
        {"huge \\u", "{\\rtf1 \\u99999999999 ?x}", u"\uFFFDx"_qs},
        {"huge \\bin", "{\\rtf1 a\\bin999999999 bcd}", "a"},
        {"\\' at the end", "{\\rtf1 x\\'", "x"},
        {"\\' with one digit at the end", "{\\rtf1 x\\'4", "x"},
        {"\\' with no hex digits", "{\\rtf1 x\\'zz}", "xzz"},
        {"\\' with one hex digit", "{\\rtf1 x\\'4z}", "x4z"},
        {"control bytes and NUL", QByteArray("{\\rtf1 a\0b\x01\\'00c}", 18), "abc"},
        {"document markers from \\u", "{\\rtf1 a\\u8233?b\\u-560?c}", u"a\uFFFDb\uFFFDc"_qs},
        {"no RTF header", "plain words", "plain words"},
        {"empty", "", ""},
        {"100000 nested groups", "{\\rtf1 top " + deepOpen + "deep" + deepClose + " end}",
         "top deep end"},
        {"1 MB of open braces", "{\\rtf1 ok" + megabyteOpen, "ok"},
    };
    for (const auto& c : cases) {
        Read(c.rtf);
        EXPECT_EQ(Text(), c.text) << c.what;
        // Each case, the empty input included, must be reported both by the flag and by at least
        // one warning.
        EXPECT_FALSE(m_result.wellFormed) << c.what;
        EXPECT_FALSE(m_result.warnings.isEmpty()) << c.what;
    }
}

TEST_F(RtfReader, KeepsFormattingAroundOverlyDeepNesting) {
    // Goes past the limit by 500 groups, so that opening and closing braces have to be matched
    // even where the reader no longer follows the nesting normally.
    const int depth = tk::kMaxRtfGroupDepth + 500;
    QByteArray rtf = "{\\rtf1 a{\\i ";
    rtf += QByteArray(depth, '{') + "\\b deep" + QByteArray(depth, '}');
    rtf += " still}after}";
    Read(rtf);
    EXPECT_EQ(Text(), "adeep stillafter");
    // The \b stands inside the groups beyond the limit: it must work there, yet be gone in
    // "still". If the closing braces were miscounted, the italic would end too early or reach
    // "after".
    EXPECT_EQ(FormatOf("deep").fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatOf("deep").fontItalic());
    EXPECT_EQ(FormatOf("still").fontWeight(), QFont::Normal);
    EXPECT_TRUE(FormatOf("still").fontItalic());
    EXPECT_FALSE(FormatOf("after").fontItalic());
    EXPECT_TRUE(m_result.warnings.join(' ').contains("deep")) << Warnings(m_result).toStdString();
}

TEST_F(RtfReader, SurvivesRandomInput) {
    // Raw random bytes, and random sequences of RTF's own tokens, which reach deeper.
    const char* const tokens[] = {
        "{",     "}",   "\\b",  "\\b0",    "\\'",    "\\'9",      "\\'e9",      "\\u",    "\\u-",
        "\\uc",  "-",   "9",    "99999",   " ",      "x",         ";",          "\\par",  "\\*",
        "\\bin", "\\f", "\\fs", "\\cf",    "\\red",  "\\fonttbl", "\\colortbl", "\\pict", "\\\\",
        "\\{",   "\\",  "\r\n", "\\plain", "\\pard", "\\qc",      "\\li",       "\\line", "\\v"};
    // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 random(20240531);
    for (int round = 0; round < 40; ++round) {
        // The first paragraph is closed before the random part starts, so its text must survive
        // whatever follows.
        QByteArray rtf = "{\\rtf1 Readable start\\par ";
        // Even rounds append raw bytes, odd ones append tokens.
        if (round % 2 == 0) {
            for (int i = 0; i < 16384; ++i)
                rtf += static_cast<char>(random() & 0xFF);
        } else {
            for (int i = 0; i < 8192; ++i)
                rtf += tokens[random() % std::size(tokens)];
        }
        Read(rtf);
        ASSERT_GE(m_doc.blockCount(), 1) << round;
        EXPECT_EQ(m_doc.begin().text(), "Readable start") << round;
        const QString text = Text();
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            // The newline comes from joining the blocks in Text(); the tab is the one control
            // character accepted from the reader.
            ASSERT_TRUE(u >= 0x20 || u == u'\t' || u == u'\n') << round << " " << int(u);
            // QTextDocument uses U+FDD0 and U+FDD1 as frame markers, U+FFFC for embedded objects
            // and U+2029 between paragraphs; as ordinary text they would upset its structure.
            ASSERT_TRUE(u != 0xFDD0 && u != 0xFDD1 && u != 0xFFFC && u != 0x2029) << round;
        }
        for (qsizetype i = 0; i < text.size(); ++i) { // surrogates only ever in pairs
            if (text[i].isHighSurrogate()) {
                // The increment steps over the low half, so the loop goes on with the character
                // after the pair.
                ASSERT_TRUE(i + 1 < text.size() && text[++i].isLowSurrogate()) << round;
            } else {
                ASSERT_FALSE(text[i].isLowSurrogate()) << round;
            }
        }
    }
}

namespace {

// A help text put together the way the setup supporter does it: a title line, then body
// paragraphs whose circle words carry the circles' colours.
QByteArray HelpText() {
    QByteArray t;
    // This colour table has no empty entry in front, so \cf0 is dark grey and not the automatic
    // colour; yellow, blue and red are 1 to 3. The \fs32 stands outside the title's bold group.
    t += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
         "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
         "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
    t += "QUELMAR QX-LINK-2 Series";
    // Closes the bold group opened at the end of the header. \fs24 then applies at the outer
    // level, so the body stays at 12 points until another size is set.
    t += " Settings Program}\\par\\par\\fs24\r\n";
    t += "This program will help you configure the option jumpers.\\par\\par\r\n";
    t +=
        "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers.\\par\\par\r\n";
    t += "{\\cf2\\fs24\\b Blue circles} are informational only.\\par\\par\r\n";
    t += "{\\cf3\\fs24\\b Red circles} handle calibration. ";
    // These inner groups change only the colour, so their words are coloured but not bold, unlike
    // those that open the paragraphs.
    t += "Repeat the {\\cf1 setup circles}, then perform the {\\cf3 calibration circles}."
         "\\par\\par\r\n";
    t += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
         "options for each port are handled identically.\\par\\par\r\n";
    t += "}";
    return t;
}

} // namespace

TEST_F(RtfReader, ShowsTheHelpTextWithItsTitleAndCircleColours) {
    Read(HelpText());
    EXPECT_TRUE(m_result.wellFormed) << Warnings(m_result).toStdString();
    const QColor darkGrey(64, 64, 64), yellow(255, 255, 64), blue(64, 64, 255), red(255, 64, 64);

    const QStringList blocks = Blocks();
    // An assertion that stops the test, because the blocks are indexed right after it.
    ASSERT_GE(blocks.size(), 7);
    EXPECT_EQ(blocks[0], "QUELMAR QX-LINK-2 Series Settings Program");
    // Two \par in a row leave an empty paragraph between the title and the body.
    EXPECT_EQ(blocks[1], "");
    EXPECT_EQ(blocks[2], "This program will help you configure the option jumpers.");
    EXPECT_TRUE(Text().contains(u"each option group \u2014 the options"_qs));

    const QTextCharFormat title = FormatOf("Settings Program");
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 16.0);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.foreground().color(), darkGrey);
    // The expected name goes through the same lookup function, so the test does not depend on
    // whether Verdana is installed.
    EXPECT_EQ(title.fontFamilies().toStringList(), QStringList{tk::InstalledFamily("Verdana")});

    const QTextCharFormat body = FormatOf("This program will help");
    EXPECT_DOUBLE_EQ(body.fontPointSize(), 12.0);
    EXPECT_EQ(body.fontWeight(), QFont::Normal);
    EXPECT_EQ(body.foreground().color(), darkGrey);
    EXPECT_EQ(body.fontFamilies().toStringList(), QStringList{tk::InstalledFamily("Verdana")});

    const struct {
        const char* words;
        QColor colour;
        bool bold;
    } coloured[] = {
        {"Yellow circles", yellow, true},    {"Blue circles", blue, true},
        {"Red circles", red, true},          {"setup circles", yellow, false},
        {"calibration circles", red, false},
    };
    for (const auto& c : coloured) {
        const QTextCharFormat f = FormatOf(c.words);
        EXPECT_EQ(f.foreground().color(), c.colour) << c.words;
        EXPECT_EQ(f.fontWeight() == QFont::Bold, c.bold) << c.words;
        EXPECT_DOUBLE_EQ(f.fontPointSize(), 12.0) << c.words;
    }
    // The text right after a coloured group must be back to the body's grey and normal weight.
    EXPECT_EQ(FormatOf(" provide information").foreground().color(), darkGrey);
    EXPECT_EQ(FormatOf(" provide information").fontWeight(), QFont::Normal);
    EXPECT_DOUBLE_EQ(FormatOf("Note:").fontPointSize(), 16.0);
    EXPECT_EQ(FormatOf("Note:").fontWeight(), QFont::Bold);
}
