/*
 * Reads RTF bytes in one pass and writes the formatted text into a QTextDocument, carrying on past
 * malformed input and noting each kind of problem once. Run splits the input into braces, control
 * sequences and plain bytes; braces push and pop a GroupState with the current destination and
 * formatting. Characters from every route meet in Emit, which sends them to the font table, the
 * colour table or the text. Text gathers in m_pending until its formatting changes or the
 * paragraph ends, and fonts and colours are looked up at that moment, so the tables must come
 * before the text that uses them.
 */
#include "toolkit/rtfreader.h"

#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/cp1252.h"
#include "toolkit/fontfamilies.h"
#include "toolkit/rtfkeywords.h"

namespace tk {

namespace {

using rtf::Op;

// Sizes are in half-points, as \fs gives them: these three are 12, 1 and 1638 points.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxTableIndex = 32767;
constexpr int kMaxColorEntries = 4096;
constexpr int kMaxFontNameLength = 255;
constexpr int kMaxUnicodeSkip = 32;
constexpr int kMaxIndentTwips = 31680; // 22 inches
constexpr int kMaxWordLength = 32;
// ReadWord stops adding digits once a number exceeds this. The largest value it can reach is
// 20,000,000,009, which fits qint64, and the ceiling itself fits an int.
constexpr qint64 kParamCeiling = 2'000'000'000;
constexpr double kTwipsPerPixel = 15.0; // 1440 twips an inch, 96 pixels an inch
constexpr char16_t kReplacement = 0xFFFD;

// Warn tells the kinds of warning apart by the address of these strings, not by their text, so
// pass the constants themselves.
const char* const kNoHeader = "input does not start with an RTF header";
const char* const kExtraClose = "unmatched '}' ignored";
const char* const kUnclosed = "groups left open at the end were closed";
const char* const kTooDeep = "groups nested too deeply were read as part of their parent";
const char* const kTruncated = "truncated control word at the end dropped";
const char* const kBadHex = "\\' escape without two hex digits dropped";
const char* const kOutOfRange = "number out of range clamped";
const char* const kBadUnicode = "invalid \\u character replaced";
const char* const kControlByte = "control bytes in the text dropped";
const char* const kCodePage = "text in a code page other than 1252 read as 1252";
const char* const kLongName = "over-long font name cut short";
const char* const kManyColors = "colour table entries beyond the limit ignored";
const char* const kManyFonts = "font table entries beyond the limit ignored";
const char* const kLongBinary = "\\bin length beyond the end of the input";

enum class Dest { Text, FontTable, ColorTable, Skip };
enum class Align { Left, Center, Right, Justify };

struct CharProps {
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    int halfPoints = kDefaultHalfPoints;
    int font = -1; // the document's default font
    int color = 0;
    bool operator==(const CharProps&) const = default;
};

struct ParaProps {
    Align align = Align::Left;
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
    bool operator==(const ParaProps&) const = default;
};

// Copied whole at '{' and dropped at '}', so whatever a group changes ends with the group.
struct GroupState {
    Dest dest = Dest::Text;
    CharProps chr;
    ParaProps para;
    int unicodeSkip = 1;
    int fontEntry = -1; // in the font table: the entry being read
};

struct Param {
    bool present = false;
    int value = 0;
};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

Qt::Alignment ToQt(Align a) {
    switch (a) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Justify:
        return Qt::AlignJustify;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

class RtfParser {
public:
    // Keeps a pointer into the byte array, not a copy, so the array and the document must outlive
    // the parser.
    RtfParser(const QByteArray& rtf, QTextDocument& doc)
        : m_data(rtf.constData()), m_size(rtf.size()), m_cursor(&doc) {}

    RtfReadResult Run();

private:
    GroupState& Top() { return m_stack.back(); }
    void Warn(const char* what);
    int Clamp(const Param& p, int lo, int hi, int absent);

    void OpenGroup();
    void CloseGroup();
    void ReadControl();
    void ReadHexByte();
    void ReadWord();
    void Dispatch(std::string_view word, const Param& p);
    bool SkipFallback();

    void Byte(unsigned char b);
    void Emit(char16_t u);
    void EmitText(char16_t u);
    void Append(char16_t u);
    void FlushLoneSurrogate();
    void FlushText();
    void Paragraph();
    void ApplyBlockFormat(const ParaProps& p);
    QTextCharFormat MakeFormat(const CharProps& p) const;
    void CommitFont();
    void CommitColor();

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    // The bottom entry stands for the input outside any group. CloseGroup never pops it, so Top()
    // always has an element.
    std::vector<GroupState> m_stack{GroupState{}};
    // Groups opened beyond the depth limit; they have no entry in m_stack.
    qsizetype m_overflowDepth = 0;
    int m_fallbackLeft = 0;
    // The first half of a surrogate pair, held until the next text character shows whether it is
    // completed; 0 when none waits.
    char16_t m_highSurrogate = 0;

    QTextCursor m_cursor;
    QString m_pending;
    CharProps m_pendingProps;
    // Taken from the last character added to the block, since its group may be closed before the
    // block is finished.
    ParaProps m_blockProps;
    bool m_blockHasText = false;
    std::optional<ParaProps> m_applied; // what the current block carries; a new block copies it

    int m_defaultFont = 0;
    QHash<int, QString> m_fonts;
    QString m_fontName;
    // An entry without a value is one that named no components; text using it gets no explicit
    // colour.
    std::vector<std::optional<QColor>> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorGiven = false;

    RtfReadResult m_result;
    std::vector<const char*> m_warned; // the kinds already reported
};

RtfReadResult RtfParser::Run() {
    // The header test looks at no more than the first 64 bytes and ignores leading white space.
    // Input that fails it is still read.
    const QByteArray head = QByteArray::fromRawData(m_data, std::min<qsizetype>(m_size, 64));
    if (!head.trimmed().startsWith("{\\rtf"))
        Warn(kNoHeader);
    m_cursor.beginEditBlock();
    while (m_pos < m_size) {
        const char c = m_data[m_pos];
        switch (c) {
        case '{':
            ++m_pos;
            OpenGroup();
            break;
        case '}':
            ++m_pos;
            CloseGroup();
            break;
        case '\\':
            ReadControl();
            break;
        // Bare line breaks only lay out the RTF source. They yield no text and do not count as
        // fallback characters.
        case '\r':
        case '\n':
            ++m_pos;
            break;
        default:
            ++m_pos;
            Byte(static_cast<unsigned char>(c));
        }
    }
    if (m_stack.size() > 1 || m_overflowDepth > 0)
        Warn(kUnclosed);
    // A waiting surrogate may add a replacement character to m_pending, so it must be settled
    // before the last run is written.
    FlushLoneSurrogate();
    FlushText();
    // The last paragraph may lack a closing \par. In {\qc Title} the state is back to left-aligned
    // by now, but m_blockProps still says centred.
    if (m_blockHasText)
        ApplyBlockFormat(m_blockProps);
    m_cursor.endEditBlock();
    return m_result;
}

void RtfParser::Warn(const char* what) {
    if (std::find(m_warned.begin(), m_warned.end(), what) != m_warned.end())
        return;
    m_warned.push_back(what);
    m_result.wellFormed = false;
    m_result.warnings.append(QString::fromLatin1(what));
}

// A missing parameter gives `absent` without a range check or warning.
int RtfParser::Clamp(const Param& p, int lo, int hi, int absent) {
    if (!p.present)
        return absent;
    if (p.value < lo || p.value > hi) {
        Warn(kOutOfRange);
        return std::clamp(p.value, lo, hi);
    }
    return p.value;
}

void RtfParser::OpenGroup() {
    m_fallbackLeft = 0;
    // The bottom entry is not a group, so exactly kMaxRtfGroupDepth groups fit. Deeper ones are
    // only counted, and their changes act on the deepest stored group and outlast their own '}'.
    if (m_stack.size() > static_cast<size_t>(kMaxRtfGroupDepth)) {
        ++m_overflowDepth;
        Warn(kTooDeep);
        return;
    }
    m_stack.push_back(m_stack.back());
}

void RtfParser::CloseGroup() {
    m_fallbackLeft = 0;
    // The uncounted-for groups are the innermost, so their closing braces come first and must not
    // pop a stored state.
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_stack.size() <= 1) {
        Warn(kExtraClose);
        return;
    }
    // Completes an entry whose closing ';' is missing. This must precede the pop, because
    // CommitFont takes the font number from the top state.
    if (Top().dest == Dest::FontTable && !m_fontName.isEmpty())
        CommitFont();
    if (Top().dest == Dest::ColorTable && m_colorGiven)
        CommitColor();
    m_stack.pop_back();
}

bool RtfParser::SkipFallback() {
    if (m_fallbackLeft <= 0)
        return false;
    --m_fallbackLeft;
    return true;
}

void RtfParser::ReadControl() {
    if (m_pos + 1 >= m_size) {
        Warn(kTruncated);
        m_pos = m_size;
        return;
    }
    const char c = m_data[m_pos + 1];
    if (IsLetter(c)) {
        ReadWord();
        return;
    }
    m_pos += 2;
    if (c == '\'') {
        ReadHexByte();
        return;
    }
    // An escaped symbol counts as one fallback character, like a plain byte.
    if (SkipFallback())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        Emit(static_cast<char16_t>(c));
        break;
    case '~':
        Emit(0x00A0);
        break;
    case '-':
        Emit(0x00AD);
        break;
    case '_':
        Emit(0x2011);
        break;
    case '*':
        // Marks the whole group as skipped, whatever word follows; the closing brace brings back
        // the outer destination.
        Top().dest = Dest::Skip;
        break;
    case '\r':
    case '\n':
        Paragraph();
        break;
    default: // \: \| and anything else: no text
        break;
    }
}

// Starts just after the quote mark. The digits are consumed before the fallback check, so an
// escape in fallback text counts as one character.
void RtfParser::ReadHexByte() {
    if (m_pos + 2 > m_size) {
        Warn(m_pos >= m_size ? kTruncated : kBadHex);
        m_pos = std::min(m_pos, m_size);
        if (m_pos < m_size && HexValue(m_data[m_pos]) >= 0)
            ++m_pos; // a lone hex digit at the very end
        return;
    }
    const int hi = HexValue(m_data[m_pos]), lo = HexValue(m_data[m_pos + 1]);
    // The position stays where it is, so the bytes after a bad escape are read as ordinary input:
    // \'zz leaves "zz" in the text.
    if (hi < 0 || lo < 0) {
        Warn(kBadHex);
        return;
    }
    m_pos += 2;
    if (SkipFallback())
        return;
    // For example \'e9 gives 14 * 16 + 9 = 233, which then takes the same route as a raw byte,
    // control-byte check included.
    Byte(static_cast<unsigned char>(hi * 16 + lo));
}

// Reads letters, an optional signed number and one delimiting space. From "\fs24 Hi" it takes the
// word fs and the value 24, and leaves the position at 'H'.
void RtfParser::ReadWord() {
    qsizetype p = m_pos + 1;
    const qsizetype start = p;
    while (p < m_size && IsLetter(m_data[p]))
        ++p;
    const std::string_view word(m_data + start, static_cast<size_t>(p - start));
    Param param;
    bool negative = false;
    // The minus sign belongs to the word only when a digit follows; otherwise it stays in the
    // input as text.
    if (p + 1 < m_size && m_data[p] == '-' && IsDigit(m_data[p + 1])) {
        negative = true;
        ++p;
    }
    if (p < m_size && IsDigit(m_data[p])) {
        param.present = true;
        qint64 v = 0;
        while (p < m_size && IsDigit(m_data[p])) {
            if (v <= kParamCeiling)
                v = v * 10 + (m_data[p] - '0');
            ++p;
        }
        if (v > kParamCeiling) {
            Warn(kOutOfRange);
            v = kParamCeiling;
        }
        param.value = static_cast<int>(negative ? -v : v);
    }
    // Only one space is part of the control word; a second one is text.
    if (p < m_size && m_data[p] == ' ')
        ++p;
    // The position must be moved before Dispatch, because \bin skips its data from here.
    m_pos = p;
    if (word.size() > static_cast<size_t>(kMaxWordLength)) {
        SkipFallback();
        return;
    }
    Dispatch(word, param);
}

void RtfParser::Dispatch(std::string_view word, const Param& p) {
    const rtf::Keyword kw = rtf::LookUp(word);
    // Handled ahead of the fallback and skip checks: data left in place would be parsed, and a
    // brace byte inside it would upset the group stack.
    if (kw.op == Op::Binary) {
        // Binary data is skipped wherever it stands; it counts as one fallback character.
        const qsizetype left = m_size - m_pos;
        qsizetype n = p.present ? std::max(p.value, 0) : 0;
        if (n > left) {
            Warn(kLongBinary);
            n = left;
        }
        m_pos += n;
        SkipFallback();
        return;
    }
    if (SkipFallback())
        return;
    // The reference stays valid to the end, as nothing called below pushes or pops a state.
    GroupState& s = Top();
    if (s.dest == Dest::Skip)
        return;
    switch (kw.op) {
    case Op::SkipDestination:
        s.dest = Dest::Skip;
        return;
    case Op::UnicodeSkip:
        s.unicodeSkip = Clamp(p, 0, kMaxUnicodeSkip, 1);
        return;
    case Op::Unicode:
        if (!p.present)
            return;
        if (p.value < -32768 || p.value > 65535) {
            Warn(kBadUnicode);
            Emit(kReplacement);
        } else {
            Emit(static_cast<char16_t>(p.value < 0 ? p.value + 65536 : p.value));
        }
        // Set even after an invalid code, since its fallback characters follow all the same.
        m_fallbackLeft = s.unicodeSkip;
        return;
    default:
        break;
    }
    // In the font table only \f matters here. It first stores a name that is still open, as
    // CommitFont files it under the previous number.
    if (s.dest == Dest::FontTable) {
        if (kw.op == Op::Font) {
            if (!m_fontName.isEmpty())
                CommitFont();
            s.fontEntry = Clamp(p, 0, kMaxTableIndex, 0);
        }
        return;
    }
    // Components are only collected here; the ';' that ends the entry stores them.
    if (s.dest == Dest::ColorTable) {
        const int v = Clamp(p, 0, 255, 0);
        if (kw.op == Op::Red)
            m_red = v;
        else if (kw.op == Op::Green)
            m_green = v;
        else if (kw.op == Op::Blue)
            m_blue = v;
        else
            return;
        m_colorGiven = true;
        return;
    }
    // \b and \b1 switch on, \b0 switches off.
    const auto toggle = [&p] { return !p.present || p.value != 0; };
    const auto twips = [&](int lo) { return Clamp(p, lo, kMaxIndentTwips, 0); };
    switch (kw.op) {
    case Op::AnsiCodePage:
        if (p.present && p.value != 1252)
            Warn(kCodePage);
        break;
    case Op::OtherCharset:
        Warn(kCodePage);
        break;
    case Op::DefaultFont:
        // Takes effect when a run is written, so \deff may stand before the font table.
        m_defaultFont = Clamp(p, 0, kMaxTableIndex, 0);
        break;
    case Op::FontTable:
        s.dest = Dest::FontTable;
        break;
    case Op::ColorTable:
        s.dest = Dest::ColorTable;
        break;
    case Op::ParagraphDefaults:
        // \pard resets the paragraph properties only, as \plain below resets only the character
        // properties.
        s.para = ParaProps{};
        break;
    case Op::Plain:
        s.chr = CharProps{};
        break;
    case Op::Paragraph:
        Paragraph();
        break;
    case Op::Character:
        Emit(kw.ch);
        break;
    case Op::Bold:
        s.chr.bold = toggle();
        break;
    case Op::Italic:
        s.chr.italic = toggle();
        break;
    case Op::Underline:
        s.chr.underline = toggle();
        break;
    case Op::UnderlineNone:
        s.chr.underline = false;
        break;
    case Op::Strike:
        s.chr.strike = toggle();
        break;
    case Op::Hidden:
        s.chr.hidden = toggle();
        break;
    case Op::FontSize:
        s.chr.halfPoints = Clamp(p, kMinHalfPoints, kMaxHalfPoints, kDefaultHalfPoints);
        break;
    case Op::Color:
        s.chr.color = Clamp(p, 0, kMaxTableIndex, 0);
        break;
    case Op::Font:
        s.chr.font = Clamp(p, 0, kMaxTableIndex, 0);
        break;
    case Op::AlignLeft:
        s.para.align = Align::Left;
        break;
    case Op::AlignCenter:
        s.para.align = Align::Center;
        break;
    case Op::AlignRight:
        s.para.align = Align::Right;
        break;
    case Op::AlignJustify:
        s.para.align = Align::Justify;
        break;
    case Op::LeftIndent:
        s.para.left = twips(-kMaxIndentTwips);
        break;
    case Op::RightIndent:
        s.para.right = twips(-kMaxIndentTwips);
        break;
    // A negative first indent is allowed and gives a hanging first line, whereas the spacings
    // below start at 0.
    case Op::FirstIndent:
        s.para.first = twips(-kMaxIndentTwips);
        break;
    case Op::SpaceBefore:
        s.para.before = twips(0);
        break;
    case Op::SpaceAfter:
        s.para.after = twips(0);
        break;
    default: // \rtf, \ansi and every word this reader does not need
        break;
    }
}

void RtfParser::Byte(unsigned char b) {
    // The fallback check comes first, so a control byte can use up a fallback character without a
    // warning.
    if (SkipFallback())
        return;
    if (b < 0x20 && b != '\t') {
        Warn(kControlByte);
        return;
    }
    Emit(Cp1252ToUnicode(b));
}

void RtfParser::Emit(char16_t u) {
    GroupState& s = Top();
    switch (s.dest) {
    case Dest::Skip:
        return;
    case Dest::FontTable:
        if (u == u';')
            CommitFont();
        else if (m_fontName.size() >= kMaxFontNameLength)
            Warn(kLongName);
        else if (u >= 0x20)
            m_fontName += QChar(u);
        return;
    // Literal characters other than the ';' that ends an entry mean nothing in the colour table.
    case Dest::ColorTable:
        if (u == u';')
            CommitColor();
        return;
    case Dest::Text:
        if (!s.chr.hidden)
            EmitText(u);
        return;
    }
}

void RtfParser::EmitText(char16_t u) {
    if (QChar::isLowSurrogate(u)) {
        if (m_highSurrogate != 0) {
            Append(m_highSurrogate);
            Append(u);
            m_highSurrogate = 0;
        } else {
            Warn(kBadUnicode);
            Append(kReplacement);
        }
        return;
    }
    // Anything but a low surrogate ends the wait, so the replacement for the lone half lands
    // before the new character.
    FlushLoneSurrogate();
    if (QChar::isHighSurrogate(u)) {
        m_highSurrogate = u;
        return;
    }
    if (u < 0x20 && u != u'\t') {
        Warn(kControlByte);
        return;
    }
    // The document's own block and frame markers must not come from the input.
    if (u == 0x2029 || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC) {
        Warn(kBadUnicode);
        u = kReplacement;
    }
    Append(u);
}

void RtfParser::Append(char16_t u) {
    const CharProps& p = Top().chr;
    // A run carries one set of properties, so a change writes out the old run before the new
    // character starts another.
    if (!m_pending.isEmpty() && !(p == m_pendingProps))
        FlushText();
    if (m_pending.isEmpty())
        m_pendingProps = p;
    m_pending += QChar(u);
    m_blockProps = Top().para;
    m_blockHasText = true;
}

void RtfParser::FlushLoneSurrogate() {
    if (m_highSurrogate == 0)
        return;
    m_highSurrogate = 0;
    Warn(kBadUnicode);
    Append(kReplacement);
}

void RtfParser::FlushText() {
    if (m_pending.isEmpty())
        return;
    // Fonts and colours are resolved here, from the tables as they stand now.
    m_cursor.insertText(m_pending, MakeFormat(m_pendingProps));
    m_pending.clear();
}

// The finished block takes the paragraph properties in force at its \par, not those at its start.
// The text is written first, so that it lands before the new block.
void RtfParser::Paragraph() {
    if (Top().dest != Dest::Text)
        return;
    FlushLoneSurrogate();
    FlushText();
    ApplyBlockFormat(Top().para);
    m_cursor.insertBlock();
    m_blockHasText = false;
}

void RtfParser::ApplyBlockFormat(const ParaProps& p) {
    // insertBlock copies the previous block's format, so equal properties need no new call. The
    // first block always gets one, because m_applied starts empty.
    if (m_applied == p)
        return;
    m_applied = p;
    QTextBlockFormat f = m_cursor.blockFormat();
    f.setAlignment(ToQt(p.align));
    // An indent of 720 twips becomes 720 / 15 = 48 pixels.
    f.setLeftMargin(p.left / kTwipsPerPixel);
    f.setRightMargin(p.right / kTwipsPerPixel);
    f.setTextIndent(p.first / kTwipsPerPixel);
    f.setTopMargin(p.before / kTwipsPerPixel);
    f.setBottomMargin(p.after / kTwipsPerPixel);
    m_cursor.setBlockFormat(f);
}

QTextCharFormat RtfParser::MakeFormat(const CharProps& p) const {
    QTextCharFormat f;
    f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italic);
    f.setFontUnderline(p.underline);
    f.setFontStrikeOut(p.strike);
    f.setFontPointSize(p.halfPoints / 2.0);
    // A number missing from the table falls back to the default font; if that is missing too, no
    // family is set.
    auto font = m_fonts.constFind(p.font >= 0 ? p.font : m_defaultFont);
    if (font == m_fonts.constEnd())
        font = m_fonts.constFind(m_defaultFont);
    if (font != m_fonts.constEnd())
        f.setFontFamilies({InstalledFamily(*font)});
    // An index beyond the table or an entry without a value leaves the foreground unset.
    if (p.color >= 0 && static_cast<size_t>(p.color) < m_colors.size() && m_colors[p.color])
        f.setForeground(*m_colors[p.color]);
    return f;
}

// The collected name is cleared even when it is not stored, so it cannot run into the next entry's
// name.
void RtfParser::CommitFont() {
    const QString name = m_fontName.trimmed();
    m_fontName.clear();
    const int entry = Top().fontEntry;
    // A name that appears before any \f has no number to be stored under.
    if (entry < 0 || name.isEmpty())
        return;
    // The limit holds back new numbers only; a number already present still gets its name
    // replaced.
    if (m_fonts.size() >= kMaxRtfFonts && !m_fonts.contains(entry))
        Warn(kManyFonts);
    else
        m_fonts.insert(entry, name);
}

// Position in m_colors is the number \cf uses. In {\colortbl;\red255;} the first ';' adds entry 0
// without a value and the second adds entry 1 as pure red, the components not named being 0.
void RtfParser::CommitColor() {
    if (m_colors.size() < static_cast<size_t>(kMaxColorEntries)) {
        if (m_colorGiven)
            m_colors.emplace_back(QColor(m_red, m_green, m_blue));
        else
            m_colors.emplace_back(std::nullopt);
    } else {
        Warn(kManyColors);
    }
    m_red = m_green = m_blue = 0;
    m_colorGiven = false;
}

} // namespace

RtfReadResult ReadRtf(const QByteArray& rtf, QTextDocument& into) {
    const bool undo = into.isUndoRedoEnabled();
    // Undo is off while reading, so the load is not recorded as a step, and the caller's setting
    // is restored afterwards. The document is emptied before the parser places its cursor in it.
    into.setUndoRedoEnabled(false);
    into.clear();
    RtfParser parser(rtf, into);
    RtfReadResult result = parser.Run();
    into.setUndoRedoEnabled(undo);
    return result;
}

} // namespace tk
