#pragma once

#include <QByteArray>
#include <QStringList>

class QTextDocument;

namespace tk {

struct RtfReadResult {
    // False when the input had to be repaired or partly dropped; `warnings` then says why.
    bool wellFormed = true;
    // One line per kind of problem, in the order first met; each kind is reported once.
    QStringList warnings;
};

// Replaces the contents of `into` with the text of the RTF document `rtf`.
//
// Understood: groups; \rtf1, \ansi, \ansicpg1252 (all 8-bit text, plain bytes and \'hh,
// is read as code page 1252; another code page is read the same way and reported);
// \deff; \fonttbl (font names: a name the system lacks is substituted when drawn);
// \colortbl (\redN\greenN\blueN; an empty entry is the automatic colour, no foreground);
// \pard, \par, \line, \tab, \page, \sect, \cell, \row; \b \i \ul (and its variants)
// \ulnone \strike \v (hidden text is dropped) \plain \fsN (half points) \cfN \fN;
// \ql \qc \qr \qj \liN \riN \fiN \sbN \saN (twips); \emdash \endash \bullet \lquote
// \rquote \ldblquote \rdblquote \emspace \enspace; \uN with \ucN (negative N means
// N + 65536; surrogate pairs are joined); \{ \} \\ \~ \- \_; \bin; \* destinations and
// the usual non-text destinations (\info, \stylesheet, \pict, \header, \footer,
// \fldinst, ...) are skipped. Character and paragraph properties and \uc are group-scoped.
// CR and LF in the source are ignored; other control bytes (NUL included) are dropped.
// Unknown control words are ignored, as the format asks.
//
// Malformed input never crashes, hangs or reads outside `rtf`; the document shows what
// could be read and the result is marked not well-formed:
// - an extra '}' is ignored; groups still open at the end are closed there;
// - a truncated control word or \'h escape at the end is dropped; \' without two hex
//   digits is dropped and the bytes after it are read as text;
// - numeric parameters are clamped (font size 1 to 1638 pt, table indexes 0 to 32767,
//   \uc 0 to 32, \bin to the bytes left); \u outside -32768..65535 and unpaired
//   surrogates read as U+FFFD;
// - groups nested deeper than kMaxRtfGroupDepth are not given a state of their own: their
//   contents are read as part of the deepest group kept (so the nesting costs no memory
//   and no recursion), and that group's end still restores the state;
// - the font table keeps its first kMaxRtfFonts entries; text in a font beyond them is
//   drawn in the default font (each font is a character format of its own, and a text
//   document tells such formats apart one by one);
// - input without an RTF header is read all the same.
// Undo is off while reading; `into` keeps its default font, the runs carry their own.
RtfReadResult ReadRtf(const QByteArray& rtf, QTextDocument& into);

constexpr int kMaxRtfGroupDepth = 1000;
constexpr int kMaxRtfFonts = 256;

} // namespace tk
