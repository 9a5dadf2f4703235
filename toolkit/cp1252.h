#pragma once

#include <QByteArrayView>
#include <QString>

namespace tk {

// Windows code page 1252, the Western European ANSI code page.
// Bytes below 0x80 and from 0xA0 up are their own code points (ASCII and Latin-1); 0x80 to
// 0x9F hold the typographic extras (euro sign, curly quotes, dashes and so on). The five
// bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to U+FFFD so
// that an undecodable byte stays visible instead of turning into an invisible C1 control.
char16_t Cp1252ToUnicode(unsigned char byte);

// Decodes a whole byte string, one code unit per byte.
QString DecodeCp1252(QByteArrayView bytes);

} // namespace tk
