/*
 * Decodes code page 1252 to UTF-16, using a table for 0x80 to 0x9F and the byte's own value
 * elsewhere. DecodeCp1252 applies Cp1252ToUnicode to one byte after another.
 */
#include "toolkit/cp1252.h"

#include <array>

namespace tk {

namespace {

constexpr char16_t kUnassigned = 0xFFFD;

// 0x80 .. 0x9F
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC,      kUnassigned, 0x201A, 0x0192, 0x201E, 0x2026,      0x2020, 0x2021,      // 80-87
    0x02C6,      0x2030,      0x0160, 0x2039, 0x0152, kUnassigned, 0x017D, kUnassigned, // 88-8F
    kUnassigned, 0x2018,      0x2019, 0x201C, 0x201D, 0x2022,      0x2013, 0x2014,      // 90-97
    0x02DC,      0x2122,      0x0161, 0x203A, 0x0153, kUnassigned, 0x017E, 0x0178,      // 98-9F
};

} // namespace

char16_t Cp1252ToUnicode(unsigned char byte) {
    // The table starts at 0x80, so byte 0x80 reads entry 0 and 0x9F reads entry 31, the last.
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

QString DecodeCp1252(QByteArrayView bytes) {
    QString text;
    // Each byte yields one code unit, so this reservation is enough for the whole text.
    text.reserve(bytes.size());
    for (const char c : bytes)
        text += QChar(Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return text;
}

} // namespace tk
